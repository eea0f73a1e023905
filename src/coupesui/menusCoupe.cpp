// The menus of the section window and of its frames, and what their commands do.
#include "Fcoupe.h"

#include "boitesMessages.h"
#include "dessinCoupe.h"
#include "imageView.h"
#include "dossiersDonnees.h"
#include "outilsCoupe.h"
#include "primitives.h"
#include "gestimpr.h"
#include "sauvegardeImage.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QToolButton>

namespace plako {

namespace {

// A section's name as a menu item shows it: "&" is a character, not an accelerator.
QString TexteMenu(QString titre)
{
    return titre.replace(QLatin1Char('&'), QStringLiteral("&&"));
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
        m_etat.ReliefAuDessus = coche;   // every section shown follows, as with the exaggeration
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
        connect(a, &QAction::triggered, this,
                [this, tag, groupeExageration] { ExagerationClick(tag, groupeExageration); });
    }
    QAction *habillage = choix->addAction(QStringLiteral("&Titre, échelles et légende"));
    habillage->setObjectName(QStringLiteral("Habillage1"));
    habillage->setCheckable(true);
    habillage->setChecked(m_etat.Habillage);
    connect(habillage, &QAction::toggled, this, [this](bool coche) {
        m_etat.Habillage = coche;   // every section, in the window and in its copies
        RedessinerCoupes();
    });

    QMenu *effacer = menuBar()->addMenu(QStringLiteral("&Effacer..."));
    QAction *derniere = effacer->addAction(QStringLiteral("la &dernière coupe"));
    derniere->setObjectName(QStringLiteral("laderniercoupe1"));
    connect(derniere, &QAction::triggered, this, &TCoupe::DerniereCoupeClick);
    m_menuTraces = effacer->addMenu(QStringLiteral("le tracé..."));
    m_menuTraces->menuAction()->setObjectName(QStringLiteral("letrac1"));

    // The frame's menu pops up at the cursor on a right click; it is also the menu bar's "Cadre"
    // (for the frame last pressed), where the keyboard and screen readers find it.
    m_popup = menuBar()->addMenu(QStringLiteral("C&adre"));
    m_popup->setObjectName(QStringLiteral("MenuCadre"));
    connect(m_popup, &QMenu::aboutToShow, this, &TCoupe::ReconstruireMenusDocuments);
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

void TCoupe::ExagerationClick(int tag, QActionGroup *groupe)
{
    if (!m_etat.ExagerationPossible(tag, TailleImage())) {
        for (QAction *a : groupe->actions())
            a->setChecked(a->objectName() == QStringLiteral("x%1").arg(m_etat.Exageration));
        MessageErreur(this, QStringLiteral("Avec une exagération de %1, le relief ne laisse plus la place de dessiner "
                                           "la coupe dans son cadre : l'exagération reste de %2. Agrandir la "
                                           "fenêtre ou afficher moins de cadres.")
                                .arg(tag)
                                .arg(m_etat.Exageration));
        return;
    }
    m_etat.Exageration = tag;
    for (auto &d : m_etat.DocumentsCoupe)
        if (d->Genre == DocumentCoupe)
            d->Exageration = tag;
    RedessinerCoupes();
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
        QAction *a = menu->addAction(TexteMenu(m_etat.DocumentsCoupe[std::size_t(position)]->Titre));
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
        QAction *a = m_menuTraces->addAction(TexteMenu(m_etat.Annulations[std::size_t(i)].Legende));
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
    // The readouts named what may be gone; a superposed pair is shown again unshifted.
    PanXP->clear();
    Panpente->clear();
    ScrolC2->setValue(0);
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
    if (std::size_t(m_cadreActif) >= m_rects.size())
        return;
    // On white, as the window shows it, and only as high as the section and its labels.
    const Bitmap32 &cadre = m_cadres[std::size_t(m_cadreActif)];
    Bitmap32 image(cadre.Largeur(), HauteurUtileCoupe(DocumentCadre(m_cadreActif), cadre.Hauteur()), 0xFFFFFFFF);
    Incruster(image, cadre, 0, 0);
    QApplication::clipboard()->setImage(image.Image());
}

void TCoupe::CopierClick()
{
    QApplication::clipboard()->setImage(ImageEntiere());
}

void TCoupe::CopierVersFeuilleClick()
{
    const std::size_t cadre = std::size_t(m_cadreActif);
    if (cadre < m_rects.size())
        emit versFeuille(DocumentCadre(m_cadreActif), m_rects[cadre].width(),
                         HauteurUtileCoupe(DocumentCadre(m_cadreActif), m_rects[cadre].height()));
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
