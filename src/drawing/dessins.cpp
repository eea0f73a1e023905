#include "dessins.h"

#include "arrondi.h"
#include "primitives.h"
#include "remplissage.h"
#include "texteBalise.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace plako {

namespace {

const double Pi = std::acos(-1.0);

// Mapped coordinates that the primitives would refuse make the object fail.
int VersPixel(double v)
{
    const double r = std::nearbyint(v);
    if (!DansLimites(r))
        throw std::range_error("coordonnée hors limites");
    return static_cast<int>(r);
}

QPainterPath Chemin(const TPolygone32 &polygone)
{
    QPainterPath chemin;
    for (const auto &contour : polygone.Contours) {
        if (contour.empty())
            continue;
        chemin.moveTo(DepuisFixe(contour.front().X), DepuisFixe(contour.front().Y));
        for (std::size_t i = 1; i < contour.size(); ++i)
            chemin.lineTo(DepuisFixe(contour[i].X), DepuisFixe(contour[i].Y));
        if (polygone.Ferme)
            chemin.closeSubpath();
    }
    chemin.setFillRule(polygone.ReglePairImpair ? Qt::OddEvenFill : Qt::WindingFill);
    return chemin;
}

// The outline of chemin grown by w on each side together with its one-pixel rim, i.e. a stroke
// 2w + 1 pixels wide.
QPainterPath TraitGrossi(const QPainterPath &chemin, int w, Qt::PenJoinStyle jointure, Qt::PenCapStyle bout)
{
    QPainterPathStroker trait;
    trait.setWidth(2 * w + 1);
    trait.setJoinStyle(jointure);
    trait.setCapStyle(bout);
    QPainterPath forme = trait.createStroke(chemin);
    forme.setFillRule(Qt::WindingFill);
    return forme;
}

// The box painted around a grown stroke.
QRectF ZoneGrossie(const QPainterPath &chemin, int w)
{
    return chemin.boundingRect().adjusted(-w - 3, -w - 3, w + 3, w + 3);
}

void PeindreContourGrossi(Bitmap32 &cible, const QPainterPath &chemin, int w, TColor32 c, bool antialiase,
                          Qt::PenJoinStyle jointure, Qt::PenCapStyle bout)
{
    const QPainterPath forme = TraitGrossi(chemin, w, jointure, bout);
    PeindreMasque(cible, ZoneGrossie(chemin, w), c, antialiase, [&](QPainter &peintre) {
        peintre.setPen(Qt::NoPen);
        peintre.drawPath(forme);
    });
}

// The coverage of an arrow head drawn with its tip on a pixel, in the coordinates of the tip: the
// two arms ending at p and q grown by w as PeindreContourGrossi grows them (mitred, square ends),
// and the place of the mask's top-left pixel. Arms end on whole pixels within 2w + 7 of the tip,
// so heads take few shapes: each is painted once (a thread keeps its own) and blended wherever
// it is drawn, which spares a layer of thousands of arrows as many paintings.
struct MasqueTete {
    QImage couverture;
    QPoint coin;
};

const MasqueTete &MasqueDeTete(int w, QPoint p, QPoint q)
{
    thread_local std::map<std::array<int, 5>, MasqueTete> masques;
    const std::array<int, 5> cle{w, p.x(), p.y(), q.x(), q.y()};
    if (const auto trouve = masques.find(cle); trouve != masques.end())
        return trouve->second;
    if (masques.size() >= 1024)   // a bound on the memory kept; no more than a few hundred are used
        masques.clear();
    QPainterPath bras;
    bras.moveTo(p);
    bras.lineTo(0, 0);
    bras.lineTo(q);
    const QPainterPath forme = TraitGrossi(bras, w, Qt::MiterJoin, Qt::SquareCap);
    const QRect rect = ZoneGrossie(bras, w).toAlignedRect().adjusted(-1, -1, 1, 1);
    MasqueTete masque{PeindreCouverture(rect, true,
                                        [&](QPainter &peintre) {
                                            peintre.setPen(Qt::NoPen);
                                            peintre.drawPath(forme);
                                        }),
                      rect.topLeft()};
    return masques.emplace(cle, std::move(masque)).first->second;
}

} // namespace

std::int32_t VersFixe(double v)
{
    const double r = std::nearbyint(v * 65536.0);
    if (!std::isfinite(r) || std::abs(r) > 2147483647.0)
        throw std::range_error("coordonnée hors limites");
    return static_cast<std::int32_t>(r);
}

bool TPolygone32::Vide() const
{
    return std::all_of(Contours.begin(), Contours.end(), [](const auto &c) { return c.empty(); });
}

