#include "fixtureCarte.h"

#include "imageView.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QtMath>

QImage FondDeTest(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_ARGB32);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.setPixel(x, y, qRgb(x % 256, x / 256, y % 256));
    return image;
}

QPoint ControleDe(const plako::TCarte &carte, double latitude, double longitude)
{
    const QPoint p = carte.Contexte().geometrie.GeoVersPixel(latitude, longitude);
    const QPointF o = carte.Contexte().vue->Offset();
    const double s = carte.Contexte().vue->Scale();
    return QPoint(qRound(o.x() + (p.x() + 0.25) * s), qRound(o.y() + (p.y() + 0.25) * s));
}

QWidget *VueDe(const plako::TCarte &carte)
{
    return carte.Contexte().vue->viewport();
}

QRgb PixelMontre(const plako::TCarte &carte, int px, int py)
{
    const plako::ImageView *vue = carte.Contexte().vue;
    const QImage ecran = vue->viewport()->grab().toImage();
    const QPointF o = vue->Offset();
    const double s = vue->Scale();
    return ecran.pixel(qFloor(o.x() + (px + 0.5) * s), qFloor(o.y() + (py + 0.5) * s));
}

std::array<QAction *, 4> CommandesSelection(const plako::TCarte &carte)
{
    return {Objet<QAction>(carte, "Copierlapartiedlimiteverslepressepapier1"),
            Objet<QAction>(carte, "Copierlapartiedlimiteverslafeuillededessin1"),
            Objet<QAction>(carte, "lasslectionfondenNB1"), Objet<QAction>(carte, "lasslectionencouleurs1")};
}

void Survoler(plako::TCarte &carte, double latitude, double longitude)
{
    const QPoint p = ControleDe(carte, latitude, longitude);
    QTest::mouseMove(VueDe(carte), p + QPoint(3, 3));
    QTest::mouseMove(VueDe(carte), p);
}

DossierCarte::DossierCarte()
{
    QDir::setCurrent(m_dossier.path());
    FondDeTest(360, 180).save(Chemin(QStringLiteral("fond.png")));

    // Every cell 0 but two: -5 m at the first cell read (90 N, 180 W), 7 m at (0, 0).
    QByteArray octets(2161 * 1081 * 2, 0);
    octets[0] = char(0xFB);
    octets[1] = char(0xFF);
    octets[(qsizetype(540) * 2161 + 1080) * 2] = 7;
    QFile grille(Chemin(QStringLiteral("etopo10.bil")));
    if (grille.open(QIODevice::WriteOnly))
        grille.write(octets);

    QFile config(Chemin(QStringLiteral("config.pks")));
    if (config.open(QIODevice::WriteOnly))
        config.write("fond.png\r\nnb.png\r\nfond.png\r\nnb.png\r\ntable2.txt\r\ns.fse\r\n"
                     "volcans.fvo\r\netopo10.bil\r\nPop9515.tdp\r\n");
}

QString DossierCarte::Chemin(const QString &nom) const
{
    return m_dossier.filePath(nom);
}

std::unique_ptr<plako::TCarte> DossierCarte::Demarrer() const
{
    auto carte = std::make_unique<plako::TCarte>();
    carte->resize(800, 600);
    carte->show();
    if (!QTest::qWaitForWindowExposed(carte.get()) || !carte->FormCreate())
        return nullptr;
    return carte;
}

void TestCarteDemarree::init()
{
    m_dossier = std::make_unique<DossierCarte>();
    m_carte = m_dossier->Demarrer();
    QVERIFY(m_carte);
}

void TestCarteDemarree::cleanup()
{
    m_carte.reset();
    m_dossier.reset();
}
