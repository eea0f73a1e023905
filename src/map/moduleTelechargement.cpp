#include "moduleTelechargement.h"

#include "dialogueTelechargement.h"
#include "contexteCarte.h"
#include "messagesTelechargement.h"

#include <QAction>
#include <QMenu>

namespace plako {

ModuleTelechargement::ModuleTelechargement(ContexteCarte &contexte)
    : QObject(&contexte), m_contexte(contexte)
{
    setObjectName(QStringLiteral("ModuleTelechargement"));
    QAction *a = contexte.fichier->addAction(TexteTelechargerSeismes());
    a->setObjectName(QStringLiteral("Telechargerdesseismes"));
    connect(a, &QAction::triggered, this, &ModuleTelechargement::TelechargerdesseismesClick);
}

ModuleTelechargement::~ModuleTelechargement() = default;

TTelechargementSeismes *ModuleTelechargement::Fenetre()
{
    if (!m_fenetre) {
        m_fenetre = std::make_unique<TTelechargementSeismes>(m_contexte.parametres.repertoireProgramme, m_contexte.fenetre);
        m_fenetre->setAttribute(Qt::WA_QuitOnClose, false);
        m_fenetre->appliquer = [this](SeismesTelecharges &&s, bool ajouter) { return Appliquer(std::move(s), ajouter); };
    }
    return m_fenetre.get();
}

void ModuleTelechargement::TelechargerdesseismesClick()
{
    // The zone offered is the one delimited on the map, while the zone mode shows it.
    std::optional<ZoneFDSN> zone;
    EtatTraces t = m_contexte.modele.traces;
    if (t.mode == ModeZone && ZoneDelimitee(t)) {
        OrdonnerZone(t);
        zone = ZoneFDSN{double(t.BorneLatA), double(t.BorneLatB), double(t.BorneLongA), double(t.BorneLongB)};
    }
    TTelechargementSeismes *f = Fenetre();
    if (!f->Telechargement().EnCours())
        f->DefinirZone(zone);
    f->show();
    f->raise();
    f->activateWindow();
}

qint64 ModuleTelechargement::Appliquer(SeismesTelecharges &&seismes, bool ajouter)
{
    CatalogueSeismes &catalogue = m_contexte.modele.seismes;
    qint64 dejaPresents = 0;
    if (ajouter)
        dejaPresents = catalogue.Ajouter(seismes.seismes, seismes.cles);
    else
        catalogue.Remplacer(std::move(seismes.seismes), std::move(seismes.cles));
    emit m_contexte.modele.seismesChanges();
    return dejaPresents;
}

} // namespace plako
