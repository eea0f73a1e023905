// Repaint cost of the image view with a map and its nine layers, against drawing the background
// alone at the same scale; cost of a small layer change, of a rubber band moving, of a longitude
// shift step, and of rolling a 7200 x 3600 bitmap. Arguments: the map's width where it varies
// (3600 or 7200 pixels), then the scale, fitted to the 1600 x 900 view (0) or enlarged 1.5 times (1).
//
// The background is planisphere<width>.jpg from the data folder ($PLAKO_DATA, else data/ in the
// source tree, which ./run.sh builds) when present, else a gradient, enough for timing. The
// earthquake layer plots the USGS M5+ catalogue and the trace layer the PB2002 plate boundaries
// from ../shared/realdata when present; the overlay layers (age, population, flooding, GPS fading)
// get translucent fills standing in for their pictures: only their cost matters here.
#include "arrondi.h"
#include "bitmap32.h"
#include "geometrieCarte.h"
#include "imageView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QScrollBar>
#include <QTextStream>

#include <map>
#include <memory>

using namespace plako;

namespace {

const QSize Vue(1600, 900);
const double EchelleZoom = 1.5;

QString Chemin(const char *relatif)
{
    return QStringLiteral(PLAKO_SOURCE_DIR "/") + QString::fromUtf8(relatif);
}

QString DossierDonnees()
{
    const QByteArray env = qgetenv("PLAKO_DATA");
    return env.isEmpty() ? Chemin("data") : QString::fromLocal8Bit(env);
}

Bitmap32 Fond(int w, int h, bool &planisphere)
{
    Bitmap32 b;
    planisphere = b.Charger(DossierDonnees() + QStringLiteral("/planisphere%1.jpg").arg(w)) && b.Largeur() == w
        && b.Hauteur() == h;
    if (planisphere)
        return b;
    b.Redimensionner(w, h);
    for (int y = 0; y < h; ++y) {
        TColor32 *l = b.Ligne(y);
        for (int x = 0; x < w; ++x)
            l[x] = Argb(255, x * 255 / w, y * 255 / h, (x + y) % 256);
    }
    return b;
}

// Earthquake positions from a USGS CSV export (time,latitude,longitude,...).
std::vector<PointGeo> Seismes()
{
    std::vector<PointGeo> p;
    QFile f(Chemin("../shared/realdata/earthquakes/usgs_comcat_M5plus_2013-2023.csv"));
    if (f.open(QIODevice::ReadOnly)) {
        f.readLine();
        while (!f.atEnd()) {
            const QList<QByteArray> champs = f.readLine().split(',');
            if (champs.size() > 2)
                p.push_back({champs[1].toDouble(), champs[2].toDouble()});
        }
    }
    if (p.empty())   // no catalogue: a regular lattice of as many points
        for (int i = 0; i < 18000; ++i)
            p.push_back({(i % 150) * 1.2 - 89.0, (i / 150) * 3.0 - 179.0});
    return p;
}

// Plate boundary polylines (PB2002 ".dig": "lon,lat" lines, segments ended by "***").
std::vector<std::vector<PointGeo>> Frontieres()
{
    std::vector<std::vector<PointGeo>> lignes(1);
    QFile f(Chemin("../shared/realdata/plates/PB2002_boundaries.dig.txt"));
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!f.atEnd()) {
            const QByteArray l = f.readLine().trimmed();
            if (l.startsWith("***")) {
                lignes.emplace_back();
                continue;
            }
            const QList<QByteArray> c = l.split(',');
            bool ok1 = false, ok2 = false;
            const double lon = c.value(0).toDouble(&ok1), lat = c.value(1).toDouble(&ok2);
            if (c.size() == 2 && ok1 && ok2)
                lignes.back().push_back({lat, lon});
        }
    }
    if (lignes.size() < 2)   // no file: parallels every 10 degrees
        for (int lat = -80; lat <= 80; lat += 10) {
            lignes.emplace_back();
            for (int lon = -180; lon <= 180; lon += 5)
                lignes.back().push_back({double(lat), double(lon)});
        }
    return lignes;
}

QImage &Cible()
{
    static QImage i(Vue, QImage::Format_RGB32);
    return i;
}

void Repeindre(ImageView &v)
{
    QPainter p(&Cible());
    v.RenderTo(p, QRect(QPoint(0, 0), Vue));
}

struct Carte {
    std::unique_ptr<ImageView> vue;
    GeometrieCarte geo;
    int W;
    int H;
    bool planisphere = false;   // else the gradient

