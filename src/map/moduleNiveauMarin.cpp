#include "moduleNiveauMarin.h"

#include "contexteCarte.h"
#include "dossiersDonnees.h"
#include "couchesCarte.h"
#include "FVariNiv.h"
#include "imageView.h"
#include "masqueNiveau.h"
#include "messages.h"
#include "population.h"
#include "textesNiveau.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>

namespace plako {

ModuleNiveauMarin::ModuleNiveauMarin(ContexteCarte &contexte)
    : QObject(&contexte)
    , m_contexte(contexte)
{
    setObjectName(QStringLiteral("ModuleNiveauMarin"));
    m_niveaumarin = contexte.CaseAffichage(QStringLiteral("Niveau marin si..."), QStringLiteral("Niveaumarin"));
    connect(m_niveaumarin, &QAction::triggered, this, &ModuleNiveauMarin::NiveaumarinClick);

    // Not offered in the menu: recomputes the model after a change of the grid.
    QAction *calcul = contexte.fichier->addAction(QStringLiteral("CalculetableSurfVol"));
    calcul->setObjectName(QStringLiteral("CalculetableSurfVol1"));
    calcul->setVisible(false);
    connect(calcul, &QAction::triggered, this, &ModuleNiveauMarin::CalculetableSurfVol1Click);

    m_popmenac = contexte.Etiquette(ZonePanneau::Notes, QStringLiteral("Popmenac"));
    m_popmenac->hide();

    connect(&contexte, &ContexteCarte::fondChange, this, [this] {
        if (m_niveaumarin->isChecked())
            DessinerNiveauMarin();
    });
    connect(&contexte.modele, &ModeleCarte::populationMasquee, m_popmenac, &QLabel::hide);
}

QString ModuleNiveauMarin::FichierModele() const
{
    return m_contexte.parametres.repertoireProgramme + QStringLiteral("ModSVfH.fmo");
}

void ModuleNiveauMarin::CalculerModeleNiveau()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_modele = plako::CalculerModeleNiveau(m_contexte.altitudes);
    QApplication::restoreOverrideCursor();
    EcrireModeleNiveau();
}

void ModuleNiveauMarin::EcrireModeleNiveau()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QSaveFile fichier(FichierEcrit(FichierModele()));
    const QByteArray octets = OctetsModeleNiveau(*m_modele);
    const bool ecrit = fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size() && fichier.commit();
    QApplication::restoreOverrideCursor();
    if (!ecrit)
        ErreurApplication(QStringLiteral("Impossible d'écrire le fichier %1 : %2").arg(fichier.fileName(), fichier.errorString()));
}

void ModuleNiveauMarin::LireModeleNiveau()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QFile fichier(FichierLu(FichierModele()));
    std::optional<ModeleNiveauMarin> lu;
    const bool ouvert = fichier.open(QIODevice::ReadOnly);
    if (ouvert)
        lu = plako::LireModeleNiveau(fichier);
    // The model of the grid takes one pass over it: the file is kept while it holds that model.
    m_modele = plako::CalculerModeleNiveau(m_contexte.altitudes);
    QApplication::restoreOverrideCursor();
    if (lu && MemeModele(*lu, *m_modele))
        return;
    // A file that is missing, short or damaged, or made from another grid, is written again.
    const QString texte = !ouvert ? QStringLiteral("Fichier ModSVfH.fmo non trouvé,|patientez pendant les calculs...")
                          : !lu   ? QStringLiteral("Fichier ModSVfH.fmo incomplet ou endommagé,|patientez pendant les calculs...")
                                  : QStringLiteral("Fichier ModSVfH.fmo calculé pour une autre grille d'altitudes,|patientez pendant les calculs...");
    QMessageBox::warning(m_contexte.fenetre, QApplication::applicationDisplayName(), texte, QMessageBox::Ok);
    EcrireModeleNiveau();
}

void ModuleNiveauMarin::CalculetableSurfVol1Click()
{
    CalculerModeleNiveau();
    if (m_variNiv)
        m_variNiv->DefinirModele(*m_modele);
}

void ModuleNiveauMarin::NiveaumarinClick()
{
    BitmapLayer &couche = m_contexte.vue->Layer(CoucheNiveau);
    if (!m_niveaumarin->isChecked()) {
        couche.visible = false;
        m_contexte.vue->LayerChanged(CoucheNiveau);
        if (m_variNiv)
            m_variNiv->hide();
        m_popmenac->hide();
        return;
    }
    if (couche.bitmap.Vide() || !m_modele) {
        m_contexte.PreparerCouche(CoucheNiveau);
        LireModeleNiveau();
        if (!m_variNiv) {
            m_variNiv = new TVariNiv(m_contexte.separateurs, m_contexte.fenetre);
            connect(m_variNiv, &TVariNiv::OKClick, this, [this] {
                if (m_niveaumarin->isChecked())
                    DessinerNiveauMarin();
            });
        }
        m_variNiv->DefinirModele(*m_modele);
    }
    couche.visible = true;
    m_contexte.vue->LayerChanged(CoucheNiveau);
    m_variNiv->show();
    m_variNiv->raise();
}

void ModuleNiveauMarin::DessinerNiveauMarin()
{
    if (!m_modele || !m_variNiv)
        return;
    const int variation = m_variNiv->Altimer();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_contexte.PreparerCouche(CoucheNiveau);
    const GeometrieCarte geometrie = m_contexte.GeometrieCouches();
    DessinerMasqueNiveau(m_contexte.vue->Layer(CoucheNiveau).bitmap, geometrie, m_contexte.altitudes, variation);
    m_contexte.vue->LayerChanged(CoucheNiveau);

    m_popmenac->hide();
    m_variNiv->AfficherPopulation(TextePopulationNonCalculee());
    if (variation >= 1 && m_contexte.modele.populationAffichee) {
        QString erreur;
        const std::optional<GrillePopulation> grille = LireFichierPopulation(m_contexte.parametres.fichierPopulation, erreur);
        if (!grille) {
            QApplication::restoreOverrideCursor();
            ErreurApplication(erreur);
            return;
        }
        const QString texte = TextePopulationMenacee(
            PopulationMenacee(*grille, m_contexte.altitudes, variation),
            m_contexte.modele.populationTotale, m_contexte.separateurs);
        m_popmenac->setText(texte);
        m_popmenac->show();
        m_variNiv->AfficherPopulation(texte);
    }
    m_variNiv->AfficherResultats(TexteSurfaceNiveau(*m_modele, variation, m_contexte.separateurs),
                                 TexteVolumeNiveau(*m_modele, variation, m_contexte.separateurs));
    QApplication::restoreOverrideCursor();
}

} // namespace plako
