#include "modulePopulation.h"

#include "contexteCarte.h"
#include "couchesCarte.h"
#include "imageView.h"
#include "messages.h"
#include "population.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace plako {

ModulePopulation::ModulePopulation(ContexteCarte &contexte)
    : QObject(&contexte)
    , m_contexte(contexte)
{
    setObjectName(QStringLiteral("ModulePopulation"));
    m_population1 = contexte.CaseAffichage(QStringLiteral("Population"), QStringLiteral("Population1"));
    connect(m_population1, &QAction::triggered, this, &ModulePopulation::Population1Click);
    connect(&contexte, &ContexteCarte::fondChange, this, [this] {
        if (m_population1->isChecked())
            DessinerPopulation();
    });
}

bool ModulePopulation::DessinerPopulation()
{
    Bitmap32 &couche = m_contexte.vue->Layer(CouchePopulation).bitmap;
    QString erreur;
    const std::optional<GrillePopulation> grille = LireFichierPopulation(m_contexte.parametres.fichierPopulation, erreur);
    if (!grille) {
        couche.Effacer(NoirTransparent);
        m_contexte.vue->LayerChanged(CouchePopulation);
        ErreurApplication(erreur);
        return false;
    }
    m_contexte.modele.populationTotale = plako::DessinerPopulation(couche, *grille, m_contexte.reglages);
    m_contexte.vue->LayerChanged(CouchePopulation);
    return true;
}

void ModulePopulation::Population1Click()
{
    BitmapLayer &couche = m_contexte.vue->Layer(CouchePopulation);
    if (!m_population1->isChecked()) {
        couche.visible = false;
        m_contexte.vue->LayerChanged(CouchePopulation);
        m_contexte.modele.populationAffichee = false;
        emit m_contexte.modele.populationMasquee();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_contexte.PreparerCouche(CouchePopulation);
    const bool dessinee = DessinerPopulation();
    QApplication::restoreOverrideCursor();
    couche.visible = dessinee;
    m_contexte.vue->LayerChanged(CouchePopulation);
    m_population1->setChecked(dessinee);
    m_contexte.modele.populationAffichee = dessinee;
}

} // namespace plako
