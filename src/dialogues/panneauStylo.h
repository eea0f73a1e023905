#pragma once
// The pen of the drawing tools, as the drawing sheet and the section window show it: the current
// colour (a double click opens the colour dialog), a disc of the pen's width in that colour, and
// the width field. The colour is the shared CouleurCourante: the panel shows it again whenever its
// window becomes active, and the window calls Rafraichir after it picked a colour itself.
#include <QWidget>

class QLabel;
class QSpinBox;

namespace plako {

class PanneauStylo : public QWidget {
    Q_OBJECT
public:
    explicit PanneauStylo(QWidget *parent = nullptr);

    int Epaisseur() const;
    // Shows CouleurCourante and the width again.
    void Rafraichir();

signals:
    void epaisseurChangee(int epaisseur);

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QLabel *m_couleur;
    QLabel *m_epais;
    QSpinBox *m_spin;
};

} // namespace plako
