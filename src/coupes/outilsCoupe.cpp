#include "outilsCoupe.h"

#include "arrondi.h"
#include "dessinCoupe.h"
#include "texteBalise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plako {

namespace {

bool CoupeMiseEnPage(const TBitmapSIG &d)
{
    return d.Genre == DocumentCoupe && d.Echelle > 0.0 && std::isfinite(d.Echelle) && d.Exageration != 0;
}

QString Entier(double v)
{
    return QString::number(Arrondi(v));
}

} // namespace

QString ValeursLectureCoupe(const TBitmapSIG &d, QPoint point)
{
    if (!CoupeMiseEnPage(d))
        return {};
    const double x = point.x();
    const double y = point.y();
    QString texte = QStringLiteral(" : X :") + Entier((x - d.MargeGauche) / d.Echelle) + QStringLiteral(" km");
    const double a = (d.YNiveauMer - y) / (d.Echelle * ExagerationRelief(d) / 1000.0);
    if (d.ReliefAuDessus ? y < d.BasRelief : (a > -11000 && a < 9000))
        texte += QStringLiteral("  - altitude : ") + Entier(a) + QStringLiteral(" m");
    const double p = (y - d.YProfondeurZero) / d.Echelle;
    if (p >= 0)
        texte += QStringLiteral("  - profondeur : ") + Entier(p) + QStringLiteral(" km");
    return texte;
}

QString TexteLectureCoupe(const TBitmapSIG &d, QPoint point)
{
    return d.Titre + ValeursLectureCoupe(d, point);
}

QString TextePenteCoupe(const TBitmapSIG &d, QPoint p0, QPoint p)
{
    if (!CoupeMiseEnPage(d))
        return {};
    const double dx = p.x() - p0.x();
    const double dy = p.y() - p0.y();
    if (p0.y() > d.BasRelief && p.y() > d.BasRelief) {
        const double angle = dx == 0 ? 90.0 : std::fabs(std::atan(dy / dx)) * 180 / std::numbers::pi;
        return QStringLiteral("Pendage : ") + Entier(angle) + QStringLiteral(" ° ; Distance : ")
            + Entier(std::hypot(dx, dy) / d.Echelle) + QStringLiteral(" km");
    }
    if (p0.y() < d.BasRelief && p.y() < d.BasRelief)
        return QStringLiteral("Dénivelé : ") + Entier(-dy / d.Echelle * 1000 / d.Exageration)
            + QStringLiteral(" m ; Distance horizontale: ") + Entier(dx / d.Echelle) + QStringLiteral(" km");
    return {};
}

std::optional<TColorationCroute> ColorationDepuisGlisse(const TBitmapSIG &d, QPoint p0, QPoint p, TColor32 couleur,
                                                        int motif)
{
    if (!CoupeMiseEnPage(d) || d.PointsProfil.empty() || p0.y() >= d.BasRelief || p.x() == p0.x())
        return std::nullopt;
    const double longueur = d.PointsProfil.back().Distance;
    const double xa = (p0.x() - d.MargeGauche) / d.Echelle;
    const double xb = (p.x() - d.MargeGauche) / d.Echelle;
    TColorationCroute c;
    c.Couleur = couleur;
    c.Motif = std::uint8_t(motif <= 0 ? 1 : motif);
    c.X1 = DistanceSurGrille(std::max(0.0, std::min(xa, xb)));
    c.X2 = DistanceSurGrille(std::max(0.0, std::max(xa, xb)));
    if (c.X1 > longueur)
        return std::nullopt;
    c.X2 = std::min(c.X2, longueur);
    const int yb = std::max(p0.y(), p.y());
    c.Altitude = -ArrondiInt((yb - d.YNiveauMer) / d.Echelle * 1000 / d.Exageration);
    // Some sample from the one that holds X1 up to the second-to-last must stand above the level.
    const auto &s = d.PointsProfil;
    std::size_t j = 0;
    while (j + 1 < s.size() && s[j + 1].Distance <= c.X1)
        ++j;
    bool dessus = false;
    for (; j + 1 < s.size() && s[j].Distance <= c.X2; ++j)
        dessus = dessus || s[j].Valeur > c.Altitude;
    if (!dessus || !(c.X2 > c.X1))
        return std::nullopt;
    return c;
}

namespace {

std::vector<TPointCoupe> Renverses(const std::vector<TPointCoupe> &points, double longueur)
{
    std::vector<TPointCoupe> r;
    r.reserve(points.size());
    for (auto it = points.rbegin(); it != points.rend(); ++it)
        r.push_back({longueur - DistanceSurGrille(it->Distance), it->Valeur});
    return r;
}

float Miroir(double longueur, float x)
{
    return float(longueur - x);
}

// Width of a text in document units, measured at the document's scale.
double LargeurTexte(const TDessin &texte, double echelle)
{
    TFonte fonte;
    fonte.Nom = texte.NomFonte;
    fonte.Taille = std::nearbyint(texte.TailleFonte * echelle);
    fonte.Style = texte.StyleFonte;
    if (fonte.Taille == 0.0 || !std::isfinite(fonte.Taille) || std::fabs(fonte.Taille) > 10000.0)
        return 0.0;
    return MettreEnPageTexte(texte.LignesTexte, fonte, texte.AlignementTexte, false).LargeurMax / echelle;
}

} // namespace

void InverserCoupe(TBitmapSIG &d)
{
    if (d.Genre != DocumentCoupe || d.PointsProfil.empty())
        return;
    const double longueur = DistanceSurGrille(d.PointsProfil.back().Distance);
    d.PointsProfil = Renverses(d.PointsProfil, longueur);
    d.SeismesProjetes = Renverses(d.SeismesProjetes, longueur);
    d.VolcansProjetes = Renverses(d.VolcansProjetes, longueur);
    d.Inversee = !d.Inversee;
    for (TColorationCroute &c : d.Colorations) {
        const double x1 = DistanceSurGrille(c.X1);
        c.X1 = longueur - DistanceSurGrille(c.X2);
        c.X2 = longueur - x1;
    }
    for (const auto &objet : d.Dessins) {
        if (!objet)
            continue;
        TDessin &o = *objet;
        switch (o.GenreDessin) {
        case DessinMainLevee:
            for (auto &contour : o.TraceLibre.Contours)
                for (TPointFixe &p : contour)
                    p.X = VersFixe(longueur - DepuisFixe(p.X));
            [[fallthrough]];
        case DessinLigne:
        case DessinRectangle:
            o.X1 = Miroir(longueur, o.X1);
            o.X2 = Miroir(longueur, o.X2);
            break;
        case DessinCercle:
            o.X3 = Miroir(longueur, o.X3);
            break;
        case DessinTexte:
            if (d.Echelle > 0.0)
                o.X3 = float(longueur - o.X3 - LargeurTexte(o, d.Echelle));
            break;
        default:
            break;
        }
    }
}

} // namespace plako
