#include "Vue_Polaire.h"

#include "ChxPole.h"
#include "arrondi.h"
#include "imageView.h"
#include "Mercatobl.h"
#include "pairesPlaques.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace plako {

namespace {

QGroupBox *Groupe(QWidget *parent, const QString &titre, QLayout *contenu)
{
    auto *groupe = new QGroupBox(titre, parent);
    groupe->setLayout(contenu);
    return groupe;
}

QLabel *EtiquetteLecture(QWidget *parent, const char *nom)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(nom));
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("-188,88")));
    return l;
}

} // namespace

TVuePolaire::TVuePolaire(std::function<bool(Bitmap32 &)> charger, const Separateurs &separateurs, QWidget *parent)
    : QMainWindow(parent)
    , m_charger(std::move(charger))
    , m_separateurs(separateurs)
    , m_carte(new ImageView(this))
{
    setObjectName(QStringLiteral("VuePolaire"));
    setWindowTitle(QStringLiteral("Vue Polaire"));
    m_carte->setObjectName(QStringLiteral("CartePolaire"));
    m_coucheCercle = m_carte->AddLayer();
    auto *centre = new QWidget(this);
    auto *colonne = new QVBoxLayout(centre);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->addWidget(m_carte, 1);
    setCentralWidget(centre);
    CreerPanneau();

    m_affichage = menuBar()->addMenu(QStringLiteral("Affichage"));
    m_affichage->setObjectName(QStringLiteral("AffichagePolaire"));
    m_separateur = m_affichage->addSeparator();
    QAction *mercator = m_affichage->addAction(QStringLiteral("Vue Mercator"));
    mercator->setObjectName(QStringLiteral("VueMercator"));
    connect(mercator, &QAction::triggered, this, &TVuePolaire::VueMercatorClick);
    QAction *copier = menuBar()->addAction(QStringLiteral("Copier l'image"));
    copier->setObjectName(QStringLiteral("CopierImage"));
    connect(copier, &QAction::triggered, this, &TVuePolaire::CopierImageClick);

    connect(m_carte, &ImageView::MouseMoved, this, &TVuePolaire::Lecture);
    m_carte->installEventFilter(this);
}

bool TVuePolaire::eventFilter(QObject *objet, QEvent *event)
{
    if (objet == m_carte && event->type() == QEvent::Resize && m_ajustee)
        AjusterALaVue();
    return QMainWindow::eventFilter(objet, event);
}

void TVuePolaire::CreerPanneau()
{
    auto *panneau = new QHBoxLayout;
    panneau->setContentsMargins(4, 2, 4, 2);

    auto *cercle = new QVBoxLayout;
    m_tailleCercle = new QScrollBar(Qt::Horizontal, this);
    m_tailleCercle->setObjectName(QStringLiteral("TailleCercle"));
    m_tailleCercle->setRange(1, 1);
    m_tailleCercle->setMinimumWidth(200);
    cercle->addWidget(m_tailleCercle);
    panneau->addWidget(Groupe(this, QStringLiteral("Rayon du cercle-repère"), cercle));
    connect(m_tailleCercle, &QScrollBar::valueChanged, this, &TVuePolaire::DessinerCercleRepere);

    auto *pole = CreerChampsPole(this, m_latCentre, m_longCentre);
    auto *ok = new QPushButton(QStringLiteral("OK"), pole);
    ok->setObjectName(QStringLiteral("OKPole"));
    m_champsPole = static_cast<QFormLayout *>(pole->layout());
    m_champsPole->addRow(ok);
    connect(ok, &QPushButton::clicked, this, &TVuePolaire::OKClick);
    panneau->addWidget(pole);

    auto *zoom = new QVBoxLayout;
    m_valeurZoom = new QScrollBar(Qt::Horizontal, this);
    m_valeurZoom->setObjectName(QStringLiteral("ValeurZoom"));
    m_valeurZoom->setRange(10, 100);
    m_valeurZoom->setValue(90);
    m_valeurZoom->setMinimumWidth(200);
    zoom->addWidget(m_valeurZoom);
    panneau->addWidget(Groupe(this, QStringLiteral("Zoom"), zoom));
    connect(m_valeurZoom, &QScrollBar::valueChanged, this, [this](int position) {
        m_ajustee = false;
        m_carte->SetScale(position / 100.0);
    });

    auto *curseur = new QFormLayout;
    m_latCurs = EtiquetteLecture(this, "Latcurs");
    m_longCurs = EtiquetteLecture(this, "LongCurs");
    curseur->addRow(QStringLiteral("Latitude"), m_latCurs);
    curseur->addRow(QStringLiteral("Longitude"), m_longCurs);
    panneau->addWidget(Groupe(this, QStringLiteral("Curseur"), curseur));
    panneau->addStretch(1);

    static_cast<QVBoxLayout *>(centralWidget()->layout())->addLayout(panneau);
}

