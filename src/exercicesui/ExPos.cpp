#include "ExPos.h"

#include "exemplesGPS.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace plako {
namespace {

QFrame *Marqueur(QWidget *parent, const QString &nom, const QColor &couleur)
{
    auto *marque = new QFrame(parent);
    marque->setObjectName(nom);
    marque->setGeometry(0, 0, CoteCarre, CoteCarre);
    marque->setStyleSheet(QStringLiteral("#%1 { border: 3px solid %2; }").arg(nom, couleur.name()));
    marque->setAttribute(Qt::WA_TransparentForMouseEvents);
    marque->hide();
    return marque;
}

} // namespace

TPosvecteur::TPosvecteur(const std::vector<TStationGPS> &exemples, const QImage &planisphere,
                         const Separateurs &seps, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_exemples(exemples)
    , m_seps(seps)
{
    setObjectName(QStringLiteral("Posvecteur"));
    setWindowTitle(QStringLiteral("Exercice : Position des stations GPS"));
    auto *colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);

    auto *haut = new QLabel(QStringLiteral("Choisir le carré dans lequel se trouve la station d'enregistrement GPS.\n"
                                           "Cliquer sur l'emplacement approximatif et valider."));
    haut->setFrameStyle(QFrame::Panel | QFrame::Raised);
    haut->setAlignment(Qt::AlignCenter);
    colonne->addWidget(haut);

    const QSize taille(CoteCarre * CarresParLigne, CoteCarre * LignesCarres);
    m_planis = new QLabel;
    m_planis->setObjectName(QStringLiteral("planis"));
    m_planis->setFixedSize(taille);
    m_planis->setPixmap(QPixmap::fromImage(CarteDesCarres(planisphere)));
    m_planis->installEventFilter(this);
    colonne->addWidget(m_planis);
    m_marque = Marqueur(m_planis, QStringLiteral("Marque"), Qt::red);
    m_bMarque = Marqueur(m_planis, QStringLiteral("B_marque"), QColor(0, 200, 0));

    m_panaide = new QFrame(m_planis);
    m_panaide->setObjectName(QStringLiteral("Panaide"));
    m_panaide->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_panaide->setAutoFillBackground(true);
    auto *aide = new QGridLayout(m_panaide);
    auto *texteAide = new QLabel(QStringLiteral(
        "Les latitudes se lisent verticalement : 0° à l'équateur, jusqu'à 90° N en haut et 90° S en bas.\n"
        "Les longitudes se lisent horizontalement : 0° au méridien de Greenwich, jusqu'à 180° E à droite "
        "et 180° O à gauche.\nChaque carré mesure 20° de côté."));
    texteAide->setWordWrap(true);
    aide->addWidget(texteAide, 0, 0);
    auto *fermer = new QPushButton(QStringLiteral("X"));
    fermer->setObjectName(QStringLiteral("FermerAide"));
    fermer->setFixedWidth(fermer->sizeHint().height());
    aide->addWidget(fermer, 0, 1, Qt::AlignTop);
    connect(fermer, &QPushButton::clicked, m_panaide, &QWidget::hide);
    m_panaide->setGeometry(60, 60, taille.width() - 120, taille.height() - 120);
    m_panaide->hide();

    auto *bas = new QFrame;
    bas->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *grille = new QGridLayout(bas);
    auto etiquette = [&](const QString &nom, const QString &texte, int ligne, int col) {
        auto *l = new QLabel(texte);
        l->setObjectName(nom);
        grille->addWidget(l, ligne, col);
        return l;
    };
    m_codestation = etiquette(QStringLiteral("codestation"), QStringLiteral("Station :"), 0, 0);
    m_dlat = etiquette(QStringLiteral("dlat"), QStringLiteral("Latitude :"), 1, 0);
    m_dlon = etiquette(QStringLiteral("dlon"), QStringLiteral("Longitude :"), 2, 0);
    m_numero = etiquette(QStringLiteral("numero"), QStringLiteral("1"), 0, 1);
    QFont gras = m_numero->font();
    gras.setBold(true);
    gras.setPointSizeF(gras.pointSizeF() * 1.5);
    m_numero->setFont(gras);
    etiquette(QStringLiteral("Valider"), QStringLiteral("Valider la réponse"), 1, 1);
    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("BOK"));
    grille->addWidget(ok, 2, 1);
    auto *boutonAide = new QPushButton(QStringLiteral("Aide"));
    boutonAide->setObjectName(QStringLiteral("BAide"));
    grille->addWidget(boutonAide, 0, 2);
    m_paNote = etiquette(QStringLiteral("PaNote"), QStringLiteral("0/0"), 2, 2);
    m_paNote->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_paNote->setAlignment(Qt::AlignCenter);
    colonne->addWidget(bas);
    connect(ok, &QPushButton::clicked, this, &TPosvecteur::BOKClick);
    connect(boutonAide, &QPushButton::clicked, this, &TPosvecteur::AideClick);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TPosvecteur::Ouvrir()
{
    if (m_etat.fait)
        return;
    m_paNote->setText(QStringLiteral("0/0"));
    NouvelleQuestion();
    show();
    raise();
    activateWindow();
}

void TPosvecteur::NouvelleQuestion()
{
    m_station = TirerExemple(m_exemples.size(), *QRandomGenerator::global());
    const TStationGPS &s = Station();
    m_numero->setText(QString::number(m_etat.question));
    m_codestation->setText(QStringLiteral("Station : ") + s.Code);
    m_dlat->setText(TexteLatitude(s.Latitude, m_seps));
    m_dlon->setText(TexteLongitude(s.Longitude, m_seps));
}

bool TPosvecteur::eventFilter(QObject *objet, QEvent *event)
{
    if (objet == m_planis && event->type() == QEvent::MouseButtonPress) {
        const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (m_planis->rect().contains(p)) {
            m_reponse = CarreDuPixel(p);
            m_marque->move(OrigineCarre(m_reponse));
            m_marque->show();
        }
        return true;
    }
    return QWidget::eventFilter(objet, event);
}

void TPosvecteur::BOKClick()
{
    m_panaide->hide();
    const int juste = CarreDeLaPosition(Station().Latitude, Station().Longitude);
    const bool fin = m_etat.Repondre(m_reponse == juste);
    m_paNote->setText(m_etat.Note());
    if (m_reponse == juste) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Bravo !  Note : ") + m_paNote->text());
    } else {
        m_bMarque->move(OrigineCarre(juste));
        m_bMarque->show();
        QMessageBox::critical(this, windowTitle(),
                              QStringLiteral("Erreur ! (voir la bonne réponse en vert). Note : ") + m_paNote->text());
        m_bMarque->hide();
    }
    if (fin) {
        close();
        return;
    }
    m_reponse = 0;
    m_marque->hide();
    NouvelleQuestion();
}

void TPosvecteur::AideClick()
{
    m_panaide->show();
    m_panaide->raise();
    m_etat.DemanderAide();
}

} // namespace plako
