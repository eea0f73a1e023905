// The map window's earthquake and volcano commands: loading and saving the catalogues, their
// layers, the nearest-volcano readout and the volcano search.
#include "couchesCarte.h"
#include "delimCarte.h"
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
#include <QMenuBar>
#include <QPushButton>

namespace plako {

void TCarte::CreerCommandesCatalogues(QMenu *fichier)
{
    QAction *a = fichier->addAction(TexteChargerSeismes());
    a->setObjectName(QStringLiteral("OuvrirunfichierSismes1"));
    connect(a, &QAction::triggered, this, &TCarte::OuvrirunfichierSismes1Click);
    a = fichier->addAction(TexteEnregistrerSeismes());
    a->setObjectName(QStringLiteral("Enregistrerlefichierdesismes1"));
    connect(a, &QAction::triggered, this, &TCarte::Enregistrerlefichierdesismes1Click);
    // The volcano file commands exist but are not offered in the menu.
    a = fichier->addAction(TexteChargerVolcans());
    a->setObjectName(QStringLiteral("Ouvrirunfichierdevolcans1"));
    a->setVisible(false);
    connect(a, &QAction::triggered, this, &TCarte::Ouvrirunfichierdevolcans1Click);
    a = fichier->addAction(TexteEnregistrerVolcans());
    a->setObjectName(QStringLiteral("Enregistrerunfichierdevolcans1"));
    a->setVisible(false);
    connect(a, &QAction::triggered, this, &TCarte::Enregistrerunfichierdevolcans1Click);
}

void TCarte::CreerEtiquettesVolcan(QWidget *panel)
{
    auto etiquette = [panel](const QString &texte, int haut, const char *nom) {
        auto *label = new QLabel(texte, panel);
        label->setObjectName(QLatin1String(nom));
        label->setGeometry(16, haut, 270, 16);
        label->hide();
        return label;
    };
    m_lvolcan = etiquette(TexteEtiquetteVolcan(), 9, "Lvolcan");
    m_nomsVolcans = etiquette(QString(), 24, "NomsVolcans");
    m_altVolc = etiquette(QString(), 40, "AltVolc");
    m_typeVolcan = etiquette(QString(), 56, "typeVolcan");
    m_lDernerupt = etiquette(QString(), 72, "LDernerupt");
}

void TCarte::PreparerCouche(int indice)
{
    BitmapLayer &couche = m_document->Layer(indice);
    if (couche.bitmap.Largeur() != m_geometrie.Largeur()) {
        couche.bitmap.Redimensionner(m_geometrie.Largeur(), m_geometrie.Hauteur());
        couche.location = QRectF(0, 0, m_geometrie.Largeur(), m_geometrie.Hauteur());
    }
}

void TCarte::DessinerCoucheSeismes()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DessinerSeismes(m_document->Layer(CoucheSeismes).bitmap, m_seismes.Seismes, m_geometrie,
                    m_reglages);
    QApplication::restoreOverrideCursor();
    m_document->LayerChanged(CoucheSeismes);
}

void TCarte::DessinerCoucheVolcans()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DessinerVolcans(m_document->Layer(CoucheVolcans).bitmap, m_volcans.Volcans, m_geometrie,
                    m_reglages);
    QApplication::restoreOverrideCursor();
    m_document->Layer(CoucheVolcans).visible = true;
    m_document->LayerChanged(CoucheVolcans);
}

void TCarte::AfficherSeismes()
{
    PreparerCouche(CoucheSeismes);
    m_document->Layer(CoucheSeismes).visible = true;
    DessinerCoucheSeismes();
    m_seismes1->setChecked(true);
}

void TCarte::AfficherVolcans()
{
    PreparerCouche(CoucheVolcans);
    DessinerCoucheVolcans();
    m_volcans1->setChecked(true);
}

bool TCarte::ChargerSeismes(const QString &fichier)
{
    const ResultatFichier r = m_seismes.ChargerFichierSeismes(fichier, m_separateurs);
    if (!r) {
        ErreurApplication(r.erreur);
        return false;
    }
    AfficherSeismes();
    m_repertoireDonnees = QFileInfo(fichier).absolutePath();
    return true;
}

bool TCarte::ChargerVolcans(const QString &fichier)
{
    const ResultatFichier r = m_volcans.ChargerFichierVolcans(fichier, m_separateurs);
    if (!r) {
        ErreurApplication(r.erreur);
        return false;
    }
    m_repertoireDonnees = QFileInfo(fichier).absolutePath();
    AfficherVolcans();
    return true;
}

