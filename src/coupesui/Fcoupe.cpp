#include "Fcoupe.h"

#include "CLegEch.h"
#include "Chcoul.h"
#include "SaisiText.h"
#include "arrondi.h"
#include "couleurs.h"
#include "dessinCoupe.h"
#include "imageView.h"
#include "panneauStylo.h"
#include "outilsCoupe.h"
#include "primitives.h"
#include "remplissage.h"
#include "traces.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace plako {

namespace {

// The picture is the view's client area less this many pixels each way.
constexpr int BordImage = 19;

struct DescriptionOutil {
    int outil;
    const char *nom;
    const char *bulle;
    const char *texte;
};
constexpr DescriptionOutil Outils[] = {
    {OutilMesure, "Bouton_mesure", "mesure", "Mesure"},
    {OutilCrayon, "Bouton_crayon", "crayon", "Crayon"},
    {OutilTrait, "Bouton_trait", "ligne", "Ligne"},
    {OutilForme, "ToolButton_forme", "forme", "Forme"},
    {OutilTexte, "Bouton_texte", "texte", "Texte"},
    {OutilCroute, "BoutonCroute", "Coloration de la croûte", "Croûte"},
    {OutilPipette, "Bouton_Pipette", "prélèvement de la couleur", "Pipette"},
};

} // namespace

TCoupe::TCoupe(QWidget *parent)
    : QMainWindow(parent, Qt::Window)
    , Profil(new ImageView(this))
    , PanXP(new QLabel(this))
    , Panpente(new QLabel(this))
    , ScrolC2(new QScrollBar(Qt::Horizontal, this))
    , Annuler(new QToolButton(this))
{
    setObjectName(QStringLiteral("Coupe"));
    setWindowTitle(QStringLiteral("Coupe"));
    Profil->setObjectName(QStringLiteral("Profil"));
    Profil->viewport()->setCursor(Qt::CrossCursor);
    Profil->viewport()->setMouseTracking(true);
    Profil->setAccessibleName(QStringLiteral("Coupes"));
    PanXP->setObjectName(QStringLiteral("PanXP"));
    PanXP->setTextFormat(Qt::PlainText);   // a section's name is shown as typed
    PanXP->setMinimumWidth(1);             // a long name is shortened, never the window widened
    Panpente->setTextFormat(Qt::PlainText);
    Panpente->setObjectName(QStringLiteral("Panpente"));
    Panpente->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ScrolC2->setObjectName(QStringLiteral("ScrolC2"));
    ScrolC2->hide();

    auto *centre = new QWidget(this);
    auto *colonne = new QVBoxLayout(centre);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    colonne->addWidget(Profil, 1);
    colonne->addWidget(ScrolC2);
    auto *bas = new QHBoxLayout;
    bas->addWidget(PanXP, 1);
    bas->addWidget(Panpente, 1);
    colonne->addLayout(bas);
    setCentralWidget(centre);

    CouleurCourante = 0xFF000000;   // the pen colour the drawing sheet also starts with
    for (int &c : m_couches) {
        c = Profil->AddLayer();
        Profil->Layer(c).visible = false;
    }
    m_coucheOutil = Profil->AddLayer();
    CreerOutils();
    CreerMenus();
    resize(1000, 700);
    connect(ScrolC2, &QScrollBar::valueChanged, this, [this](int valeur) {
        if (m_rects.empty())
            return;
        Profil->Layer(m_couches[0]).location = QRectF(m_rects[0]).translated(valeur, 0);
        Profil->LayerChanged(m_couches[0]);
        Profil->viewport()->update();
    });
    connect(Profil, &ImageView::MousePressed, this, &TCoupe::ProfilMouseDown);
    connect(Profil, &ImageView::MouseMoved, this, &TCoupe::ProfilMouseMove);
    connect(Profil, &ImageView::MouseReleased, this, &TCoupe::ProfilMouseUp);
}

