#pragma once
// The window "Recherche d'un volcan": a name to look for, and the volcanoes whose name holds it.
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace plako {

class TRecherche_Volc : public QWidget {
    Q_OBJECT
public:
    explicit TRecherche_Volc(QWidget *parent = nullptr);

    QLineEdit *Nom() const { return m_nom; }
    QPushButton *Rechercher() const { return m_rechercher; }
    QPlainTextEdit *Reponse() const { return m_reponse; }
    // Shows the answer's lines; the memo scrolls only when there are several volcanoes.
    void AfficherReponse(const QStringList &lignes, bool barreDefilement);

signals:
    void RechercherClick();

private:
    QLineEdit *m_nom = nullptr;
    QPushButton *m_rechercher = nullptr;
    QPlainTextEdit *m_reponse = nullptr;
};

} // namespace plako
