#include "Feuille.h"

#include "CLegEch.h"
#include "SaisiText.h"
#include "arrondi.h"
#include "boitesMessages.h"
#include "couleurs.h"
#include "document.h"
#include "dossiersDonnees.h"
#include "gestimpr.h"
#include "iconesOutils.h"
#include "imageView.h"
#include "panneauStylo.h"
#include "primitives.h"
#include "remplissage.h"
#include "sauvegardeImage.h"
#include "texteBalise.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

namespace plako {

namespace {

// A drop-down button of the option bar whose entries record a choice and check it.
QToolButton *BoutonChoix(QWidget *parent, const QString &nom, const QString &legende, const QStringList &entrees,
                         int coche, std::function<void(int)> choix)
{
    auto *bouton = new QToolButton(parent);
    bouton->setObjectName(nom);
    bouton->setText(legende);
    bouton->setToolTip(legende);
    bouton->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(bouton);
    auto *groupe = new QActionGroup(menu);
    for (int i = 0; i < entrees.size(); ++i) {
        QAction *a = menu->addAction(entrees[i]);
        a->setCheckable(true);
        a->setChecked(i == coche);
        groupe->addAction(a);
        QObject::connect(a, &QAction::triggered, parent, [choix, i] { choix(i); });
    }
    bouton->setMenu(menu);
    return bouton;
}

} // namespace

TFeuilleDessin::TFeuilleDessin(QWidget *parent)
    : QMainWindow(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FeuilleDessin"));
    setWindowTitle(QStringLiteral("Feuille de dessin"));

    m_vue = new ImageView(this);
    m_vue->setObjectName(QStringLiteral("SupportGlobal"));
    m_vue->viewport()->setCursor(Qt::CrossCursor);
    m_vue->setAccessibleName(QStringLiteral("Feuille de dessin"));
    m_vue->setAccessibleDescription(QStringLiteral("Page où l'on dispose et annote les copies de la carte et des coupes"));
    m_vue->Bitmap().Redimensionner(LargeurPaysage, HauteurPaysage, 0xFFFFFFFF);
    m_vue->BitmapChanged();
    for (int i = 0; i < 2; ++i) {   // the gesture's preview, the drawing objects
        BitmapLayer &c = m_vue->Layer(m_vue->AddLayer());
        c.bitmap.Redimensionner(LargeurPaysage, HauteurPaysage);
        c.location = QRectF(0, 0, LargeurPaysage, HauteurPaysage);
    }
    setCentralWidget(m_vue);
    connect(m_vue, &ImageView::MousePressed, this, &TFeuilleDessin::DocumentMouseDown);
    connect(m_vue, &ImageView::MouseMoved, this, &TFeuilleDessin::DocumentMouseMove);
    connect(m_vue, &ImageView::MouseReleased, this, &TFeuilleDessin::DocumentMouseUp);

    m_saisie = new TSaisieTexte(this);
    ConstruireMenus();
    ConstruireBarres();
    ChangerOutil(OutilDeplacement);
    RedessinerFeuille();
    resize(1000, 760);
}

TFeuilleDessin::~TFeuilleDessin() = default;

void TFeuilleDessin::ConstruireMenus()
{
    QMenu *fichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
    QAction *enregistrer = fichier->addAction(QStringLiteral("&Enregistrer comme fichier d'image..."));
    enregistrer->setObjectName(QStringLiteral("Enregistrer1"));
    connect(enregistrer, &QAction::triggered, this, [this] {
        const QString nom = NomFichierImage(this, Dossiers().dialogues, QStringLiteral("png"));
        if (!nom.isEmpty())
            EnregistrerImageSignalee(this, ImageFeuille(), nom);
    });
    QAction *imprimer = fichier->addAction(QStringLiteral("&Imprimer"));
    imprimer->setObjectName(QStringLiteral("Imprimer1"));
    connect(imprimer, &QAction::triggered, this, [this] {
        const QImage page = ImageFeuille();
        if (!page.isNull())
            ImprimerImage(this, page, double(page.height()) / page.width());
    });
    QAction *fermer = fichier->addAction(QStringLiteral("&Fermer"));
    fermer->setObjectName(QStringLiteral("Fermer1"));
    connect(fermer, &QAction::triggered, this, &QWidget::hide);

    QAction *copier = menuBar()->addAction(QStringLiteral("&Copier"));
    copier->setObjectName(QStringLiteral("Copier1"));
    connect(copier, &QAction::triggered, this, [this] { QApplication::clipboard()->setImage(ImageFeuille()); });

    QMenu *disposition = menuBar()->addMenu(QStringLiteral("&Disposition"));
    m_portrait = disposition->addAction(QStringLiteral("Portrait"));
    m_paysage = disposition->addAction(QStringLiteral("Paysage"));
    for (QAction *a : {m_portrait, m_paysage})
        a->setCheckable(true);
    m_paysage->setChecked(true);
    connect(disposition, &QMenu::triggered, this, &TFeuilleDessin::DispositionClick);

    m_menuEffacer = menuBar()->addMenu(QStringLiteral("&Effacer..."));
    m_menuEffacer->setObjectName(QStringLiteral("Effacer1"));
    connect(m_menuEffacer, &QMenu::triggered, this, &TFeuilleDessin::EffacerClick);

    m_menuDocument = new QMenu(this);
    m_menuDocument->setObjectName(QStringLiteral("MenuDocument"));
    m_marquerCadre = m_menuDocument->addAction(QStringLiteral("Marquer le cadre"));
    m_marquerCadre->setCheckable(true);
    m_marquerCadre->setChecked(true);
    connect(m_marquerCadre, &QAction::triggered, this, &TFeuilleDessin::MarquerCadreClick);
    QMenu *opacite = m_menuDocument->addMenu(QStringLiteral("Opacité"));
    m_opacite = new QActionGroup(opacite);
    for (int t = 0; t <= 100; t += 10) {
        QAction *a = opacite->addAction(QStringLiteral("%1 %").arg(t));
        a->setCheckable(true);
        a->setChecked(t == 0);
        a->setData(t);
        m_opacite->addAction(a);
        connect(a, &QAction::triggered, this, [this, t] { OpaciteClick(t); });
    }
    m_menuDocument->addSeparator();
    QAction *supprimer = m_menuDocument->addAction(QStringLiteral("Supprimer le document"));
    connect(supprimer, &QAction::triggered, this, &TFeuilleDessin::SupprimerDocumentClick);
}

void TFeuilleDessin::ConstruireBarres()
{
    auto *outils = addToolBar(QStringLiteral("Outils"));
    outils->setObjectName(QStringLiteral("BarreOutils"));
    m_outils = new QActionGroup(this);
    struct DefOutil {
        const char *nom;
        const char *aide;
        IconeOutil icone;
        int outil;
    };
    const DefOutil defs[] = {
        {"Bouton_crayon", "crayon", IconeOutil::Crayon, OutilCrayon},
        {"Bouton_trait", "ligne", IconeOutil::Trait, OutilTrait},
        {"ToolButton_forme", "forme", IconeOutil::Forme, OutilForme},
        {"Bouton_texte", "texte", IconeOutil::Texte, OutilTexte},
        {"Bouton_Pipette", "prélèvement de la couleur", IconeOutil::Pipette, OutilPipette},
        {"BoutonDeplace", "Déplacement", IconeOutil::Deplacement, OutilDeplacement},
    };
    for (const DefOutil &d : defs) {
        QAction *a = outils->addAction(IconeDOutil(d.icone), QString::fromUtf8(d.aide));
        a->setObjectName(QString::fromLatin1(d.nom));
        a->setCheckable(true);
        a->setChecked(d.outil == OutilDeplacement);
        a->setData(d.outil);
        m_outils->addAction(a);
        const int outil = d.outil;
        connect(a, &QAction::triggered, this, [this, outil] { ChangerOutil(outil); });
    }

    auto *annulation = addToolBar(QStringLiteral("Annulation"));
    m_annuler = annulation->addAction(IconeDOutil(IconeOutil::Annulation), QStringLiteral("Annulation"));
    m_annuler->setObjectName(QStringLiteral("Annuler"));
    m_annuler->setEnabled(false);
    connect(m_annuler, &QAction::triggered, this, &TFeuilleDessin::AnnulerClick);

    auto *stylo = addToolBar(QStringLiteral("Stylo"));
    m_stylo = new PanneauStylo(stylo);
    stylo->addWidget(m_stylo);

    auto *choix = addToolBar(QStringLiteral("Options"));
    choix->setObjectName(QStringLiteral("BarreChoix"));
    choix->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_choixStyle = choix->addWidget(BoutonChoix(choix, QStringLiteral("ChoixStyle"), QStringLiteral("Choix du style de traits"),
                                                {QStringLiteral("traits pleins"), QStringLiteral("tiretés")}, 0,
                                                [this](int i) { m_styleTrait = i; }));
    QStringList remplissages;
    for (int s = 0; s < NombreStylesRemplissage; ++s)
        remplissages << LegendeRemplissage(s);
    m_choixRemplis = choix->addWidget(BoutonChoix(choix, QStringLiteral("ChoixRemplis"), QStringLiteral("Choix du remplissage"),
                                                  remplissages, 0, [this](int i) { m_remplissage = i; }));
    auto *forme = BoutonChoix(choix, QStringLiteral("ChoixForme"), QStringLiteral("Choix de la forme"),
                              {QStringLiteral("&Rectangle"), QStringLiteral("&Cercle")}, 0, [](int) {});
    m_cercle = forme->menu()->actions().at(1);
    m_choixForme = choix->addWidget(forme);
    m_choixFleche = choix->addWidget(BoutonChoix(choix, QStringLiteral("ChoixFleche"), QStringLiteral("Choix de la flèche"),
                                                 {QStringLiteral("&simple"), QStringLiteral("&flèche"),
                                                  QStringLiteral("&double flèche")},
                                                 0, [this](int i) { m_fleche = i; }));
    auto *fonte = new QToolButton(choix);
    fonte->setObjectName(QStringLiteral("ChoixFonte"));
    fonte->setText(QStringLiteral("&Fonte"));
    connect(fonte, &QToolButton::clicked, this, [this] { m_saisie->ChoisirPolice(this); });
    m_choixFonte = choix->addWidget(fonte);
}

void TFeuilleDessin::ChangerOutil(int outil)
{
    m_outil = outil;
    for (QAction *a : m_outils->actions())
        if (a->data().toInt() == outil)
            a->setChecked(true);
    MontrerPoignees(false);
    m_choixStyle->setVisible(outil == OutilTrait || outil == OutilForme);
    m_choixFleche->setVisible(outil == OutilTrait);
    m_choixForme->setVisible(outil == OutilForme);
    m_choixRemplis->setVisible(outil == OutilForme);
    m_choixFonte->setVisible(outil == OutilTexte);
    if (outil == OutilDeplacement)
        MontrerPoignees(true);
    m_vue->viewport()->update();
}

QSize TFeuilleDessin::TaillePage() const
{
    return m_vue->Bitmap().Image().size();
}

bool TFeuilleDessin::DansPage(QPoint p) const
{
    return QRect(QPoint(0, 0), TaillePage()).contains(p);
}

void TFeuilleDessin::ViderApercu()
{
    m_vue->Layer(0).bitmap.Effacer(BlancTransparent);
    m_vue->LayerChanged(0);
}

void TFeuilleDessin::DocumentMouseDown(QMouseEvent *event)
{
    const QPoint p = m_vue->ControlToPicture(event->position());
    if (event->button() == Qt::RightButton) {
        MenuDocumentPopup(DocumentSous(p), event->globalPosition().toPoint());
        return;
    }
    if (m_inactive || !DansPage(p))
        return;
    m_appui = m_dernier = p;
    if (m_placementTexte) {
        if (m_outil == OutilTexte)
            PlacerTexte(p);
        else
            m_contLegEch->close();   // ends the placement as a cancellation
        return;
    }
    if (m_outil == OutilDeplacement) {
        for (int i = NombreDocuments() - 1; i >= 0; --i) {
            const PrisePoignee prise = m_documents[std::size_t(i)].poignee.Toucher(p);
            if (prise != PrisePoignee::Aucune) {
                m_glissement = Glissement{i, prise, p, m_documents[std::size_t(i)].poignee.rect};
                break;
            }
        }
        return;
    }
    ViderApercu();
    Bitmap32 &apercu = m_vue->Layer(0).bitmap;
    switch (m_outil) {
    case OutilCrayon: {
        Bitmap32 tuile(TaillePastille, TaillePastille);
        DessinerPastille(tuile, m_stylo->Epaisseur(), CouleurCourante);
        Incruster(apercu, tuile, p.x() - CentrePastille, p.y() - CentrePastille);
        m_vue->LayerChanged(0);
        m_traceEnCours = TPolygone32();
        m_traceEnCours.Ajouter({VersFixe(p.x() - OrigineDessinsX), VersFixe(p.y())});
        m_outilGeste = OutilCrayon;
        break;
    }
    case OutilTrait:
    case OutilForme:
        m_outilGeste = m_outil;
        break;
    case OutilTexte:
        m_saisie->Preparer(CouleurCourante, CouleurFondCourante);
        if (m_saisie->exec() == QDialog::Accepted)
            PreparerTexte(p);
        break;
    case OutilPipette: {
        QImage pixel(1, 1, QImage::Format_ARGB32);
        QPainter peintre(&pixel);
        const QPoint c = event->position().toPoint();
        peintre.translate(-c);
        m_vue->RenderTo(peintre, QRect(c, QSize(1, 1)));
        peintre.end();
        CouleurCourante = pixel.pixel(0, 0);
        m_stylo->Rafraichir();
        ChangerOutil(OutilCrayon);
        break;
    }
    default:
        break;
    }
}

void TFeuilleDessin::DocumentMouseMove(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint p = m_vue->ControlToPicture(event->position());
    if (m_glissement) {
        GlisserDocument(p);
        return;
    }
    if (m_inactive || !DansPage(p))
        return;
    if (m_placementTexte) {
        if (m_outil == OutilTexte)
            PlacerTexte(p);
        m_dernier = p;
        return;
    }
    Bitmap32 &apercu = m_vue->Layer(0).bitmap;
    const bool tirets = m_styleTrait == 1;
    switch (m_outilGeste) {
    case OutilCrayon:
        if (p != m_dernier) {
            Bitmap32 tuile(TaillePastille, TaillePastille);
            DessinerPastille(tuile, m_stylo->Epaisseur(), CouleurCourante);
            Incruster(apercu, tuile, p.x() - CentrePastille, p.y() - CentrePastille);
            m_traceEnCours.Ajouter({VersFixe(p.x() - OrigineDessinsX), VersFixe(p.y())});
        }
        break;
    case OutilTrait:
        apercu.Effacer(BlancTransparent);
        LigneAA(apercu, m_appui.x(), m_appui.y(), p.x(), p.y(), CouleurCourante, false,
                tirets ? 0.5 / (m_stylo->Epaisseur() + 1) : 0.0);
        break;
    case OutilForme:
        apercu.Effacer(BlancTransparent);
        if (m_cercle->isChecked()) {
            const double dx = p.x() - m_appui.x(), dy = p.y() - m_appui.y();
            TracerCercle(apercu, m_appui.x(), m_appui.y(), ArrondiInt(std::sqrt(dx * dx + dy * dy)), 0,
                         CouleurCourante, tirets, 0);
        } else {
            TracerRectangle(apercu, m_appui.x(), m_appui.y(), p.x(), p.y(), 0, CouleurCourante, tirets, 0);
        }
        break;
    default:
        return;
    }
    m_vue->LayerChanged(0);
    m_dernier = p;
}

void TFeuilleDessin::DocumentMouseUp(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        return;
    if (m_glissement) {
        m_glissement.reset();
        AppliquerRedimension();
    }
    const int outil = m_outilGeste;
    m_outilGeste = -1;
    const QPoint p = m_vue->ControlToPicture(event->position());
    if (outil < 0)
        return;
    ViderApercu();
    auto d = std::make_unique<TDessin>();
    d->CouleurDessin = CouleurCourante;
    d->Epaisseur = std::uint8_t(m_stylo->Epaisseur());
    d->X1 = float(m_appui.x() - OrigineDessinsX);
    d->Y1 = float(m_appui.y());
    d->X2 = float(p.x() - OrigineDessinsX);
    d->Y2 = float(p.y());
    switch (outil) {
    case OutilCrayon:
        m_traceEnCours.Ajouter({VersFixe(p.x() - OrigineDessinsX), VersFixe(p.y())});
        d->GenreDessin = DessinMainLevee;
        d->TraceLibre = m_traceEnCours;
        break;
    case OutilTrait:
        d->GenreDessin = DessinLigne;
        d->Fleche = std::uint8_t(m_fleche);
        d->StyleTrait = std::uint8_t(m_styleTrait);
        break;
    default: {
        d->StyleTrait = std::uint8_t(m_styleTrait);
        d->Remplissage = std::uint8_t(m_remplissage);
        if (m_cercle->isChecked()) {
            const double dx = m_appui.x() - p.x(), dy = m_appui.y() - p.y();
            d->GenreDessin = DessinCercle;
            d->X3 = d->X1;
            d->Y3 = d->Y1;
            d->Rayon = float(ArrondiInt(std::sqrt(dx * dx + dy * dy)));
        } else {
            d->GenreDessin = DessinRectangle;
        }
        break;
    }
    }
    CreerDessin(std::move(d));
    m_dernier = p;
}

void TFeuilleDessin::CreerDessin(std::unique_ptr<TDessin> dessin)
{
    const QString &nom = m_dessins.Ajouter(std::move(dessin));
    QAction *entree = m_menuEffacer->addAction(nom);
    entree->setData(m_dessins.Nombre() - 1);
    RedessinerFeuille();
    m_annuler->setEnabled(true);
}

void TFeuilleDessin::SupprimerDessin(int i)
{
    if (i < 0 || i >= m_dessins.Nombre())
        return;
    m_dessins.Supprimer(i);
    for (QAction *a : m_menuEffacer->actions()) {
        const int tag = a->data().toInt();
        if (tag == i)
            delete a;
        else if (tag > i)
            a->setData(tag - 1);
    }
    ViderApercu();
    BitmapLayer &dessins = m_vue->Layer(1);
    dessins.bitmap.Effacer(BlancTransparent);
    m_dessins.Dessiner(dessins.bitmap);
    m_vue->LayerChanged(1);
}

void TFeuilleDessin::AnnulerClick()
{
    if (m_dessins.Vide()) {
        m_annuler->setEnabled(false);
        return;
    }
    if (Confirmer(this, QStringLiteral("Voulez-vous effacer le dernier tracé")))
        SupprimerDessin(m_dessins.Nombre() - 1);
    m_annuler->setEnabled(!m_dessins.Vide());
    RedessinerFeuille();
}

void TFeuilleDessin::EffacerClick(QAction *entree)
{
    if (!Confirmer(this, QStringLiteral("Voulez-vous effacer le tracé : ") + entree->text()))
        return;
    SupprimerDessin(entree->data().toInt());
    m_annuler->setEnabled(!m_dessins.Vide());
    RedessinerFeuille();
}

void TFeuilleDessin::RedessinerFeuille()
{
    m_vue->Bitmap().Effacer(0xFFFFFFFF);
    m_vue->BitmapChanged();
    for (int i = 0; i < NombreDocuments(); ++i)
        RendreDocument(i);
    BitmapLayer &dessins = m_vue->Layer(1);
    dessins.bitmap.Effacer(BlancTransparent);
    m_dessins.Dessiner(dessins.bitmap);
    m_vue->LayerChanged(1);
    ViderApercu();
}

// Text: typed in the text dialog, placed with the mouse while the placement dialog is open, made
// a drawing object when that dialog is closed with OK.

void TFeuilleDessin::PreparerTexte(QPoint p)
{
    const QStringList lignes = m_saisie->Lignes();
    if (lignes.isEmpty())
        return;   // nothing to place
    QImage image;
    ImageTexteBalise(m_saisie->FonteSaisie(), m_saisie->Alignement(), VersQColor(CouleurFondCourante), image, lignes);
    m_texteOpaque = Bitmap32(image);
    m_texteTransparent = m_texteOpaque;
    RendreFondTransparent(m_texteTransparent, CouleurFondCourante);
    m_placeTexte = QRectF(p, QSizeF(image.size()));
    if (!m_contLegEch) {
        m_contLegEch = new TContLegEch(this);
        connect(m_contLegEch, &TContLegEch::TransparenceClick, this, &TFeuilleDessin::AppliquerTransparence);
        connect(m_contLegEch, &TContLegEch::Ferme, this, [this](TContLegEch::Fermeture f) { FermerPlacement(f); });
    }
    OterCalqueTexte();
    RemettreCalqueTexte();
    m_placementTexte = true;
    m_contLegEch->show();
}

void TFeuilleDessin::AppliquerTransparence()
{
    if (m_calqueTexte < 0)
        return;
    m_vue->Layer(m_calqueTexte).bitmap = m_contLegEch->Transparent() ? m_texteTransparent : m_texteOpaque;
    m_vue->LayerChanged(m_calqueTexte);
}

void TFeuilleDessin::PlacerTexte(QPoint p)
{
    m_placeTexte.moveTopLeft(p);
    if (m_calqueTexte >= 0) {
        m_vue->Layer(m_calqueTexte).location = m_placeTexte;
        m_vue->LayerChanged(m_calqueTexte);
    }
}

void TFeuilleDessin::OterCalqueTexte()
{
    if (m_calqueTexte >= 0)
        m_vue->RemoveLayer(m_calqueTexte);
    m_calqueTexte = -1;
}

// The text layer always lies on top, even over a document received during the placement.
void TFeuilleDessin::RemettreCalqueTexte()
{
    m_calqueTexte = m_vue->AddLayer();
    BitmapLayer &c = m_vue->Layer(m_calqueTexte);
    c.location = m_placeTexte;
    c.volatil = true;
    AppliquerTransparence();
}

void TFeuilleDessin::FermerPlacement(int comment)
{
    if (!m_placementTexte)
        return;
    m_placementTexte = false;
    const QPointF coin = m_placeTexte.topLeft();
    OterCalqueTexte();
    if (comment != TContLegEch::FermeOK)
        return;
    auto d = std::make_unique<TDessin>();
    const TFonte f = m_saisie->FonteChoisie();
    d->GenreDessin = DessinTexte;
    d->CouleurDessin = CouleurCourante;
    d->X3 = float(ArrondiInt(coin.x()) - OrigineDessinsX);
    d->Y3 = float(ArrondiInt(coin.y()));
    d->NomFonte = f.Nom;
    d->TailleFonte = float(std::fabs(f.Taille));
    d->StyleFonte = f.Style;
    d->AlignementTexte = std::uint8_t(m_saisie->Alignement());
    d->CouleurFondTexte = CouleurFondCourante;
    d->LignesTexte = m_saisie->Lignes();
    CreerDessin(std::move(d));
}

} // namespace plako