void TCoupe::CreerOutils()
{
    QToolBar *barre = addToolBar(QStringLiteral("BarreOutils"));
    barre->setObjectName(QStringLiteral("BarreOutils"));
    for (const DescriptionOutil &d : Outils) {
        auto *bouton = new QToolButton(barre);
        bouton->setObjectName(QLatin1String(d.nom));
        bouton->setText(QString::fromUtf8(d.texte));
        bouton->setToolTip(QString::fromUtf8(d.bulle));
        bouton->setAccessibleName(QString::fromUtf8(d.bulle));
        bouton->setCheckable(true);
        bouton->setAutoExclusive(true);
        bouton->setChecked(d.outil == OutilMesure);
        // The tool follows its button however it is pressed (mouse, keyboard, accessibility).
        connect(bouton, &QToolButton::toggled, this, [this, outil = d.outil](bool enfonce) {
            if (enfonce)
                ChoisirOutil(outil);
        });
        barre->addWidget(bouton);
        m_boutonsOutils[std::size_t(d.outil)] = bouton;
    }
    barre->addSeparator();
    m_stylo = new PanneauStylo(barre);
    barre->addWidget(m_stylo);
    Annuler->setObjectName(QStringLiteral("Annuler"));
    Annuler->setText(QStringLiteral("Annuler"));
    Annuler->setToolTip(QStringLiteral("Annulation"));
    Annuler->setEnabled(false);
    connect(Annuler, &QToolButton::clicked, this, &TCoupe::AnnulerClick);
    barre->addWidget(Annuler);

    QToolBar *choix = addToolBar(QStringLiteral("BarreChoix"));
    choix->setObjectName(QStringLiteral("BarreChoix"));
    m_style = new QComboBox(choix);
    m_style->setObjectName(QStringLiteral("ChoixStyle"));
    m_style->addItems({QStringLiteral("Continu"), QStringLiteral("Pointillé")});
    m_remplissage = new QComboBox(choix);
    m_remplissage->setObjectName(QStringLiteral("ChoixRemplis"));
    for (int i = 0; i < NombreStylesRemplissage; ++i)
        m_remplissage->addItem(LegendeRemplissage(i).remove(QLatin1Char('&')));
    m_forme = new QComboBox(choix);
    m_forme->setObjectName(QStringLiteral("ChoixForme"));
    m_forme->addItems({QStringLiteral("Rectangle"), QStringLiteral("Cercle")});
    m_fleche = new QComboBox(choix);
    m_fleche->setObjectName(QStringLiteral("ChoixFleche"));
    m_fleche->addItems({QStringLiteral("Simple"), QStringLiteral("Une flèche"), QStringLiteral("Deux flèches")});
    for (QComboBox *c : {m_style, m_remplissage, m_forme, m_fleche})
        c->setProperty("action", QVariant::fromValue(choix->addWidget(c)));
    auto *fonte = new QToolButton(choix);
    fonte->setObjectName(QStringLiteral("ChoixFonte"));
    fonte->setText(QStringLiteral("&Fonte"));
    connect(fonte, &QToolButton::clicked, this, [this] { Saisie()->ChoisirPolice(this); });
    m_choixFonte = choix->addWidget(fonte);
    ChoisirOutil(OutilMesure);
}

TSaisieTexte *TCoupe::Saisie()
{
    if (!m_saisie)
        m_saisie = new TSaisieTexte(this);
    return m_saisie;
}

void TCoupe::ChoisirOutil(int outil)
{
    m_outil = outil;
    const auto montrer = [](QComboBox *c, bool visible) { c->property("action").value<QAction *>()->setVisible(visible); };
    montrer(m_style, outil == OutilTrait || outil == OutilForme);
    montrer(m_fleche, outil == OutilTrait);
    montrer(m_forme, outil == OutilForme);
    montrer(m_remplissage, outil == OutilForme || outil == OutilCroute);
    m_choixFonte->setVisible(outil == OutilTexte);
    m_boutonsOutils[std::size_t(outil)]->setChecked(true);
}

void TCoupe::AjouterCoupe(const QString &, int position)
{
    m_etat.AjouterCoupe(position);
    const int n = m_etat.NbCadres;
    if (!m_etat.Superposer)
        m_cadresJuxtaposes[n == 1 ? 0 : n == 2 ? 1 : 2]->setChecked(true);
    ReconstruireMenusDocuments();
    if (!isVisible())
        showMaximized();
    raise();
    RedessinerCoupes();
}