    Carte(bool avecCouches, int largeur)
        : W(largeur)
        , H(largeur / 2)
    {
        // Places below are given for a 7200-pixel map.
        auto X = [&](int v) { return v * W / 7200; };
        auto R = [&](int x, int y, int w, int h) { return QRect(X(x), X(y), X(w), X(h)); };
        vue = std::make_unique<ImageView>();
        vue->setFrameShape(QFrame::NoFrame);
        vue->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        vue->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        vue->resize(Vue);
        vue->show();
        QApplication::processEvents();
        vue->Bitmap() = Fond(W, H, planisphere);
        vue->BitmapChanged();
        geo.DefinirTaille(W, H);
        if (!avecCouches)
            return;
        for (int i = 0; i < 9; ++i) {
            BitmapLayer &c = vue->Layer(vue->AddLayer());
            c.bitmap.Redimensionner(W, H);
            c.location = QRectF(0, 0, W, H);
        }
        // Age, population, flooding: translucent pictures over parts of the map.
        vue->Layer(0).bitmap.RemplirRect(R(0, 600, 7200, 2400), 0x604080C0);
        vue->Layer(1).bitmap.RemplirRect(R(1000, 400, 3000, 1500), 0x80FF8000);
        vue->Layer(2).bitmap.RemplirRect(R(4000, 1000, 2000, 800), 0xA00000FF);
        // GPS: fading fill and station points.
        vue->Layer(3).bitmap.Effacer(0x40FFFFFF);
        for (int i = 0; i < 2000; ++i)
            TracerPoint(vue->Layer(3).bitmap, (i * 7919) % W, (i * 104729) % H, true, 0xFFFF0000);
        for (const PointGeo &p : Seismes()) {
            const QPoint q = geo.GeoVersPixel(p.latitude, p.longitude);
            TracerPoint(vue->Layer(4).bitmap, q.x(), q.y(), true, 0xFFFFA000);
        }
        for (int i = 0; i < 1300; ++i)
            TracerPoint(vue->Layer(5).bitmap, (i * 3571) % W, (i * 7013) % H, true, 0xFFC00000);
        {
            QPainter p(&vue->Layer(6).bitmap.Image());
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(255, 255, 255), 1));
            for (const auto &ligne : Frontieres())
                for (std::size_t i = 1; i < ligne.size(); ++i) {
                    const QPoint a = geo.GeoVersPixel(ligne[i - 1].latitude, ligne[i - 1].longitude);
                    const QPoint b = geo.GeoVersPixel(ligne[i].latitude, ligne[i].longitude);
                    if (std::abs(a.x() - b.x()) < W / 2)
                        p.drawLine(a, b);
                }
        }
        vue->Layer(7).bitmap.RemplirRect(R(100, 100, 300, 120), 0xC0FFFFFF);
        // Rubber band: a long line across the map on the volatile top layer.
        vue->Layer(8).volatil = true;
        {
            QPainter p(&vue->Layer(8).bitmap.Image());
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(0, 0, 0), 1));
            p.drawLine(QPoint(X(1500), X(800)), QPoint(X(5200), X(2600)));
        }
        for (int i = 0; i < 9; ++i)
            vue->LayerChanged(i);
    }

    // Scale 0 fitted, 1 enlarged; scrolled to the middle, not rolled.
    void Regler(int echelle)
    {
        vue->SetRoll(0);
        vue->SetScale(echelle == 0 ? 1600.0 / W - 0.01 : EchelleZoom);
        vue->horizontalScrollBar()->setValue(vue->horizontalScrollBar()->maximum() / 2);
        vue->verticalScrollBar()->setValue(vue->verticalScrollBar()->maximum() / 2);
        Repeindre(*vue);   // caches filled before timing
    }
};

// Built on first use (one per width), destroyed by main before the application object.
std::map<int, std::unique_ptr<Carte>> g_completes;
std::unique_ptr<Carte> g_fond;

void Etiqueter(benchmark::State &s, const Carte &c)
{
    s.SetLabel(c.planisphere ? "planisphere" : "gradient");
}

// The map of the benchmark's width with its nine layers, set to the benchmark's scale.
Carte &CarteComplete(benchmark::State &s)
{
    const int largeur = static_cast<int>(s.range(0));
    auto &c = g_completes[largeur];
    if (!c)
        c = std::make_unique<Carte>(true, largeur);
    c->Regler(static_cast<int>(s.range(1)));
    Etiqueter(s, *c);
    return *c;
}

// The 7200-pixel background alone, set to the benchmark's scale.
Carte &CarteFond(benchmark::State &s)
{
    if (!g_fond)
        g_fond = std::make_unique<Carte>(false, 7200);
    g_fond->Regler(static_cast<int>(s.range(0)));
    Etiqueter(s, *g_fond);
    return *g_fond;
}

// Qt's raster engine spreads some image work over a thread pool: times are wall-clock, and the
// CPU column counts every thread of the process (steadier on a busy machine).

