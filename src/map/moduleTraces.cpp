#include "moduleTraces.h"

#include "boitesMessages.h"
#include "contexteCarte.h"
#include "couchesCarte.h"
#include "imageView.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace plako {

ModuleTraces::ModuleTraces(ContexteCarte &contexte)
    : QObject(&contexte)
    , m_contexte(contexte)
{
    setObjectName(QStringLiteral("ModuleTraces"));
    QAction *tout = contexte.edition->addAction(QStringLiteral("Effacer les tracés"));
    tout->setObjectName(QStringLiteral("Effacerlestracs1"));
    connect(tout, &QAction::triggered, this, &ModuleTraces::Effacerlestracs1Click);
    QMenu *dernier = contexte.edition->addMenu(QStringLiteral("Effacer le dernier tracé"));
    dernier->setObjectName(QStringLiteral("Effacerlederniertrac1"));
    QAction *cercle = dernier->addAction(QStringLiteral("Grand cercle"));
    cercle->setObjectName(QStringLiteral("Grandcercle1"));
    connect(cercle, &QAction::triggered, this, &ModuleTraces::Grandcercle1Click);
    QAction *coupe = dernier->addAction(QStringLiteral("Coupe"));
    coupe->setObjectName(QStringLiteral("Coupe1"));
    connect(coupe, &QAction::triggered, this, &ModuleTraces::Coupe1Click);

    ModeleCarte &modele = contexte.modele;
    connect(&modele, &ModeleCarte::tracesModifiees, this, [this] {
        if (m_contexte.vue->Layer(CoucheTraces).bitmap.Largeur() == 0)
            PreparerCoucheTraces();
        else
            DessinerTraces();
    });
    connect(&modele, &ModeleCarte::arcTrace, this, &ModuleTraces::TracerArcTraces);
    connect(&contexte, &ContexteCarte::fondChange, this, [this] {
        if (m_contexte.vue->Layer(CoucheTraces).bitmap.Largeur() > 0)
            DessinerTraces();
    });
}

void ModuleTraces::DessinerTraces()
{
    BitmapLayer &traces = m_contexte.vue->Layer(CoucheTraces);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const EtatTraces &t = m_contexte.modele.traces;
    plako::DessinerTraces(traces.bitmap, m_contexte.GeometrieCouches(), m_contexte.modele.reperes, t.GrandsCercles,
                          t.TracesCoupes, m_contexte.reglages, m_contexte.policeReperes);
    QApplication::restoreOverrideCursor();
    m_contexte.vue->LayerChanged(CoucheTraces);
}

void ModuleTraces::PreparerCoucheTraces()
{
    BitmapLayer &traces = m_contexte.vue->Layer(CoucheTraces);
    const GeometrieCarte &g = m_contexte.geometrie;
    if (traces.bitmap.Largeur() < g.Largeur()) {
        traces.bitmap.Redimensionner(g.Largeur(), g.Hauteur());
        traces.location = QRectF(0, 0, g.Largeur(), g.Hauteur());
        traces.visible = true;
    }
    DessinerTraces();
}

void ModuleTraces::TracerArcTraces(const TArcGrandCercle &arc)
{
    if (m_contexte.vue->Layer(CoucheTraces).bitmap.Largeur() == 0)
        PreparerCoucheTraces();
    BitmapLayer &traces = m_contexte.vue->Layer(CoucheTraces);
    const QRect zone = TracerArc(arc, m_contexte.reglages.couleurArc, traces.bitmap, m_contexte.GeometrieCouches());
    m_contexte.vue->LayerChanged(CoucheTraces, zone.adjusted(-1, -1, 1, 1));
}

void ModuleTraces::Effacerlestracs1Click()
{
    const auto reponse = Question(m_contexte.fenetre, QMessageBox::Warning, QStringLiteral("Attention"),
                                  QStringLiteral("Atention, les repères seront perdus"),
                                  QMessageBox::Ok | QMessageBox::Cancel);
    if (reponse != QMessageBox::Ok)
        return;
    BitmapLayer &traces = m_contexte.vue->Layer(CoucheTraces);
    traces.bitmap.Effacer(NoirTransparent);
    m_contexte.vue->LayerChanged(CoucheTraces);
    ModeleCarte &modele = m_contexte.modele;
    modele.traces.GrandsCercles.clear();
    modele.traces.TracesCoupes.clear();
    modele.reperes.Vider();
    emit modele.tracesEffacees(true);
}

void ModuleTraces::Grandcercle1Click()
{
    ModeleCarte &modele = m_contexte.modele;
    if (modele.traces.GrandsCercles.isEmpty())
        return;
    modele.traces.GrandsCercles.removeLast();
    emit modele.tracesEffacees(false);
    DessinerTraces();
}

void ModuleTraces::Coupe1Click()
{
    ModeleCarte &modele = m_contexte.modele;
    if (modele.traces.TracesCoupes.isEmpty())
        return;
    modele.traces.TracesCoupes.removeLast();
    emit modele.tracesEffacees(false);
    DessinerTraces();
}

} // namespace plako