void TPolygone32::Ajouter(TPointFixe p)
{
    if (Contours.empty())
        Contours.emplace_back();
    Contours.back().push_back(p);
}

TDessin::TDessin()
    : PastilleBout(TaillePastille, TaillePastille, BlancTransparent)
{
}

void TDessin::CopierDessin(const TDessin *source)
{
    if (!source)
        return;
    GenreDessin = source->GenreDessin;
    CouleurDessin = source->CouleurDessin;
    CouleurFondTexte = source->CouleurFondTexte;
    AlignementTexte = source->AlignementTexte;
    Fleche = source->Fleche;
    StyleTrait = source->StyleTrait;
    Remplissage = source->Remplissage;
    NomFonte = source->NomFonte;
    TailleFonte = source->TailleFonte;
    StyleFonte = source->StyleFonte;
    LignesTexte = source->LignesTexte;
    Epaisseur = source->Epaisseur;
    X1 = source->X1;
    Y1 = source->Y1;
    X2 = source->X2;
    Y2 = source->Y2;
    X3 = source->X3;
    Y3 = source->Y3;
    Rayon = source->Rayon;
    TraceLibre = source->TraceLibre;
}

bool TDessin::Dessiner(Bitmap32 &cible, int origineX, int origineY, double echelle)
{
    if (!EpaisseurValide(Epaisseur))
        return false;
    try {
        const auto px = [&](float v) { return VersPixel(v * echelle + origineX); };
        const auto py = [&](float v) { return VersPixel(v * echelle + origineY); };
        const int w = Epaisseur;
        const TColor32 c = CouleurDessin;
        const bool tirets = StyleTrait == 1;
        switch (GenreDessin) {
        case DessinMainLevee: {
            TPolygone32 trace;
            trace.Ferme = TraceLibre.Ferme;
            trace.Antialiase = TraceLibre.Antialiase;
            trace.ReglePairImpair = TraceLibre.ReglePairImpair;
            for (const auto &contour : TraceLibre.Contours) {
                trace.NouveauContour();
                for (const TPointFixe p : contour)
                    trace.Ajouter({VersFixe(DepuisFixe(p.X) * echelle + origineX),
                                   VersFixe(DepuisFixe(p.Y) * echelle + origineY)});
            }
            TracerMainLevee(cible, trace, px(X1), py(Y1), px(X2), py(Y2), w, c, PastilleBout);
            break;
        }
        case DessinLigne:
            TracerLigne(cible, px(X1), py(Y1), px(X2), py(Y2), w, c, tirets, Fleche);
            break;
        case DessinRectangle:
            TracerRectangle(cible, px(X1), py(Y1), px(X2), py(Y2), w, c, tirets, Remplissage);
            break;
        case DessinCercle:
            TracerCercle(cible, px(X3), py(Y3), VersPixel(Rayon * echelle), w, c, tirets, Remplissage);
            break;
        case DessinTexte: {
            if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
                return false;   // fonts need the GUI application
            const int x = px(X3);
            const int y = py(Y3);
            const double points = std::nearbyint(TailleFonte * echelle);
            if (!std::isfinite(points) || std::abs(points) > 10000.0)
                throw std::range_error("taille de police hors limites");
            if (points == 0.0)
                break;   // too small to show
            TFonte fonte;
            fonte.Nom = NomFonte;
            fonte.Taille = points;
            fonte.Style = StyleFonte;
            fonte.Couleur = c;
            DessinerTexteBalise(false, x, y, cible, LignesTexte, c, 0, AlignementTexte, fonte);
            break;
        }
        default:
            break;   // kind 4 draws nothing
        }
        return true;
    } catch (...) {
        return false;
    }
}

