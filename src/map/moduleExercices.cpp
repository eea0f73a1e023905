#include "moduleExercices.h"

#include "ExPos.h"
#include "Teste_vect.h"
#include "contexteCarte.h"
#include "exemplesGPS.h"
#include "messages.h"
#include "messagesDonnees.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMenu>
#include <QMenuBar>

namespace plako {

ModuleExercices::ModuleExercices(ContexteCarte &contexte)
    : QObject(&contexte)
    , m_contexte(contexte)
{
    setObjectName(QStringLiteral("ModuleExercices"));
    // The menu is the GPS feature's: it is shown with the GPS points.
    QMenu *menu = contexte.barreMenus->findChild<QMenu *>(QStringLiteral("Exercices"));
    const struct {
        const char *texte;
        const char *nom;
        void (ModuleExercices::*gestion)();
    } commandes[] = {
        {"&Positionnement des stations", "Positionnementdesstations", &ModuleExercices::PositionnementdesstationsClick},
        {"&Orientation des vecteurs", "Orientationdesvecteurs", &ModuleExercices::OrientationdesvecteursClick},
        {"&Mouvements relatifs", "Mouvementsrelatifs", &ModuleExercices::MouvementsrelatifsClick},
    };
    for (const auto &c : commandes) {
        QAction *a = menu->addAction(QString::fromUtf8(c.texte));
        a->setObjectName(QLatin1String(c.nom));
        a->setCheckable(true);
        // Chosen once, the item stays checked.
        connect(a, &QAction::triggered, a, [a] { a->setChecked(true); });
        connect(a, &QAction::triggered, this, c.gestion);
    }
}

bool ModuleExercices::ExemplesPrets()
{
    if (!m_exemplesLus) {
        QFile fichier(FichierExemples);
        if (!fichier.open(QIODevice::ReadOnly)) {
            ErreurApplication(TexteFichierNonTrouve(QFileInfo(fichier).absoluteFilePath()));
            return false;
        }
        m_exemples.clear();   // a failed read may have kept some lines
        if (const QString erreur = ChargerExemples(fichier, m_contexte.separateurs, m_exemples); !erreur.isEmpty()) {
            ErreurApplication(erreur);
            return false;
        }
        m_exemplesLus = true;
    }
    if (m_exemples.empty()) {
        ErreurApplication(QStringLiteral("Aucun exemple dans %1").arg(FichierExemples));
        return false;
    }
    return true;
}

void ModuleExercices::PositionnementdesstationsClick()
{
    if (!m_position) {
        if (!ExemplesPrets())
            return;
        QImageReader lecteur(m_contexte.parametres.fichierFondCouleur);
        lecteur.setScaledSize(QSize(CoteCarre * CarresParLigne, CoteCarre * LignesCarres));
        m_position = new TPosvecteur(m_exemples, lecteur.read(), m_contexte.separateurs, m_contexte.fenetre);
    }
    m_position->Ouvrir();
}

Tvecteur *ModuleExercices::Vecteur()
{
    if (!m_vecteur && ExemplesPrets())
        m_vecteur = new Tvecteur(m_exemples, m_contexte.separateurs, m_contexte.fenetre);
    return m_vecteur;
}

void ModuleExercices::OrientationdesvecteursClick()
{
    if (Tvecteur *fenetre = Vecteur())
        fenetre->Ouvrir(GenreOrientation::Absolu);
}

void ModuleExercices::MouvementsrelatifsClick()
{
    Tvecteur *fenetre = Vecteur();
    if (!fenetre)
        return;
    if (!DeuxStationsDifferentes(m_exemples)) {
        MessageErreur(m_contexte.fenetre,
                      QStringLiteral("Il faut au moins deux stations différentes dans %1 pour cet exercice.")
                          .arg(FichierExemples));
        return;
    }
    fenetre->Ouvrir(GenreOrientation::Relatif);
}

} // namespace plako