void TCarte::OuvrirunfichierSismes1Click()
{
    const QString fichier = QFileDialog::getOpenFileName(
        this, TexteChargerSeismes(), m_repertoireDonnees, FiltreQt(FiltreOuvrirSeismes()));
    if (!fichier.isEmpty())
        ChargerSeismes(fichier);
}

void TCarte::Ouvrirunfichierdevolcans1Click()
{
    const QString fichier = QFileDialog::getOpenFileName(
        this, TexteChargerVolcans(), m_repertoireDonnees, FiltreQt(FiltreOuvrirVolcans()));
    if (!fichier.isEmpty())
        ChargerVolcans(fichier);
}

QString TCarte::NomFichierEnregistrement(const QString &filtre, const QString &extension)
{
    // The dialog asks before replacing a file and adds the extension when none is typed.
    QFileDialog dialogue(this, QString(), m_repertoireDonnees, FiltreQt(filtre));
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setDefaultSuffix(extension);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return QString();
    return dialogue.selectedFiles().constFirst();
}

void TCarte::Enregistrerlefichierdesismes1Click()
{
    const QString fichier = NomFichierEnregistrement(FiltreEnregistrerSeismes(), QStringLiteral("fse"));
    if (fichier.isEmpty())
        return;
    if (const ResultatFichier r = m_seismes.EnregistrerSeismesBinaire(fichier); !r)
        ErreurApplication(r.erreur);
}

void TCarte::Enregistrerunfichierdevolcans1Click()
{
    const QString fichier = NomFichierEnregistrement(FiltreEnregistrerVolcans(), QStringLiteral("fvo"));
    if (fichier.isEmpty())
        return;
    if (const ResultatFichier r = m_volcans.EnregistrerVolcansBinaire(fichier); !r)
        ErreurApplication(r.erreur);
}

void TCarte::Seismes1Click()
{
    // The item has toggled itself already.
    if (!m_seismes1->isChecked()) {
        m_document->Layer(CoucheSeismes).visible = false;
        m_document->LayerChanged(CoucheSeismes);
        return;
    }
    if (!m_seismes.SeismesCharges) {
        const ResultatFichier r = m_seismes.ChargerFichierSeismes(m_parametres.fichierSeismes, m_separateurs);
        if (!r) {
            ErreurApplication(r.erreur);
            return;
        }
    }
    AfficherSeismes();
}

void TCarte::Volcans1Click()
{
    if (!m_volcans1->isChecked()) {
        m_document->Layer(CoucheVolcans).visible = false;
        m_document->LayerChanged(CoucheVolcans);
        m_rechercherunvolcan->setEnabled(false);
        if (m_rechercheVolc)
            m_rechercheVolc->close();
        return;
    }
    if (!m_volcans.VolcansCharges) {
        const ResultatFichier r = m_volcans.ChargerFichierVolcans(m_parametres.fichierVolcans, m_separateurs);
        if (!r) {
            ErreurApplication(r.erreur);
            return;
        }
    }
    AfficherVolcans();
    m_rechercherunvolcan->setEnabled(true);
    if (m_rechercheVolc)
        connect(m_rechercheVolc, &TRecherche_Volc::RechercherClick, this, &TCarte::RechercherVolcan,
                Qt::UniqueConnection);
}

void TCarte::RechercherunvolcanClick()
{
    if (!m_rechercheVolc)
        return;
    m_rechercheVolc->show();
    m_rechercheVolc->raise();
}

void TCarte::RechercherVolcan()
{
    const ReponseRecherche r = plako::RechercherVolcan(m_volcans.Volcans,
                                                       m_rechercheVolc->Nom()->text(), m_separateurs);
    m_rechercheVolc->AfficherReponse(r.lignes, r.barreDefilement());
}

void TCarte::LectureVolcan()
{
    for (QLabel *l : {m_lvolcan, m_nomsVolcans, m_altVolc, m_typeVolcan, m_lDernerupt})
        l->hide();
    m_nomsVolcans->clear();
    if (!m_volcans1->isChecked())
        return;
    const plako::LectureVolcan v = LireVolcanSousCurseur(m_volcans.Volcans, m_curseur.geo.latitude,
                                                         m_curseur.geo.longitude);
    if (!v.trouve)
        return;
    m_nomsVolcans->setText(v.nom);
    m_altVolc->setText(v.altitude);
    m_typeVolcan->setText(v.type);
    m_lDernerupt->setText(v.activite);
    for (QLabel *l : {m_lvolcan, m_nomsVolcans, m_altVolc, m_typeVolcan, m_lDernerupt})
        l->show();
}

} // namespace plako
