#include "modulePlaques.h"

#include "contexteCarte.h"
#include "couchesCarte.h"
#include "dessinPlaques.h"
#include "imageView.h"
#include "messages.h"
#include "messagesDonnees.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenu>

namespace plako {
namespace {

// How near the cursor a boundary is read, in screen pixels.
constexpr double RayonLecture = 5.0;

QString Trait(TypeLimite type, const QString &texte)
{
    return QStringLiteral("<span style=\"color:#%1\">&#9644;</span>&nbsp;%2")
        .arg(CouleurLimite(type) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
        .arg(texte);
}

} // namespace

QString ChargerPlaques(ContexteCarte &contexte)
{
    ModeleCarte &m = contexte.modele;
    if (m.plaquesChargees)
        return {};
    const QString chemin = contexte.parametres.repertoireProgramme + QStringLiteral("plaques.txt");
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return TexteFichierNonTrouve(chemin);
    QString erreur;
    if (!LirePlaques(fichier, m.plaques, erreur))
        return QStringLiteral("Le fichier %1 n'est pas lisible : %2").arg(chemin, erreur);
    m.plaquesChargees = true;
    return {};
}

ModulePlaques::ModulePlaques(ContexteCarte &contexte)
    : QObject(&contexte)
    , m_contexte(contexte)
{
    setObjectName(QStringLiteral("ModulePlaques"));
    m_limites1 = contexte.CaseAffichage(QStringLiteral("Limites des &plaques"), QStringLiteral("Limitesdesplaques1"));
    connect(m_limites1, &QAction::triggered, this, &ModulePlaques::Limitesdesplaques1Click);

    m_limite = contexte.Etiquette(ZonePanneau::Notes, QStringLiteral("limitePlaques"));
    // A long pair of names never widens the map window.
    m_limite->setMinimumWidth(1);
    m_legende = contexte.Etiquette(
        ZonePanneau::Notes, QStringLiteral("legendePlaques"),
        QStringLiteral("Limites des plaques (modèle PB2002) :<br>%1 &nbsp;%2<br>%3 (&#9650; du côté de la plaque chevauchante)")
            .arg(Trait(TypeLimite::Dorsale, QStringLiteral("dorsale, rift")),
                 Trait(TypeLimite::Transformante, QStringLiteral("faille transformante")),
                 Trait(TypeLimite::Collision, QStringLiteral("collision, subduction"))));
    m_legende->setMinimumWidth(1);
    m_legende->hide();

    connect(&contexte, &ContexteCarte::sourisDeplacee, this, &ModulePlaques::Lecture);
    connect(&contexte, &ContexteCarte::fondChange, this, [this] {
        if (m_limites1->isChecked())
            Dessiner();
    });
}

void ModulePlaques::Limitesdesplaques1Click()
{
    const bool coche = m_limites1->isChecked();   // the item has toggled itself
    BitmapLayer &couche = m_contexte.vue->Layer(CouchePlaques);
    if (coche) {
        if (const QString erreur = ChargerPlaques(m_contexte); !erreur.isEmpty()) {
            ErreurApplication(erreur);
            m_limites1->setChecked(false);
            return;
        }
    }
    m_legende->setVisible(coche);
    m_limite->clear();
    couche.visible = coche;
    if (coche)
        Dessiner();
    else
        m_contexte.vue->LayerChanged(CouchePlaques);
}

void ModulePlaques::Dessiner()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_contexte.PreparerCouche(CouchePlaques);
    DessinerLimites(m_contexte.vue->Layer(CouchePlaques).bitmap, m_contexte.modele.plaques, m_contexte.GeometrieCouches());
    QApplication::restoreOverrideCursor();
    m_contexte.vue->LayerChanged(CouchePlaques);
}

void ModulePlaques::Lecture(const SourisCarte &souris)
{
    if (!m_limites1->isChecked())
        return;
    const GeometrieCarte &g = m_contexte.geometrie;
    // The layer holds the picture unshifted: the column shown at x is x minus the roll.
    const int largeur = g.Largeur();
    const int x = largeur > 0 ? ((souris.image.x() - g.RoulementPourDecalage()) % largeur + largeur) % largeur : 0;
    const double echelle = m_contexte.vue->Scale();
    const ModelePlaques &modele = m_contexte.modele.plaques;
    const std::optional<int> pas =
        PasProche(modele, m_contexte.GeometrieCouches(), QPointF(x, souris.image.y()), RayonLecture / (echelle > 0 ? echelle : 1.0));
    if (!pas) {
        m_limite->clear();
        return;
    }
    const PasLimite &p = modele.pas[size_t(*pas)];
    m_limite->setText(QStringLiteral("%1 / %2 : %3, %4 mm/an (PB2002)")
                          .arg(modele.plaques[size_t(p.gauche)].nom, modele.plaques[size_t(p.droite)].nom,
                               NomTypeLimite(p.type), QLocale::system().toString(p.vitesse, 'f', 1)));
}

} // namespace plako