void TCoupe::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (!m_etat.SansCoupe)
        RedessinerCoupes();
}

QSize TCoupe::TailleImage() const
{
    const QSize vue = Profil->maximumViewportSize();
    return {std::max(1, vue.width() - BordImage), std::max(1, vue.height() - BordImage)};
}

void TCoupe::RedessinerCoupes()
{
    const QSize taille = TailleImage();
    if (taille.width() > m_largeurDecalage) {
        // The shift of a superposed section spans half the widest picture shown each way.
        m_largeurDecalage = taille.width();
        ScrolC2->setRange(-m_largeurDecalage / 2, m_largeurDecalage / 2);
    }
    Bitmap32 &fond = Profil->Bitmap();
    fond.Redimensionner(taille.width(), taille.height(), 0xFFFFFFFF);
    const bool superposition = m_etat.Superposition();
    if (!superposition && m_etat.NbCadres >= 2)
        fond.RemplirRect(QRect(taille.width() / 2, 0, 1, taille.height()), 0xFF000000);
    if (!superposition && m_etat.NbCadres == 4)
        fond.RemplirRect(QRect(0, taille.height() / 2, taille.width(), 1), 0xFF000000);
    m_rects = m_etat.Dessiner(taille, m_cadres);
    for (std::size_t i = 0; i < m_couches.size(); ++i) {
        BitmapLayer &couche = Profil->Layer(m_couches[i]);
        couche.visible = i < m_rects.size();
        couche.bitmap = couche.visible ? m_cadres[i] : Bitmap32();
        couche.location = couche.visible ? QRectF(m_rects[i]) : QRectF();
        if (i == 0 && superposition)
            couche.location.translate(ScrolC2->value(), 0);
    }
    ScrolC2->setVisible(superposition);
    BitmapLayer &outil = Profil->Layer(m_coucheOutil);
    outil.bitmap.Redimensionner(taille.width(), taille.height());
    outil.location = QRectF(QPointF(0, 0), QSizeF(taille));
    Profil->BitmapChanged();
    for (int c : m_couches)
        Profil->LayerChanged(c);
    Profil->LayerChanged(m_coucheOutil);
}

QPoint TCoupe::PointImage(QMouseEvent *event) const
{
    return Profil->ControlToPicture(event->position());
}

bool TCoupe::DansImage(QPoint p) const
{
    return Profil->Bitmap().Dedans(p.x(), p.y());
}

TBitmapSIG &TCoupe::DocumentCadre(int cadre)
{
    return *m_etat.DocumentsCoupe[std::size_t(m_etat.Cadres[std::size_t(cadre)])];
}

QPointF TCoupe::VersKm(const TBitmapSIG &d, QPoint p) const
{
    return {(p.x() - d.MargeGauche) / d.Echelle, (p.y() - d.YProfondeurZero) / d.Echelle};
}

void TCoupe::EffacerOutil()
{
    Profil->Layer(m_coucheOutil).bitmap.Effacer();
    Profil->LayerChanged(m_coucheOutil);
}