void TVuePolaire::DefinirPlaques(const ModelePlaques &modele)
{
    if (m_paires)
        return;
    m_paires = new TPairesPlaques(modele, this);
    m_champsPole->insertRow(2, m_paires);
    connect(m_paires, &TPairesPlaques::poleChoisi, this, [this](double latitude, double longitude) {
        m_latCentre->setValue(latitude);
        m_longCentre->setValue(longitude);
    });
}

void TVuePolaire::AjouterCouche(CouchePolaire couche)
{
    Couche c;
    c.action = new QAction(couche.texte, m_affichage);
    c.action->setObjectName(couche.nom);
    c.action->setCheckable(true);
    m_affichage->insertAction(m_separateur, c.action);
    c.indice = m_carte->AddLayer();
    m_carte->Layer(c.indice).visible = false;
    c.definition = std::move(couche);
    const std::size_t i = m_couches.size();
    connect(c.action, &QAction::triggered, this, [this, i] { CoucheClick(i); });
    m_couches.push_back(std::move(c));
}

void TVuePolaire::DefinirPole(int latitude, int longitude)
{
    m_latCentre->setValue(latitude);
    m_longCentre->setValue(longitude);
}

bool TVuePolaire::CalculerVuePolaire()
{
    Bitmap32 source;
    if (!m_charger(source))
        return false;
    m_obliqueCalculee = false;
    m_largeurSource = source.Largeur();
    m_projection = ProjectionPolaire(source.Hauteur(), DegresEntiers(m_latCentre->value()),
                                     DegresEntiers(m_longCentre->value()));
    {
        const QSignalBlocker bloque(m_tailleCercle);
        m_tailleCercle->setMaximum(std::max(m_projection.Hs(), 1));
    }
    plako::CalculerVuePolaire(source, m_projection, m_carte->Bitmap());
    m_vueCalculee = true;
    m_carte->BitmapChanged();
    const QRectF rect(0, 0, m_projection.Largeur(), m_projection.Hs());
    for (int i = 0; i < m_carte->LayerCount(); ++i)
        m_carte->Layer(i).location = rect;
    for (const Couche &c : m_couches)
        if (c.action->isChecked())
            DessinerCouche(c);
    m_carte->LayerChanged(m_coucheCercle);
    return true;
}

void TVuePolaire::AjusterALaVue()
{
    const double echelle = EchelleAjustee(*m_carte);
    m_carte->SetScale(echelle);
    const QSignalBlocker bloque(m_valeurZoom);
    m_valeurZoom->setValue(ArrondiInt(echelle * 100));
    m_ajustee = true;
}

void TVuePolaire::DessinerCercleRepere()
{
    if (!m_vueCalculee)
        return;
    BitmapLayer &couche = m_carte->Layer(m_coucheCercle);
    plako::DessinerCercleRepere(couche.bitmap, m_projection, m_tailleCercle->value(), m_carte->Scale());
    couche.location = QRectF(0, 0, m_projection.Largeur(), m_projection.Hs());
    couche.visible = true;
    m_carte->LayerChanged(m_coucheCercle);
}

void TVuePolaire::DessinerCouche(const Couche &couche)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    BitmapLayer &layer = m_carte->Layer(couche.indice);
    couche.definition.dessiner(layer.bitmap, m_projection);
    layer.location = QRectF(0, 0, m_projection.Largeur(), m_projection.Hs());
    layer.visible = true;
    QApplication::restoreOverrideCursor();
    m_carte->LayerChanged(couche.indice);
}

void TVuePolaire::CoucheClick(std::size_t i)
{
    Couche &couche = m_couches[i];
    // The item has toggled itself already.
    if (!couche.action->isChecked()) {
        m_carte->Layer(couche.indice).visible = false;
        m_carte->LayerChanged(couche.indice);
        return;
    }
    if (couche.definition.preparer && !couche.definition.preparer()) {
        couche.action->setChecked(false);
        return;
    }
    if (m_vueCalculee)
        DessinerCouche(couche);
}

void TVuePolaire::OKClick()
{
    CalculerVuePolaire();
}

void TVuePolaire::Lecture(QMouseEvent *event)
{
    const LecturePolaire l = m_vueCalculee ? LirePolaire(m_projection, m_carte->ControlToPicture(event->position()),
                                                         m_separateurs)
                                           : LecturePolaire{};
    m_latCurs->setText(l.latitude);
    m_longCurs->setText(l.longitude);
}

void TVuePolaire::VueMercatorClick()
{
    if (!m_vueCalculee)
        return;
    if (!m_mercator) {
        m_mercator = new TMercatorOblique(this);
        m_mercator->setWindowFlag(Qt::Window);
    }
    MontrerAgrandie(m_mercator);
    if (!m_obliqueCalculee) {
        m_mercator->Afficher(DeroulerOblique(m_carte->Bitmap(), m_largeurSource));
        m_obliqueCalculee = true;
    }
    m_mercator->raise();
}

void TVuePolaire::CopierImageClick()
{
    const QRect zone = m_carte->viewport()->rect();
    QImage image(zone.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter peintre(&image);
        m_carte->RenderTo(peintre, zone);
    }
    QApplication::clipboard()->setImage(image);
}

} // namespace plako
