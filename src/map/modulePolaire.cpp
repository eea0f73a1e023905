#include "modulePolaire.h"

#include "ChxPole.h"
#include "contexteCarte.h"
#include "couchesPolaires.h"
#include "FenPatience.h"
#include "messages.h"
#include "Mercatobl.h"
#include "messagesDonnees.h"
#include "modulePlaques.h"
#include "Vue_Polaire.h"

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QMenu>

namespace plako {

ModulePolaire::ModulePolaire(ContexteCarte &contexte)
    : QObject(&contexte)
    , m_contexte(contexte)
{
    setObjectName(QStringLiteral("ModulePolaire"));
    QAction *vue = contexte.affichage->addAction(QStringLiteral("Vue polaire"));
    vue->setObjectName(QStringLiteral("Vue1"));
    connect(vue, &QAction::triggered, this, &ModulePolaire::Vue1Click);
}

bool ModulePolaire::ChargerPlanisphere(Bitmap32 &image)
{
    // The colour planisphere as the file holds it, the precise one while the map shows its precise
    // background: the shift of the map is no concern of the polar view.
    const bool precis = m_contexte.reglages.cartePreciseAffichee;
    if (image.Charger(precis ? m_contexte.parametres.fichierFondCouleurPrecis : m_contexte.parametres.fichierFondCouleur)) {
        m_planispherePrecis = precis;
        return true;
    }
    MessageErreur(m_vuePolaire, QStringLiteral("Il manque l'image de la carte de fond"));
    return false;
}

TVuePolaire *ModulePolaire::VuePolaire()
{
    if (!m_vuePolaire) {
        m_vuePolaire = new TVuePolaire([this](Bitmap32 &image) { return ChargerPlanisphere(image); },
                                       m_contexte.separateurs, m_contexte.fenetre);
        m_vuePolaire->setWindowFlag(Qt::Window);
        m_vuePolaire->setAttribute(Qt::WA_QuitOnClose, false);
        AjouterCouches();
        // Without the data set's plate model the pole is typed in alone.
        if (ChargerPlaques(m_contexte).isEmpty())
            m_vuePolaire->DefinirPlaques(m_contexte.modele.plaques);
    }
    return m_vuePolaire;
}

TChoixPole *ModulePolaire::ChoixPole()
{
    if (!m_choixPole) {
        m_choixPole = new TChoixPole(m_contexte.fenetre);
        if (ChargerPlaques(m_contexte).isEmpty())
            m_choixPole->DefinirPlaques(m_contexte.modele.plaques);
    }
    return m_choixPole;
}

void ModulePolaire::AjouterCouches()
{
    ContexteCarte &c = m_contexte;
    ModeleCarte &m = c.modele;
    const auto signaler = [](const ResultatFichier &r) {
        if (!r)
            ErreurApplication(r.erreur);
        return bool(r);
    };
    m_vuePolaire->AjouterCouche(
        {QStringLiteral("Séismes"), QStringLiteral("SeismesPolaires"),
         [&c, &m, signaler] {
             return m.seismes.SeismesCharges
                 || signaler(m.seismes.ChargerFichierSeismes(c.parametres.fichierSeismes, c.separateurs));
         },
         [&c, &m](Bitmap32 &couche, const ProjectionPolaire &p) {
             DessinerSeismesPolaires(couche, m.seismes.Seismes, p, c.reglages);
         }});
    m_vuePolaire->AjouterCouche(
        {QStringLiteral("Volcans"), QStringLiteral("VolcansPolaires"),
         [&c, &m, signaler] {
             return m.volcans.VolcansCharges
                 || signaler(m.volcans.ChargerFichierVolcans(c.parametres.fichierVolcans, c.separateurs));
         },
         [&c, &m](Bitmap32 &couche, const ProjectionPolaire &p) {
             DessinerVolcansPolaires(couche, m.volcans.Volcans, p, c.reglages);
         }});
    m_vuePolaire->AjouterCouche(
        {QStringLiteral("Vecteurs GPS"), QStringLiteral("VecteursGPSPolaires"),
         [this, &c, &m] {
             if (m.stations.StationsChargees || m.stations.ChargerFichierGPS(c.parametres.fichierGPS, c.separateurs))
                 return true;
             MessageErreur(m_vuePolaire, TexteFichierNonTrouve(QFileInfo(c.parametres.fichierGPS).absoluteFilePath()));
             return false;
         },
         [this, &c, &m](Bitmap32 &couche, const ProjectionPolaire &p) {
             DessinerGPSPolaire(couche, m.stations.StationsGPS, p, c.reglages,
                                m_planispherePrecis ? FlechesPrecises : FlechesPolaires{});
         }});
    m_vuePolaire->AjouterCouche(
        {QStringLiteral("Limites des plaques"), QStringLiteral("LimitesPlaquesPolaires"),
         [this, &c] {
             const QString erreur = ChargerPlaques(c);
             if (!erreur.isEmpty())
                 MessageErreur(m_vuePolaire, erreur);
             return erreur.isEmpty();
         },
         [&m](Bitmap32 &couche, const ProjectionPolaire &p) { DessinerLimitesPolaires(couche, m.plaques, p); }});
}

void ModulePolaire::Vue1Click()
{
    TVuePolaire *vue = VuePolaire();
    if (!vue->VueCalculee()) {
        TChoixPole *choix = ChoixPole();
        choix->DefinirPole(vue->LatCentre()->value(), vue->LongCentre()->value());
        if (choix->exec() != QDialog::Accepted)
            return;
        if (!m_patience)
            m_patience = new TPatience(m_contexte.fenetre);
        m_patience->Montrer();
        vue->DefinirPole(choix->LatPole(), choix->LongPole());
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool calculee = vue->CalculerVuePolaire();
        QApplication::restoreOverrideCursor();
        m_patience->hide();
        if (!calculee)
            return;
        MontrerAgrandie(vue);
        vue->AjusterALaVue();
    }
    MontrerAgrandie(vue);
    vue->raise();
    vue->activateWindow();
}

} // namespace plako