void TracerMainLevee(Bitmap32 &cible, const TPolygone32 &trace, int x1, int y1, int x2, int y2, int w,
                     TColor32 c, Bitmap32 &tuile)
{
    if (!DansLimites(x1, y1, x2, y2) || !EpaisseurValide(w))
        return;
    const QPainterPath chemin = Chemin(trace);
    if (w == 0) {
        const QRectF zone = chemin.boundingRect().adjusted(-3, -3, 3, 3);
        PeindreMasque(cible, zone, c, trace.Antialiase, [&](QPainter &peintre) {
            QPen stylo(Qt::white, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            peintre.setPen(stylo);
            peintre.setBrush(Qt::NoBrush);
            peintre.drawPath(chemin);
        });
        return;
    }
    if (!chemin.isEmpty())
        PeindreContourGrossi(cible, chemin, w, c, trace.Antialiase, Qt::RoundJoin, Qt::RoundCap);
    // Round caps: the disc tile centred on both end points.
    DessinerPastille(tuile, w, c);
    Incruster(cible, tuile, x1 - CentrePastille, y1 - CentrePastille);
    Incruster(cible, tuile, x2 - CentrePastille, y2 - CentrePastille);
}

TBrasFleche BrasFleche(int x1, int y1, int x2, int y2, int w, bool premierPoint)
{
    const double a = 2.0 * w + 7.0;
    double theta;
    if (x1 == x2)
        theta = y1 < y2 ? Pi / 2 : -Pi / 2;
    else
        theta = std::atan(static_cast<double>(y2 - y1) / (x2 - x1));
    double beta = Pi / 4;
    if (x2 < x1)
        beta = Pi - beta;
    if (premierPoint)
        beta = Pi - beta;
    const int xp = premierPoint ? x1 : x2;
    const int yp = premierPoint ? y1 : y2;
    return {xp + ArrondiInt(a * std::cos(theta + Pi - beta)), yp + ArrondiInt(a * std::sin(theta + Pi - beta)),
            xp + ArrondiInt(a * std::cos(theta + Pi + beta)), yp + ArrondiInt(a * std::sin(theta + Pi + beta))};
}

void TracerLigne(Bitmap32 &cible, int x1, int y1, int x2, int y2, int w, TColor32 c, bool tirets, int fleche)
{
    if ((x1 == x2 && y1 == y2) || !DansLimites(x1, y1, x2, y2) || !EpaisseurValide(w))
        return;
    const double pas = tirets ? 0.5 / (w + 1) : 0.0;
    const double dxl = x2 - x1;
    const double dyl = y2 - y1;
    const double l = std::sqrt(dxl * dxl + dyl * dyl);
    // 4w + 1 parallel lines half a pixel apart, each with its own pattern start.
    for (int k = -2 * w; k <= 2 * w; ++k) {
        const double dx = dyl / l * k / 2.0;
        const double dy = -dxl / l * k / 2.0;
        LigneAA(cible, x1 + dx, y1 + dy, x2 + dx, y2 + dy, c, true, pas);
    }
    if (fleche == 0)
        return;
    const auto tete = [&](bool premier) {
        const TBrasFleche b = BrasFleche(x1, y1, x2, y2, w, premier);
        const QPoint pointe = premier ? QPoint(x1, y1) : QPoint(x2, y2);
        const MasqueTete &masque = MasqueDeTete(w, QPoint(b.Px, b.Py) - pointe, QPoint(b.Qx, b.Qy) - pointe);
        MelangerCouverture(cible, masque.couverture, pointe + masque.coin, c);
    };
    tete(false);
    if (fleche == 2)
        tete(true);
}

void TracerRectangle(Bitmap32 &cible, int x1, int y1, int x2, int y2, int w, TColor32 c, bool tirets,
                     int remplissage)
{
    if (!DansLimites(x1, y1, x2, y2) || !EpaisseurValide(w))
        return;
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    const int periode = 4 * (w + 1);
    const int demi = 2 * (w + 1);
    const TColor32 trou = CouleurTrou(c);
    const int largeur = cible.Largeur();
    const int hauteur = cible.Hauteur();
    const TPixels pixels(cible);
    // Dashed runs: plain writes, dash pattern anchored on the absolute coordinate along the run.
    const auto runH = [&](int xa, int xb, int y) {
        if (y < 0 || y >= hauteur)
            return;
        if (xa > xb)
            std::swap(xa, xb);
        for (int x = std::max(xa, 0); x <= std::min(xb, largeur - 1); ++x)
            pixels(x, y) = x % periode < demi ? c : trou;
    };
    const auto runV = [&](int x, int ya, int yb) {
        if (x < 0 || x >= largeur)
            return;
        if (ya > yb)
            std::swap(ya, yb);
        for (int y = std::max(ya, 0); y <= std::min(yb, hauteur - 1); ++y)
            pixels(x, y) = y % periode < demi ? c : trou;
    };
    for (int h = -w; h <= w; ++h) {
        if (tirets) {
            runH(x1 - h, x2 + h, y1 - h);
            runH(x1 - h, x2 + h, y2 + h);
            runV(x1 - h, y1 - h, y2 + h);
            runV(x2 + h, y1 - h, y2 + h);
        } else {
            RunHorizontal(cible, x1 - h, x2 + h, y1 - h, c);
            RunHorizontal(cible, x1 - h, x2 + h, y2 + h, c);
            RunVertical(cible, x1 - h, y1 - h, y2 + h, c);
            RunVertical(cible, x2 + h, y1 - h, y2 + h, c);
        }
    }
    if (remplissage != 0 && 2 * w + 1 < y2 - y1 && 2 * w + 1 < x2 - x1) {
        // Seeded at the top-left pixel of the inside, or at the first one inside the bitmap when
        // that corner lies outside it.
        const int sx = std::max(x1 + w + 1, 0);
        const int sy = std::max(y1 + w + 1, 0);
        if (sx <= std::min(x2 - w - 1, largeur - 1) && sy <= std::min(y2 - w - 1, hauteur - 1))
            RemplirZone(sx, sy, c, cible, cible, PlagePixelsVides, remplissage);
    }
}

void TracerCercle(Bitmap32 &cible, int cx, int cy, int r, int w, TColor32 c, bool tirets, int remplissage)
{
    if (!DansLimites(cx, cy, r) || !EpaisseurValide(w))
        return;
    const long long n = 7LL * (static_cast<long long>(r) + w);
    const long long u = 4LL * (w + 1);
    const TColor32 trou = CouleurTrou(c);
    const int largeur = cible.Largeur();
    const int hauteur = cible.Hauteur();
    // The ring spans the radii r - w to r + w; skip it when it misses the bitmap altogether.
    const double exterieur = static_cast<double>(r) + w + 2;
    const double coinLoin = std::max({std::hypot(cx, cy), std::hypot(cx - largeur, cy),
                                      std::hypot(cx, cy - hauteur), std::hypot(cx - largeur, cy - hauteur)});
    const bool anneauVisible = cx + exterieur >= 0 && cx - exterieur < largeur && cy + exterieur >= 0
        && cy - exterieur < hauteur && coinLoin + 2 >= static_cast<double>(r) - w;
    const TPixels pixels(cible);
    // Position of step k on the ring of radius rayon: plain write of the gap colour, or blended
    // write of the colour.
    const auto point = [&](double rayon, double co, double si, bool dansTrou) {
        const long long x = cx + Arrondi(rayon * co);
        const long long y = cy + Arrondi(rayon * si);
        if (dansTrou)
            pixels.Ecrire(x, y, trou);
        else
            pixels.Melanger(x, y, c);
    };
    if (anneauVisible && n > 0) {
        const auto dansTrou = [&](long long k) { return tirets && k % u >= u / 2; };
        // Cosine and sine of the n step angles, computed once per circle. The buffer belongs to
        // this circle: one huge circle (n up to 7 million) must not keep its memory afterwards.
        std::vector<std::pair<double, double>> angles(static_cast<std::size_t>(n));
        for (long long k = 0; k < n; ++k) {
            const double a = 2.0 * Pi * static_cast<double>(k) / static_cast<double>(n);
            angles[static_cast<std::size_t>(k)] = {std::cos(a), std::sin(a)};
        }
        if (w == 0) {
            for (long long k = 0; k < n; ++k) {
                const auto [co, si] = angles[static_cast<std::size_t>(k)];
                point(r, co, si, dansTrou(k));
            }
        } else {
            for (int j = 0; j < 2 * w; ++j) {
                const double t = j / 2.0;
                for (long long k = 0; k < n; ++k) {
                    const auto [co, si] = angles[static_cast<std::size_t>(k)];
                    point(r + t, co, si, dansTrou(k));
                    point(r - t, co, si, dansTrou(k));
                }
            }
            for (long long k = 0; k < n; ++k) {
                const auto [co, si] = angles[static_cast<std::size_t>(k)];
                const double xe = cx + (r + w) * co, ye = cy + (r + w) * si;
                const double xi = cx + (r - w) * co, yi = cy + (r - w) * si;
                if (dansTrou(k)) {
                    pixels.Ecrire(Arrondi(xe), Arrondi(ye), trou);
                    pixels.Ecrire(Arrondi(xi), Arrondi(yi), trou);
                } else {
                    PointAA(pixels, xe, ye, c);
                    PointAA(pixels, xi, yi, c);
                }
            }
        }
    }
    if (w < r && remplissage != 0 && largeur > 0 && hauteur > 0) {
        // Seeded at the centre, or, when the centre lies outside the bitmap, at the bitmap pixel
        // nearest to it provided that pixel is inside the ring.
        const int sx = std::clamp(cx, 0, largeur - 1);
        const int sy = std::clamp(cy, 0, hauteur - 1);
        if ((sx == cx && sy == cy) || std::hypot(sx - cx, sy - cy) < static_cast<double>(r) - w - 1)
            RemplirZone(sx, sy, c, cible, cible, PlagePixelsVides, remplissage);
    }
}

} // namespace plako