void TCoupe::ProfilMouseDown(QMouseEvent *event)
{
    const QPoint p = PointImage(event);
    if (m_etat.SansCoupe || !DansImage(p))
        return;
    m_cadreActif = m_etat.CadreSous(p, Profil->Bitmap().Rect().size(), &m_decalageCadre);
    if (event->button() == Qt::RightButton) {
        m_popup->popup(event->globalPosition().toPoint());   // its entries follow the frame as it shows
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (m_placementTexte) {
        if (m_outil == OutilTexte) {
            m_coinTexte = p;
            DessinerTextePlace();
            return;
        }
        FinirTexte(false);
    }
    if (m_outil == OutilTexte) {
        CommencerTexte(p);
        return;
    }
    m_appui = p;
    m_glisse = true;
    m_trace = {p};
    EffacerOutil();
}

void TCoupe::ProfilMouseMove(QMouseEvent *event)
{
    const QPoint p = PointImage(event);
    if (m_etat.SansCoupe || !DansImage(p))
        return;
    QPoint decalage;
    const int cadre = m_glisse ? m_cadreActif : m_etat.CadreSous(p, Profil->Bitmap().Rect().size(), &decalage);
    if (m_glisse)
        decalage = m_decalageCadre;
    const TBitmapSIG &d = DocumentCadre(cadre);
    const QPoint dansCadre = p - decalage;
    const bool lecture = m_outil == OutilCrayon || m_outil == OutilTrait || m_outil == OutilMesure;
    // A long name is shortened so that the values after it stay in view.
    const QString valeurs = lecture ? ValeursLectureCoupe(d, dansCadre) : QString();
    const QFontMetrics mesure(PanXP->font());
    const int place = PanXP->contentsRect().width() - mesure.horizontalAdvance(valeurs) - 2;
    PanXP->setText(mesure.elidedText(d.Titre, Qt::ElideRight, std::max(place, 0)) + valeurs);
    if (!m_glisse)
        return;
    if (m_outil == OutilTrait || m_outil == OutilMesure)
        Panpente->setText(TextePenteCoupe(d, m_appui - m_decalageCadre, dansCadre));
    if (m_outil == OutilCrayon)
        m_trace.append(p);
    else
        m_trace = {m_appui, p};
    RepeindreOutil();
}

void TCoupe::RepeindreOutil()
{
    Bitmap32 &b = Profil->Layer(m_coucheOutil).bitmap;
    b.Effacer();
    const QPoint fin = m_trace.last();
    const TBitmapSIG &d = DocumentCadre(m_cadreActif);
    const bool dansBande = m_appui.y() - m_decalageCadre.y() < d.BasRelief;
    if (m_outil == OutilForme || (m_outil == OutilCroute && dansBande)) {
        if (m_outil == OutilForme && m_forme->currentIndex() == 1) {
            const int r = int(std::lround(std::hypot(fin.x() - m_appui.x(), fin.y() - m_appui.y())));
            TracerCercle(b, m_appui.x(), m_appui.y(), r, 0, CouleurCourante, false, 0);
        } else {
            TracerCadreEpais(b, m_appui, fin, CouleurCourante);
        }
    } else if (m_outil == OutilTrait || m_outil == OutilMesure || m_outil == OutilCrayon) {
        for (qsizetype i = 1; i < m_trace.size(); ++i)
            TracerLigne(b, m_trace[i - 1], m_trace[i], CouleurCourante, true);
    }
    Profil->LayerChanged(m_coucheOutil);
}

void TCoupe::ProfilMouseUp(QMouseEvent *event)
{
    if (!m_glisse || event->button() != Qt::LeftButton)
        return;
    m_glisse = false;
    Panpente->clear();
    const QPoint p = PointImage(event);
    if (m_outil == OutilMesure)
        return;   // the rubber line stays until the next press
    EffacerOutil();
    if (m_outil == OutilPipette) {
        const QImage image = ImageEntiere();
        if (image.rect().contains(p)) {
            CouleurCourante = image.pixel(p) | 0xFF000000u;
            m_stylo->Rafraichir();
        }
        return;
    }
    CreerObjet(p);
}

void TCoupe::CreerObjet(QPoint fin)
{
    const int document = m_etat.Cadres[std::size_t(m_cadreActif)];
    TBitmapSIG &d = DocumentCadre(m_cadreActif);
    if (!(d.Echelle > 0.0))
        return;
    const QPoint a = m_appui - m_decalageCadre;
    const QPoint b = fin - m_decalageCadre;
    if (m_outil == OutilCroute) {
        if (d.Genre != DocumentCoupe)
            return;
        const auto c = ColorationDepuisGlisse(d, a, b, CouleurCourante, m_remplissage->currentIndex());
        if (!c)
            return;
        m_etat.AjouterColoration(document, *c);
        ApresAjout();
        return;
    }
    auto objet = std::make_unique<TDessin>();
    objet->CouleurDessin = CouleurCourante;
    objet->Epaisseur = std::uint8_t(m_stylo->Epaisseur());
    objet->StyleTrait = std::uint8_t(m_style->currentIndex());
    const QPointF ka = VersKm(d, a);
    const QPointF kb = VersKm(d, b);
    objet->X1 = float(ka.x());
    objet->Y1 = float(ka.y());
    objet->X2 = float(kb.x());
    objet->Y2 = float(kb.y());
    QString genre;
    if (m_outil == OutilTrait) {
        if (a == b)
            return;
        objet->GenreDessin = DessinLigne;
        objet->Fleche = std::uint8_t(m_fleche->currentIndex());
        genre = QStringLiteral("Ligne ");
    } else if (m_outil == OutilForme) {
        objet->Remplissage = std::uint8_t(m_remplissage->currentIndex());
        if (m_forme->currentIndex() == 1) {
            objet->GenreDessin = DessinCercle;
            objet->X3 = objet->X1;
            objet->Y3 = objet->Y1;
            objet->Rayon = float(std::hypot(b.x() - a.x(), b.y() - a.y()) / d.Echelle);
            genre = QStringLiteral("Cercle ");
        } else {
            objet->GenreDessin = DessinRectangle;
            genre = QStringLiteral("Rectangle ");
        }
    } else if (m_outil == OutilCrayon) {
        objet->GenreDessin = DessinMainLevee;
        objet->TraceLibre.NouveauContour();
        for (const QPoint &p : m_trace) {
            const QPointF k = VersKm(d, p - m_decalageCadre);
            objet->TraceLibre.Ajouter({VersFixe(k.x()), VersFixe(k.y())});
        }
        genre = QStringLiteral("Dessin libre ");
    } else {
        return;
    }
    m_etat.AjouterDessin(document, std::move(objet), genre);
    ApresAjout();
}

void TCoupe::ApresAjout()
{
    ReconstruireMenuTraces();
    Annuler->setEnabled(true);
    RedessinerCoupes();
}

// Text: typed in the text dialog, placed with the mouse while the placement dialog is open, kept
// in km with its font size divided by the scale when that dialog is closed with OK.

void TCoupe::CommencerTexte(QPoint p)
{
    Saisie()->Preparer(CouleurCourante, CouleurFondCourante);
    if (m_saisie->exec() != QDialog::Accepted || m_saisie->Lignes().isEmpty())
        return;
    if (!m_placement) {
        m_placement = new TContLegEch(this);
        connect(m_placement, &TContLegEch::TransparenceClick, this, &TCoupe::DessinerTextePlace);
        connect(m_placement, &TContLegEch::Ferme, this,
                [this](TContLegEch::Fermeture f) { FinirTexte(f == TContLegEch::FermeOK); });
    }
    QImage image;
    ImageTexteBalise(m_saisie->FonteSaisie(), m_saisie->Alignement(), VersQColor(CouleurFondCourante), image,
                     m_saisie->Lignes());
    m_imageTexte = Bitmap32(image);
    m_documentTexte = m_etat.Cadres[std::size_t(m_cadreActif)];
    m_decalageTexte = m_decalageCadre;
    m_coinTexte = p;
    m_placementTexte = true;
    DessinerTextePlace();
    m_placement->show();
}

void TCoupe::DessinerTextePlace()
{
    Bitmap32 &outil = Profil->Layer(m_coucheOutil).bitmap;
    outil.Effacer();
    if (m_placementTexte) {
        Bitmap32 texte = m_imageTexte;
        if (m_placement->Transparent())
            for (int y = 0; y < texte.Hauteur(); ++y)
                for (int x = 0; x < texte.Largeur(); ++x)
                    if ((texte.Pixel(x, y) & 0x00FFFFFFu) == (CouleurFondCourante & 0x00FFFFFFu))
                        texte.EcrirePixel(x, y, BlancTransparent);
        Incruster(outil, texte, m_coinTexte.x(), m_coinTexte.y());
    }
    Profil->LayerChanged(m_coucheOutil);
}

void TCoupe::FinirTexte(bool ok)
{
    if (!m_placementTexte)
        return;
    m_placementTexte = false;
    m_placement->hide();
    EffacerOutil();
    if (!ok || m_documentTexte >= int(m_etat.DocumentsCoupe.size()))
        return;
    const TBitmapSIG &d = *m_etat.DocumentsCoupe[std::size_t(m_documentTexte)];
    if (!(d.Echelle > 0.0))
        return;
    auto objet = std::make_unique<TDessin>();
    const TFonte f = m_saisie->FonteChoisie();
    const QPointF coin = VersKm(d, m_coinTexte - m_decalageTexte);
    objet->GenreDessin = DessinTexte;
    objet->CouleurDessin = CouleurCourante;
    objet->X3 = float(coin.x());
    objet->Y3 = float(coin.y());
    objet->NomFonte = f.Nom;
    objet->TailleFonte = float(std::fabs(f.Taille) / d.Echelle);
    objet->StyleFonte = f.Style;
    objet->AlignementTexte = std::uint8_t(m_saisie->Alignement());
    objet->CouleurFondTexte = CouleurFondCourante;
    objet->LignesTexte = m_saisie->Lignes();
    m_etat.AjouterDessin(m_documentTexte, std::move(objet), QStringLiteral("Texte "));
    ApresAjout();
}

void TCoupe::CouleursClick()
{
    TChoixCouleurs dialogue(this);
    dialogue.CouleurS()->DefinirCouleur(m_etat.CouleurSeismes);
    dialogue.CouleurV()->DefinirCouleur(m_etat.CouleurVolcans);
    dialogue.CouleurPr()->DefinirCouleur(m_etat.CouleurProfil);
    dialogue.CoulNiv0()->DefinirCouleur(m_etat.CouleurNiveauZero);
    dialogue.Transpar()->setValue(255 - Alpha(m_etat.CouleurVoile));
    if (dialogue.exec() != QDialog::Accepted)
        return;
    m_etat.CouleurSeismes = dialogue.CouleurS()->Couleur();
    m_etat.CouleurVolcans = dialogue.CouleurV()->Couleur();
    m_etat.CouleurProfil = dialogue.CouleurPr()->Couleur();
    m_etat.CouleurNiveauZero = dialogue.CoulNiv0()->Couleur();
    m_etat.CouleurVoile = (m_etat.CouleurVoile & 0x00FFFFFFu) | (TColor32(255 - dialogue.Transpar()->value()) << 24);
    RedessinerCoupes();
}

void TCoupe::ChoixClick()
{
    TBitmapSIG &d = DocumentCadre(m_cadreActif);
    if (d.Genre != DocumentCoupe)
        return;
    TChoixCouleurs dialogue(this);
    dialogue.CouleurS()->DefinirCouleur(d.CouleurSeismes);
    dialogue.CouleurV()->DefinirCouleur(d.CouleurVolcans);
    dialogue.CouleurPr()->DefinirCouleur(d.CouleurProfil);
    dialogue.CoulNiv0()->DefinirCouleur(d.CouleurNiveauZero);
    dialogue.Transpar()->setValue(255 - Alpha(d.Fond));
    if (dialogue.exec() != QDialog::Accepted)
        return;
    d.CouleurSeismes = dialogue.CouleurS()->Couleur();
    d.CouleurVolcans = dialogue.CouleurV()->Couleur();
    d.CouleurProfil = dialogue.CouleurPr()->Couleur();
    d.CouleurNiveauZero = dialogue.CoulNiv0()->Couleur();
    d.Fond = (m_etat.CouleurVoile & 0x00FFFFFFu) | (TColor32(255 - dialogue.Transpar()->value()) << 24);
    RedessinerCoupes();
}

QImage TCoupe::ImageEntiere()
{
    QImage image = Profil->Bitmap().Image().copy();
    Bitmap32 entiere(image);
    // Down to the lowest labels of the frames shown: the blank rows under the sections are left out.
    int hauteur = 0;
    for (std::size_t i = 0; i < m_rects.size() && i < m_couches.size(); ++i) {
        const BitmapLayer &c = Profil->Layer(m_couches[i]);
        Incruster(entiere, c.bitmap, int(c.location.x()), int(c.location.y()));
        hauteur = std::max(hauteur, m_rects[i].top() + HauteurUtileCoupe(DocumentCadre(int(i)), m_rects[i].height()));
    }
    return hauteur > 0 ? entiere.Image().copy(0, 0, entiere.Largeur(), std::min(hauteur, entiere.Hauteur()))
                       : entiere.Image();
}

} // namespace plako