// Reference: QPainter drawing the picture (already in the display format) at the view's scale and
// position, bilinear (arg 1 = 1) or nearest (arg 1 = 0).
void BM_FondSeulQPainter(benchmark::State &s)
{
    Carte &c = CarteFond(s);
    static const QImage fond = c.vue->Bitmap().Image().convertToFormat(QImage::Format_RGB32);
    const QPointF o = c.vue->Offset();
    for (auto _ : s) {
        QPainter p(&Cible());
        p.setRenderHint(QPainter::SmoothPixmapTransform, s.range(1) != 0);
        p.translate(o);
        p.scale(c.vue->Scale(), c.vue->Scale());
        const QRectF visible = p.transform().inverted().mapRect(QRectF(QPointF(0, 0), Vue)) & QRectF(fond.rect());
        p.drawImage(visible, fond, visible);
        benchmark::DoNotOptimize(Cible().bits());
    }
}
BENCHMARK(BM_FondSeulQPainter)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_VueFondSeul(benchmark::State &s)
{
    Carte &c = CarteFond(s);
    for (auto _ : s)
        Repeindre(*c.vue);
}
BENCHMARK(BM_VueFondSeul)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// One repaint of the viewport, the reference for the shift step below.
void BM_VueNeufCouches(benchmark::State &s)
{
    Carte &c = CarteComplete(s);
    for (auto _ : s)
        Repeindre(*c.vue);
}
BENCHMARK(BM_VueNeufCouches)->ArgsProduct({{3600, 7200}, {0, 1}})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// A longitude shift step of 5 degrees: the view's roll and the repaint it causes. Enlarged, each
// step shows stored columns that may not have been composed yet; they are composed then.
void BM_Decalage(benchmark::State &s)
{
    Carte &c = CarteComplete(s);
    const int pas = ArrondiInt(5 / 360.0 * c.W);
    for (auto _ : s) {
        c.vue->SetRoll(c.vue->Roll() + pas);
        Repeindre(*c.vue);
    }
}
BENCHMARK(BM_Decalage)->ArgsProduct({{3600, 7200}, {0, 1}})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// An earthquake layer change of 20 x 20 pixels, then a repaint of the whole viewport.
void BM_ChangementPetiteZone(benchmark::State &s)
{
    Carte &c = CarteComplete(s);
    const QPoint centre = c.vue->ControlToPicture(QPointF(800, 450));
    const QRect zone(centre - QPoint(10, 10), QSize(20, 20));
    TColor32 couleur = 0xFF00FF00;
    for (auto _ : s) {
        c.vue->Layer(4).bitmap.RemplirRect(zone, couleur ^= 0x00FFFF00);
        c.vue->LayerChanged(4, zone);
        Repeindre(*c.vue);
    }
}
BENCHMARK(BM_ChangementPetiteZone)->ArgsProduct({{7200}, {0, 1}})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// A rubber-band move: the old line's box erased, a new line drawn, the union reported, repaint.
void BM_ElastiqueDeplace(benchmark::State &s)
{
    Carte &c = CarteComplete(s);
    Bitmap32 &b = c.vue->Layer(8).bitmap;
    QRect ancien(QPoint(1500, 800), QPoint(5200, 2600));
    int n = 0;
    for (auto _ : s) {
        const QPoint fin(4000 + (n % 50) * 20, 2000 + (n % 30) * 10);
        ++n;
        const QRect nouveau = QRect(QPoint(2000, 1000), fin).normalized().adjusted(-2, -2, 2, 2);
        b.RemplirRect(ancien, BlancTransparent);
        {
            QPainter p(&b.Image());
            p.setRenderHint(QPainter::Antialiasing);
            p.drawLine(QPoint(2000, 1000), fin);
        }
        c.vue->LayerChanged(8, ancien | nouveau);
        ancien = nouveau;
        Repeindre(*c.vue);
    }
}
BENCHMARK(BM_ElastiqueDeplace)->ArgsProduct({{7200}, {0, 1}})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// Rolling the stored pixels of one 7200 x 3600 bitmap: what a shift step costs per bitmap when it
// is not left to the view.
void BM_Rouler(benchmark::State &s)
{
    constexpr int W = 7200;
    constexpr int H = 3600;
    Bitmap32 b(W, H, 0xFF336699);
    int dx = static_cast<int>(s.range(0));
    for (auto _ : s) {
        b.Rouler(dx);
        benchmark::DoNotOptimize(b.Ligne(0));
    }
    s.SetBytesProcessed(static_cast<int64_t>(s.iterations()) * W * H * 4);
}
BENCHMARK(BM_Rouler)->Arg(100)->Arg(-3600)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_completes.clear();
    g_fond.reset();
    return 0;
}
