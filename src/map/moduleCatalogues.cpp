#include "moduleCatalogues.h"

#include "contexteCarte.h"
#include "couchesCarte.h"
#include "dessinSeismesVolcans.h"
#include "imageView.h"
#include "messages.h"
#include "messagesDonnees.h"
#include "rechercheVolcan.h"
#include "RecVolc.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace plako {

ModuleCatalogues::ModuleCatalogues(ContexteCarte &contexte)
    : QObject(&contexte)
    , m_contexte(contexte)
{
    setObjectName(QStringLiteral("ModuleCatalogues"));

    QMenu *fichier = contexte.fichier;
    QAction *a = fichier->addAction(TexteChargerSeismes());
    a->setObjectName(QStringLiteral("OuvrirunfichierSismes1"));
    connect(a, &QAction::triggered, this, &ModuleCatalogues::OuvrirunfichierSismes1Click);
    a = fichier->addAction(TexteEnregistrerSeismes());
    a->setObjectName(QStringLiteral("Enregistrerlefichierdesismes1"));
    connect(a, &QAction::triggered, this, &ModuleCatalogues::Enregistrerlefichierdesismes1Click);
    // The volcano file commands exist but are not offered in the menu.
    a = fichier->addAction(TexteChargerVolcans());
    a->setObjectName(QStringLiteral("Ouvrirunfichierdevolcans1"));
    a->setVisible(false);
    connect(a, &QAction::triggered, this, &ModuleCatalogues::Ouvrirunfichierdevolcans1Click);
    a = fichier->addAction(TexteEnregistrerVolcans());
    a->setObjectName(QStringLiteral("Enregistrerunfichierdevolcans1"));
    a->setVisible(false);
    connect(a, &QAction::triggered, this, &ModuleCatalogues::Enregistrerunfichierdevolcans1Click);

    m_seismes1 = contexte.CaseAffichage(QStringLiteral("&Seismes"), QStringLiteral("Seismes1"));
    connect(m_seismes1, &QAction::triggered, this, &ModuleCatalogues::Seismes1Click);
    m_volcans1 = contexte.CaseAffichage(QStringLiteral("&Volcans"), QStringLiteral("Volcans1"));
    connect(m_volcans1, &QAction::triggered, this, &ModuleCatalogues::Volcans1Click);

    contexte.edition->addSeparator();
    m_rechercherunvolcan = contexte.edition->addAction(TexteRechercherUnVolcan());
    m_rechercherunvolcan->setObjectName(QStringLiteral("Rechercherunvolcan"));
    m_rechercherunvolcan->setEnabled(false);
    connect(m_rechercherunvolcan, &QAction::triggered, this, &ModuleCatalogues::RechercherunvolcanClick);

    CreerEtiquettes();
    connect(&contexte, &ContexteCarte::sourisDeplacee, this, &ModuleCatalogues::LectureVolcan);
    connect(&contexte, &ContexteCarte::fondChange, this, &ModuleCatalogues::Redessiner);
    // A catalogue from elsewhere (a download): the layer shows it, and what the last file left out
    // no longer applies.
    connect(&contexte.modele, &ModeleCarte::seismesChanges, this, [this] {
        m_noteLecture->clear();
        AfficherSeismes();
    });
}

TRecherche_Volc *ModuleCatalogues::RechercheVolcan()
{
    if (!m_rechercheVolc) {
        m_rechercheVolc = new TRecherche_Volc(m_contexte.fenetre);
        m_rechercheVolc->setWindowFlag(Qt::Window);
        m_rechercheVolc->setAttribute(Qt::WA_QuitOnClose, false);
        connect(m_rechercheVolc, &TRecherche_Volc::RechercherClick, this, &ModuleCatalogues::RechercherVolcan);
    }
    return m_rechercheVolc;
}

