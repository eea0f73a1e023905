#pragma once
// The map window: the world map with its layers, zoom and longitude shift, the position readouts
// and the menu bar. Everything else on the map is a feature that plugs into it through a
// ContexteCarte: it adds its own commands and labels and owns its state and windows.
#include <QEvent>
#include <QMainWindow>

class QFrame;

namespace plako {

class ContexteCarte;

class TCarte : public QMainWindow {
    Q_OBJECT
public:
    explicit TCarte(QWidget *parent = nullptr);

    // Start-up of the window in the working folder: settings, grid, background, layers and
    // placement. False when the background picture is missing: the message has been shown and
    // the window closed.
    bool FormCreate();

    // Loads a picture file as the new background (the command without its dialog); the shift is
    // kept, the view refitted and the layers redrawn.
    bool ChargerFond(const QString &fichier);

    ContexteCarte &Contexte() { return *m_contexte; }
    const ContexteCarte &Contexte() const { return *m_contexte; }
    // A feature of the map, by its type.
    template<class Module> Module *Fonction() const { return findChild<Module *>(); }

public slots:
    void Chargerunecartedefond1Click();
    void QuitterClick();
    void Aproposde1Click();

private slots:
    void decalageChange(int position);

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    template<class Module> void Brancher() { new Module(*m_contexte); }
    void PlacerFenetre();
    void Souris(QEvent::Type type, QMouseEvent *event);

    ContexteCarte *m_contexte;
    QFrame *m_apropos = nullptr;
};

} // namespace plako
