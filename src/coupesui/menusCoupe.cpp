// The menus of the section window and of its frames, and what their commands do.
#include "Fcoupe.h"

#include "imageView.h"
#include "dossiersDonnees.h"
#include "outilsCoupe.h"
#include "gestimpr.h"
#include "sauvegardeImage.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QToolButton>

namespace plako {

namespace {

bool Confirmer(QWidget *parent, const QString &question)
{
    return QMessageBox::question(parent, QStringLiteral("Confirmation"), question, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

} // namespace

void TCoupe::CreerMenus()
{
    QMenu *fichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
    QAction *enregistrer = fichier->addAction(QStringLiteral("&Enregistrer l'image sous"));
    enregistrer->setObjectName(QStringLiteral("Enregistrerlimagesous1"));
    connect(enregistrer, &QAction::triggered, this, &TCoupe::EnregistrerClick);
    QAction *imprimer = fichier->addAction(QStringLiteral("&Imprimer"));
    imprimer->setObjectName(QStringLiteral("Imprimer1"));
    connect(imprimer, &QAction::triggered, this, &TCoupe::ImprimerClick);
    QAction *fermer = fichier->addAction(QStringLiteral("&Fermer"));
    fermer->setObjectName(QStringLiteral("Fermer1"));
    connect(fermer, &QAction::triggered, this, &QWidget::hide);

    QAction *copier = menuBar()->addAction(QStringLiteral("&Copier"));
    copier->setObjectName(QStringLiteral("Copier1"));
    connect(copier, &QAction::triggered, this, &TCoupe::CopierClick);

    QMenu *disposition = menuBar()->addMenu(QStringLiteral("&Disposition"));
    auto *groupeDisposition = new QActionGroup(this);
    m_superposer = disposition->addAction(QStringLiteral("&Superposer"));
    m_superposer->setObjectName(QStringLiteral("Superposer1"));
    m_superposer->setCheckable(true);
    groupeDisposition->addAction(m_superposer);
    connect(m_superposer, &QAction::triggered, this, [this] {
        m_etat.Disposer(true, m_etat.NbCadres);
        Disposition();
    });
    QMenu *juxtaposer = disposition->addMenu(QStringLiteral("&Juxtaposer"));
    m_juxtaposer = juxtaposer->menuAction();
    m_juxtaposer->setObjectName(QStringLiteral("Juxtaposer1"));
    m_juxtaposer->setCheckable(true);
    m_juxtaposer->setChecked(true);
    groupeDisposition->addAction(m_juxtaposer);
    auto *groupeCadres = new QActionGroup(this);
    const char *noms[] = {"uncadre1", "deuxcadres1", "quatrecadres1"};
    const QString textes[] = {QStringLiteral("un cadre"), QStringLiteral("deux cadres"), QStringLiteral("quatre cadres")};
    const int tags[] = {1, 2, 4};
    for (int i = 0; i < 3; ++i) {
        QAction *a = juxtaposer->addAction(textes[i]);
        a->setObjectName(QLatin1String(noms[i]));
        a->setCheckable(true);
        a->setChecked(i == 0);
        groupeCadres->addAction(a);
        m_cadresJuxtaposes[std::size_t(i)] = a;
        connect(a, &QAction::triggered, this, [this, tag = tags[i]] {
            m_juxtaposer->setChecked(true);
            m_etat.Disposer(false, tag);
            Disposition();
        });
    }
    m_reliefAuDessus = disposition->addAction(QStringLiteral("&Relief au-dessus"));
    m_reliefAuDessus->setObjectName(QStringLiteral("Reliefaudessus1"));
    m_reliefAuDessus->setCheckable(true);
    m_reliefAuDessus->setChecked(true);
    connect(m_reliefAuDessus, &QAction::toggled, this, [this](bool coche) {
        m_etat.ReliefAuDessus = coche;   // the sections built from now on
        RedessinerCoupes();
    });

    QMenu *choix = menuBar()->addMenu(QStringLiteral("Ch&oix"));
    QAction *couleurs = choix->addAction(QStringLiteral("&Couleurs..."));
    couleurs->setObjectName(QStringLiteral("Couleurs1"));
    connect(couleurs, &QAction::triggered, this, &TCoupe::CouleursClick);
    QMenu *exageration = choix->addMenu(QStringLiteral("&Exagération des reliefs"));
    exageration->menuAction()->setObjectName(QStringLiteral("Exagerationdesreliefs1"));
    auto *groupeExageration = new QActionGroup(this);
    for (int tag : {1, 2, 5, 10, 20, 50, 100}) {
        QAction *a = exageration->addAction(QStringLiteral("x %1").arg(tag));
        a->setObjectName(QStringLiteral("x%1").arg(tag));
        a->setCheckable(true);
        a->setChecked(tag == 5);
        groupeExageration->addAction(a);
        connect(a, &QAction::triggered, this, [this, tag] {
            m_etat.Exageration = tag;
            for (auto &d : m_etat.DocumentsCoupe)
                if (d->Genre == DocumentCoupe)
                    d->Exageration = tag;
            RedessinerCoupes();
        });
    }

    QMenu *effacer = menuBar()->addMenu(QStringLiteral("&Effacer..."));
    QAction *derniere = effacer->addAction(QStringLiteral("la &dernière coupe"));
    derniere->setObjectName(QStringLiteral("laderniercoupe1"));
    connect(derniere, &QAction::triggered, this, &TCoupe::DerniereCoupeClick);
    m_menuTraces = effacer->addMenu(QStringLiteral("le tracé..."));
    m_menuTraces->menuAction()->setObjectName(QStringLiteral("letrac1"));

    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("MenuCadre"));
    m_afficher = m_popup->addMenu(QStringLiteral("Afficher..."));
    m_afficher->menuAction()->setObjectName(QStringLiteral("Afficher1"));
    m_cadreDessous = m_popup->addMenu(QStringLiteral("Cadre du dessous..."));
    m_cadreDessous->menuAction()->setObjectName(QStringLiteral("Cadredudessous1"));
    m_cadreDessous->menuAction()->setVisible(false);
    m_groupeAfficher = new QActionGroup(this);
    m_groupeDessous = new QActionGroup(this);
    QAction *copierCoupe = m_popup->addAction(QStringLiteral("&Copier la coupe"));
    copierCoupe->setObjectName(QStringLiteral("Copierlacoupe1"));
    connect(copierCoupe, &QAction::triggered, this, &TCoupe::CopierCoupeClick);
    QAction *copierVersFeuille = m_popup->addAction(QStringLiteral("Copier &vers la feuille de dessin"));
    copierVersFeuille->setObjectName(QStringLiteral("Copierverslafeuilledessin1"));
    connect(copierVersFeuille, &QAction::triggered, this, &TCoupe::CopierVersFeuilleClick);
    QAction *supprimer = m_popup->addAction(QStringLiteral("Supprimer la coupe"));
    supprimer->setObjectName(QStringLiteral("Supprimerlacoupe1"));
    connect(supprimer, &QAction::triggered, this, &TCoupe::SupprimerDocumentClick);
    QAction *inverser = m_popup->addAction(QStringLiteral("Inverser l'orientation de la coupe"));
    inverser->setObjectName(QStringLiteral("Inverserlorientation1"));
    connect(inverser, &QAction::triggered, this, &TCoupe::InverserClick);
    m_choix = m_popup->addAction(QStringLiteral("Choix..."));
    m_choix->setObjectName(QStringLiteral("Choix1"));
    connect(m_choix, &QAction::triggered, this, &TCoupe::ChoixClick);
}

void TCoupe::Disposition()
{
    m_superposer->setChecked(m_etat.Superposer);
    m_juxtaposer->setChecked(!m_etat.Superposer);
    ReconstruireMenusDocuments();
    RedessinerCoupes();
}

void TCoupe::ReconstruireMenusDocuments()
{
    m_afficher->clear();
    m_cadreDessous->clear();
    for (QAction *a : m_groupeAfficher->actions())
        m_groupeAfficher->removeAction(a);
    for (QAction *a : m_groupeDessous->actions())
        m_groupeDessous->removeAction(a);
    const bool superposer = m_etat.Superposer;
    const int affiche = superposer ? 0 : m_cadreActif;
    const auto item = [&](QMenu *menu, QActionGroup *groupe, int position, int cadre) {
        QAction *a = menu->addAction(m_etat.DocumentsCoupe[std::size_t(position)]->Titre);
        a->setCheckable(true);
        a->setData(position);
        a->setChecked(m_etat.Cadres[std::size_t(cadre)] == position);
        groupe->addAction(a);
        connect(a, &QAction::triggered, this, [this, position, cadre] {
            m_etat.Cadres[std::size_t(cadre)] = position;
            RedessinerCoupes();
        });
        return a;
    };
    for (int i = 0; i < int(m_etat.DocumentsCoupe.size()); ++i) {
        if (i == NombreLegendes)
            m_afficher->addSeparator()->setVisible(!superposer);
        item(m_afficher, m_groupeAfficher, i, affiche)->setVisible(i >= NombreLegendes || !superposer);
        if (i >= NombreLegendes)
            item(m_cadreDessous, m_groupeDessous, i, 1);
    }
    m_afficher->setTitle(superposer ? QStringLiteral("Cadre du dessus...") : QStringLiteral("Afficher..."));
    m_cadreDessous->menuAction()->setVisible(superposer);
}

void TCoupe::ReconstruireMenuTraces()
{
    m_menuTraces->clear();
    for (int i = 0; i < int(m_etat.Annulations.size()); ++i) {
        QAction *a = m_menuTraces->addAction(m_etat.Annulations[std::size_t(i)].Legende);
        connect(a, &QAction::triggered, this, [this, i] { EffacerTraceClick(i); });
    }
    Annuler->setEnabled(!m_etat.Annulations.empty());
}

void TCoupe::AnnulerClick()
{
    if (m_etat.Annulations.empty()) {
        Annuler->setEnabled(false);
        return;
    }
    if (!Confirmer(this, QStringLiteral("Voulez-vous effacer le dernier tracé")))
        return;
    m_etat.RetirerEntree(int(m_etat.Annulations.size()) - 1);
    ReconstruireMenuTraces();
    RedessinerCoupes();
}

void TCoupe::EffacerTraceClick(int entree)
{
    if (entree >= int(m_etat.Annulations.size()))
        return;
    if (!Confirmer(this, QStringLiteral("Voulez-vous effacer le tracé : ") + m_etat.Annulations[std::size_t(entree)].Legende))
        return;
    m_etat.RetirerEntree(entree);
    ReconstruireMenuTraces();
    RedessinerCoupes();
}

void TCoupe::SupprimerDocumentClick()
{
    const int d = m_etat.Cadres[std::size_t(m_cadreActif)];
    const QString question = d < NombreLegendes ? QStringLiteral("Effacer cette légende ?") : QStringLiteral("Supprimer cette coupe ?");
    if (!Confirmer(this, question))
        return;
    ApresSuppression(m_etat.SupprimerDocument(d, m_cadreActif));
}

void TCoupe::DerniereCoupeClick()
{
    if (!m_etat.EstSection(int(m_etat.DocumentsCoupe.size()) - 1))
        return;
    ApresSuppression(m_etat.SupprimerDerniereCoupe());
}

void TCoupe::ApresSuppression(bool reste)
{
    ReconstruireMenusDocuments();
    ReconstruireMenuTraces();
    if (reste)
        RedessinerCoupes();
    else
        close();   // no section left
}

void TCoupe::InverserClick()
{
    TBitmapSIG &d = DocumentCadre(m_cadreActif);
    if (d.Genre != DocumentCoupe)
        return;
    InverserCoupe(d);
    RedessinerCoupes();
}

void TCoupe::CopierCoupeClick()
{
    if (std::size_t(m_cadreActif) < m_rects.size())
        QApplication::clipboard()->setImage(m_cadres[std::size_t(m_cadreActif)].Image());
}

void TCoupe::CopierClick()
{
    QApplication::clipboard()->setImage(ImageEntiere());
}

void TCoupe::CopierVersFeuilleClick()
{
    const std::size_t cadre = std::size_t(m_cadreActif);
    if (cadre < m_rects.size())
        emit versFeuille(DocumentCadre(m_cadreActif), m_rects[cadre].width(), m_rects[cadre].height());
}

void TCoupe::EnregistrerClick()
{
    const QString fichier = NomFichierImage(this, Dossiers().dialogues, QStringLiteral("png"));
    if (!fichier.isEmpty())
        EnregistrerImageSignalee(this, ImageEntiere(), fichier);
}

void TCoupe::ImprimerClick()
{
    const QImage image = ImageEntiere();
    if (!image.isNull())
        ImprimerImage(this, image, double(image.height()) / image.width());
}

} // namespace plako
