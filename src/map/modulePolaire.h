#pragma once
// Feature of the map: the polar view about a chosen pole ("Affichage" › "Vue polaire"), with its
// pole dialog, the wait window of its first computation, and its layers of the map's catalogues.
#include <QObject>

namespace plako {

class Bitmap32;
class ContexteCarte;
class TChoixPole;
class TPatience;
class TVuePolaire;

class ModulePolaire : public QObject {
    Q_OBJECT
public:
    explicit ModulePolaire(ContexteCarte &contexte);

    // Made the first time they are needed, kept for the run.
    TVuePolaire *VuePolaire();
    TChoixPole *ChoixPole();

public slots:
    void Vue1Click();

private:
    bool ChargerPlanisphere(Bitmap32 &image);
    void AjouterCouches();

    ContexteCarte &m_contexte;
    TVuePolaire *m_vuePolaire = nullptr;
    TChoixPole *m_choixPole = nullptr;
    TPatience *m_patience = nullptr;
    bool m_planispherePrecis = false;   // the picture of the last computation is the precise one
};

} // namespace plako