void ModuleCatalogues::CreerEtiquettes()
{
    const char *noms[] = {"Lvolcan", "NomsVolcans", "AltVolc", "typeVolcan", "LDernerupt"};
    for (int i = 0; i < 5; ++i) {
        m_etiquettes[i] = m_contexte.Etiquette(ZonePanneau::Volcan, QLatin1String(noms[i]),
                                               i == 0 ? TexteEtiquetteVolcan() : QString());
        m_etiquettes[i]->hide();
        // A long name never widens the map window: the column takes what the panel can spare.
        m_etiquettes[i]->setMinimumWidth(1);
    }
    // What the last text file loaded left out (unreadable lines, events of another type).
    m_noteLecture = m_contexte.Etiquette(ZonePanneau::Notes, QStringLiteral("noteLectureCatalogue"));
    m_noteLecture->setWordWrap(true);
}

void ModuleCatalogues::DessinerCoucheSeismes()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DessinerSeismes(m_contexte.vue->Layer(CoucheSeismes).bitmap, m_contexte.modele.seismes.Seismes,
                    m_contexte.GeometrieCouches(), m_contexte.reglages);
    QApplication::restoreOverrideCursor();
    m_contexte.vue->LayerChanged(CoucheSeismes);
}

void ModuleCatalogues::DessinerCoucheVolcans()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DessinerVolcans(m_contexte.vue->Layer(CoucheVolcans).bitmap, m_contexte.modele.volcans.Volcans,
                    m_contexte.GeometrieCouches(), m_contexte.reglages);
    QApplication::restoreOverrideCursor();
    m_contexte.vue->Layer(CoucheVolcans).visible = true;
    m_contexte.vue->LayerChanged(CoucheVolcans);
}

void ModuleCatalogues::Redessiner()
{
    if (m_seismes1->isChecked())
        DessinerCoucheSeismes();
    if (m_volcans1->isChecked())
        DessinerCoucheVolcans();
}

void ModuleCatalogues::AfficherSeismes()
{
    m_contexte.PreparerCouche(CoucheSeismes);
    m_contexte.vue->Layer(CoucheSeismes).visible = true;
    DessinerCoucheSeismes();
    m_seismes1->setChecked(true);
}

void ModuleCatalogues::AfficherVolcans()
{
    m_contexte.PreparerCouche(CoucheVolcans);
    DessinerCoucheVolcans();
    m_volcans1->setChecked(true);
}

bool ModuleCatalogues::ChargerSeismes(const QString &fichier)
{
    const ResultatFichier r = m_contexte.modele.seismes.ChargerFichierSeismes(fichier, m_contexte.separateurs);
    if (!r) {
        ErreurApplication(r.erreur);
        return false;
    }
    m_noteLecture->setText(TexteLignesIgnorees(r));
    AfficherSeismes();
    m_contexte.repertoireDonnees = QFileInfo(fichier).absolutePath();
    return true;
}

bool ModuleCatalogues::ChargerVolcans(const QString &fichier)
{
    const ResultatFichier r = m_contexte.modele.volcans.ChargerFichierVolcans(fichier, m_contexte.separateurs);
    if (!r) {
        ErreurApplication(r.erreur);
        return false;
    }
    m_noteLecture->setText(TexteLignesIgnorees(r));
    m_contexte.repertoireDonnees = QFileInfo(fichier).absolutePath();
    AfficherVolcans();
    return true;
}

void ModuleCatalogues::OuvrirunfichierSismes1Click()
{
    const QString fichier = QFileDialog::getOpenFileName(m_contexte.fenetre, TexteChargerSeismes(),
                                                         m_contexte.repertoireDonnees,
                                                         FiltreQt(FiltreOuvrirSeismes()));
    if (!fichier.isEmpty())
        ChargerSeismes(fichier);
}

void ModuleCatalogues::Ouvrirunfichierdevolcans1Click()
{
    const QString fichier = QFileDialog::getOpenFileName(m_contexte.fenetre, TexteChargerVolcans(),
                                                         m_contexte.repertoireDonnees,
                                                         FiltreQt(FiltreOuvrirVolcans()));
    if (!fichier.isEmpty())
        ChargerVolcans(fichier);
}

