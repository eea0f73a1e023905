#include "moduleImpression.h"

#include "contexteCarte.h"
#include "gestimpr.h"
#include "priseCarte.h"

#include <QAction>
#include <QMenu>

#include <optional>

namespace plako {

ModuleImpression::ModuleImpression(ContexteCarte &contexte)
    : QObject(&contexte)
    , m_contexte(contexte)
{
    setObjectName(QStringLiteral("ModuleImpression"));
    QMenu *menu = contexte.imprimer;
    // The two commands on the delimited zone are made by the modes, which enable them once a zone
    // is drawn; each whole-map command goes before the zone command of the same background.
    struct Commande {
        int tag;
        const char *texte;
        const char *nom;
        const char *avant;
    };
    const Commande commandes[] = {
        {0, "avec fond de carte en N/B", "avecfonddecarteenNB1", "lasslectionfondenNB1"},
        {1, nullptr, "lasslectionfondenNB1", nullptr},
        {2, "tout en couleurs", "toutencouleurs1", "lasslectionencouleurs1"},
        {3, nullptr, "lasslectionencouleurs1", nullptr},
    };
    for (const Commande &c : commandes) {
        QAction *action = nullptr;
        if (c.texte) {
            action = new QAction(QString::fromUtf8(c.texte), menu);
            action->setObjectName(QLatin1String(c.nom));
            menu->insertAction(menu->findChild<QAction *>(QLatin1String(c.avant)), action);
        } else {
            action = menu->findChild<QAction *>(QLatin1String(c.nom));
        }
        if (!action)
            continue;
        action->setProperty("Tag", c.tag);
        connect(action, &QAction::triggered, this, &ModuleImpression::ImprimerExecute);
    }
}

void ModuleImpression::ImprimerExecute()
{
    if (sender())
        Imprimer(sender()->property("Tag").toInt());
}

void ModuleImpression::Imprimer(int tag)
{
    const bool fondNB = tag == 0 || tag == 1;
    std::optional<QRect> zone;
    if (tag == 1 || tag == 3) {
        zone = ZoneDelimitee(m_contexte.modele.traces);
        if (!zone)
            return;
    }
    // The picture is taken, and the background shown is back, before the dialog shows.
    const std::optional<QImage> image = PrendreImageCarte(m_contexte, fondNB, zone);
    if (!image || image->isNull())
        return;
    ImprimerImage(m_contexte.fenetre, *image, double(image->height()) / image->width());
}

} // namespace plako