void ModuleCatalogues::Enregistrerlefichierdesismes1Click()
{
    const QString fichier = NomFichierEnregistrement(m_contexte.fenetre, m_contexte.repertoireDonnees,
                                                     FiltreEnregistrerSeismes(), QStringLiteral("fse"));
    if (fichier.isEmpty())
        return;
    if (const ResultatFichier r = m_contexte.modele.seismes.EnregistrerSeismesBinaire(fichier); !r)
        ErreurApplication(r.erreur);
}

void ModuleCatalogues::Enregistrerunfichierdevolcans1Click()
{
    const QString fichier = NomFichierEnregistrement(m_contexte.fenetre, m_contexte.repertoireDonnees,
                                                     FiltreEnregistrerVolcans(), QStringLiteral("fvo"));
    if (fichier.isEmpty())
        return;
    if (const ResultatFichier r = m_contexte.modele.volcans.EnregistrerVolcansBinaire(fichier); !r)
        ErreurApplication(r.erreur);
}

void ModuleCatalogues::Seismes1Click()
{
    // The item has toggled itself already.
    if (!m_seismes1->isChecked()) {
        m_contexte.vue->Layer(CoucheSeismes).visible = false;
        m_contexte.vue->LayerChanged(CoucheSeismes);
        return;
    }
    CatalogueSeismes &seismes = m_contexte.modele.seismes;
    if (!seismes.SeismesCharges) {
        const ResultatFichier r = seismes.ChargerFichierSeismes(m_contexte.parametres.fichierSeismes,
                                                                 m_contexte.separateurs);
        if (!r) {
            ErreurApplication(r.erreur);
            return;
        }
    }
    AfficherSeismes();
}

void ModuleCatalogues::Volcans1Click()
{
    if (!m_volcans1->isChecked()) {
        m_contexte.vue->Layer(CoucheVolcans).visible = false;
        m_contexte.vue->LayerChanged(CoucheVolcans);
        m_rechercherunvolcan->setEnabled(false);
        if (m_rechercheVolc)
            m_rechercheVolc->close();
        return;
    }
    CatalogueVolcans &volcans = m_contexte.modele.volcans;
    if (!volcans.VolcansCharges) {
        const ResultatFichier r = volcans.ChargerFichierVolcans(m_contexte.parametres.fichierVolcans,
                                                                m_contexte.separateurs);
        if (!r) {
            ErreurApplication(r.erreur);
            return;
        }
    }
    AfficherVolcans();
    m_rechercherunvolcan->setEnabled(true);
}

void ModuleCatalogues::RechercherunvolcanClick()
{
    RechercheVolcan()->show();
    RechercheVolcan()->raise();
}

void ModuleCatalogues::RechercherVolcan()
{
    const ReponseRecherche r = plako::RechercherVolcan(m_contexte.modele.volcans.Volcans,
                                                       m_rechercheVolc->Nom()->text(), m_contexte.separateurs);
    m_rechercheVolc->AfficherReponse(r.lignes, r.barreDefilement());
}

void ModuleCatalogues::LectureVolcan()
{
    for (QLabel *l : m_etiquettes)
        l->hide();
    m_etiquettes[1]->clear();
    if (!m_volcans1->isChecked())
        return;
    const PointGeo &p = m_contexte.curseur.geo;
    const plako::LectureVolcan v = LireVolcanSousCurseur(m_contexte.modele.volcans.Volcans, p.latitude, p.longitude);
    if (!v.trouve)
        return;
    m_etiquettes[1]->setText(v.nom);
    m_etiquettes[2]->setText(v.altitude);
    m_etiquettes[3]->setText(v.type);
    m_etiquettes[4]->setText(v.activite);
    for (QLabel *l : m_etiquettes)
        l->show();
}

} // namespace plako
