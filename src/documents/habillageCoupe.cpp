#include "habillageCoupe.h"

#include "dessinCoupe.h"
#include "dessinSeismesVolcans.h"
#include "traces.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace plako {

namespace {

constexpr int TailleTexte = 11;     // pixels
constexpr int TailleTitre = 14;
constexpr int LongueurTrait = 4;    // graduation marks
constexpr int HauteurRampe = 10;    // the colour scale of depths
constexpr int LargeurRampeMax = 250;
constexpr TColor32 Noir = 0xFF000000;

QFont Police(int pixels, bool gras = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(gras);
    return f;
}

// A graduation's number, negative ones with a true minus sign.
QString Nombre(double valeur)
{
    return QString::number(valeur, 'g', 12).replace(u'-', QChar(0x2212));
}

// The widest label of the scales on the left: the deepest altitude of the relief band.
QString EtiquetteLaPlusLarge()
{
    return Nombre(-10000);
}

void Trait(Bitmap32 &cible, QPoint a, QPoint b)
{
    TracerLigne(cible, a, b, Noir, true);
}

// Text over the bitmap; a painter of its own, so that it never meets the plain pixel writes.
void Ecrire(Bitmap32 &cible, const QFont &police, const QRectF &zone, int alignement, const QString &texte,
            double angle = 0.0, QPointF centre = {})
{
    QPainter p(&cible.Image());
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(Qt::black);
    p.setFont(police);
    if (angle != 0.0) {
        p.translate(centre);
        p.rotate(angle);
    }
    p.drawText(zone, alignement, texte);
}

void Cadre(Bitmap32 &cible, const QRect &r)
{
    Trait(cible, r.topLeft(), r.topRight());
    Trait(cible, r.topRight(), r.bottomRight());
    Trait(cible, r.bottomRight(), r.bottomLeft());
    Trait(cible, r.bottomLeft(), r.topLeft());
}

// A vertical scale on the left of the drawing: marks and labels at the multiples of `pas` from
// `debut` to `fin` (values), `y` giving each one's row, only those between rows `haut` and `bas`;
// the name of the scale written upwards at the frame's left edge, its unit alone when the whole
// name is longer than the scale.
template <typename Y>
void EchelleVerticale(Bitmap32 &cible, const QFont &police, int x0, int haut, int bas, double debut, double fin,
                      double pas, Y y, const QString &nom, const QString &unite)
{
    const QFontMetrics m(police);
    int dernier = -1000000;
    for (int k = int(std::ceil(debut / pas - 1e-9)); k * pas <= fin + pas * 1e-9; ++k) {
        const double v = k * pas;
        const int yv = y(v);
        if (yv < haut || yv > bas)
            continue;
        Trait(cible, QPoint(x0 - LongueurTrait, yv), QPoint(x0 - 1, yv));
        if (std::abs(yv - dernier) < m.height())
            continue;   // labels never overlap: this mark stays unlabelled
        const QRect zone(0, yv - m.height() / 2, x0 - LongueurTrait - 2, m.height());
        Ecrire(cible, police, zone, Qt::AlignRight | Qt::AlignVCenter, Nombre(v));
        dernier = yv;
    }
    const QString texte = m.horizontalAdvance(nom) <= bas - haut ? nom : unite;
    Ecrire(cible, police, QRectF(-(bas - haut) / 2.0 - 200, 0, bas - haut + 400, m.height()),
           Qt::AlignHCenter | Qt::AlignTop, texte, -90.0, QPointF(2, (haut + bas) / 2.0));
}

} // namespace

int HauteurTitreCoupe()
{
    return QFontMetrics(Police(TailleTitre, true)).height() + 6;
}

int LargeurEchellesCoupe()
{
    const QFontMetrics m(Police(TailleTexte));
    return 2 + m.height() + 4 + m.horizontalAdvance(EtiquetteLaPlusLarge()) + 2 + LongueurTrait + 2;
}

int HauteurPiedCoupe(const TBitmapSIG &d)
{
    const int l = QFontMetrics(Police(TailleTexte)).height();
    // Marks and their labels, the scale's name, the exaggeration, then the colours by depth.
    int h = LongueurTrait + 1 + l + l + 2 + l;
    if (!d.SeismesProjetes.empty())
        h += 6 + HauteurRampe + l;
    return h + 4;
}

int ProfondeurEchelleKm(const TBitmapSIG &d)
{
    double km = 0.0;
    for (const TPointCoupe &s : d.SeismesProjetes)
        km = std::max(km, s.Valeur / 1000.0);
    if (!d.ReliefAuDessus)
        for (const TPointCoupe &p : d.PointsProfil)
            km = std::max(km, -p.Valeur / 1000.0);
    if (!(km > 0.0))
        return 10;
    const int pas = km <= 100.0 ? 10 : 100;
    return int(std::ceil(km / pas - 1e-9)) * pas;
}

double PasGraduations(double pixelsParUnite, double ecartMin)
{
    if (!(pixelsParUnite > 0.0) || !std::isfinite(pixelsParUnite))
        return 1e12;
    for (int exposant = -3; exposant < 12; ++exposant)
        for (const double m : {1.0, 2.0, 5.0})
            if (m * std::pow(10.0, exposant) * pixelsParUnite >= ecartMin)
                return m * std::pow(10.0, exposant);
    return 1e12;
}

void DessinerHabillageCoupe(const TBitmapSIG &d, Bitmap32 &cible, const QString &titre)
{
    if (!(d.Echelle > 0.0) || d.PointsProfil.empty() || cible.Vide())
        return;
    const double longueur = d.PointsProfil.back().Distance;
    const int x0 = XCoupe(d, 0.0);
    const int x1 = XCoupe(d, longueur);
    const bool seismes = !d.SeismesProjetes.empty();
    const int hautTitre = HauteurTitreCoupe();

    const QFont policeTitre = Police(TailleTitre, true);
    Ecrire(cible, policeTitre, QRect(0, 0, cible.Largeur(), hautTitre), Qt::AlignCenter,
           QFontMetrics(policeTitre).elidedText(titre, Qt::ElideRight, std::max(0, cible.Largeur() - 8)));
    const QFont police = Police(TailleTexte);
    const QFontMetrics m(police);
    const int l = m.height();

    // Altitudes of the relief band, at its exaggeration.
    if (d.ReliefAuDessus) {
        const double pas = PasGraduations(d.Echelle * d.Exageration / 1000.0, l + 2);
        EchelleVerticale(cible, police, x0, hautTitre, d.BasRelief - 1, AltitudeBasBande, AltitudeHautBande, pas,
                         [&](double a) { return YRelief(d, a); }, QStringLiteral("Altitude (m)"),
                         QStringLiteral("m"));
    }
    // The depth frame, true to scale, and its depths.
    if (seismes || !d.ReliefAuDessus) {
        const int haut = d.ReliefAuDessus ? d.BasRelief - 1 : YProfondeur(d, -AltitudeHautBande);
        Cadre(cible, QRect(QPoint(x0, haut), QPoint(x1, d.YBasCadre)));
        // The frame's last row included.
        const double fin = (d.YBasCadre - d.YProfondeurZero + 0.5) / d.Echelle;
        const double pas = PasGraduations(d.Echelle, l + 2);
        EchelleVerticale(cible, police, x0, d.YProfondeurZero, d.YBasCadre, 0.0, fin, pas,
                         [&](double km) { return YProfondeur(d, km * 1000.0); }, QStringLiteral("Profondeur (km)"),
                         QStringLiteral("km"));
    }

    // Distances along the section, under its drawing.
    int y = d.YBasCadre;
    const double pasX = PasGraduations(d.Echelle, m.horizontalAdvance(Nombre(std::round(longueur))) + 16);
    for (int k = 0; k * pasX <= longueur + pasX * 1e-9; ++k) {
        const double km = k * pasX;
        const int x = XCoupe(d, km);
        Trait(cible, QPoint(x, y), QPoint(x, y + LongueurTrait));
        const QString texte = Nombre(km);
        const int w = m.horizontalAdvance(texte);
        Ecrire(cible, police, QRect(x - w, y + LongueurTrait + 1, 2 * w, l), Qt::AlignHCenter | Qt::AlignTop, texte);
    }
    y += LongueurTrait + 1 + l;
    const QRect ligneSous(x0, y, std::max(x1 - x0, m.horizontalAdvance(QStringLiteral("Distance (km)"))), l);
    Ecrire(cible, police, ligneSous, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Distance (km)"));
    y += l + 2;

    QString exageration;
    if (d.ReliefAuDessus && d.Exageration != 1)
        exageration = QStringLiteral("Relief exagéré × %1").arg(d.Exageration)
            + (seismes ? QStringLiteral(" ; profondeurs sans exagération") : QString());
    else if (seismes || !d.ReliefAuDessus)
        exageration = QStringLiteral("Relief et profondeurs sans exagération");
    else
        exageration = QStringLiteral("Relief sans exagération");
    Ecrire(cible, police, QRect(x0, y, cible.Largeur() - x0, l), Qt::AlignLeft | Qt::AlignTop, exageration);
    y += l;

    // The colours of the earthquakes by depth, and the volcanoes' mark.
    if (!seismes)
        return;
    y += 6;
    const QString nom = QStringLiteral("Profondeur des séismes (km) :");
    Ecrire(cible, police, QRect(x0, y, m.horizontalAdvance(nom), l), Qt::AlignLeft | Qt::AlignTop, nom);
    const int xr = x0 + m.horizontalAdvance(nom) + 8;
    // The last label, centred on its number, goes on to the right: " et plus".
    const QString plus = QStringLiteral(" et plus");
    const int finEtiquette = m.horizontalAdvance(Nombre(ProfLimiteCoupe)) / 2 + m.horizontalAdvance(plus);
    const QString volcan = QStringLiteral("volcan");
    // The scale takes what the frame leaves once the label of its end and the volcanoes' mark have
    // their room.
    const int apres = finEtiquette + (d.VolcansProjetes.empty() ? 0 : 24 + m.horizontalAdvance(volcan)) + 8;
    const int largeurRampe = std::clamp(cible.Largeur() - xr - apres, 60, LargeurRampeMax);
    for (int i = 0; i < largeurRampe; ++i) {
        const TColor32 c =
            CouleurProfondeur(d.CouleurSeismes, ProfLimiteCoupe * i / (largeurRampe - 1), ProfLimiteCoupe);
        cible.RemplirRect(QRect(xr + i, y + 2, 1, HauteurRampe), c);
    }
    Cadre(cible, QRect(QPoint(xr - 1, y + 1), QPoint(xr + largeurRampe, y + 2 + HauteurRampe)));
    const double pasR =
        PasGraduations(largeurRampe / ProfLimiteCoupe, m.horizontalAdvance(Nombre(ProfLimiteCoupe)) + 10);
    for (int k = 0; k * pasR <= ProfLimiteCoupe + 1e-9; ++k) {
        const double km = k * pasR;
        const int x = xr + int(std::lround(km / ProfLimiteCoupe * (largeurRampe - 1)));
        const QString nombre = Nombre(km);
        const QString texte = km + pasR > ProfLimiteCoupe + 1e-9 ? nombre + plus : nombre;
        const int w = m.horizontalAdvance(nombre);
        Ecrire(cible, police, QRect(x - w / 2, y + HauteurRampe + 3, m.horizontalAdvance(texte) + 2, l),
               Qt::AlignLeft | Qt::AlignTop, texte);
    }
    if (!d.VolcansProjetes.empty()) {
        const int xv = xr + largeurRampe + finEtiquette + 14;
        TracerPoint(cible, xv, y + 2 + HauteurRampe / 2, true, d.CouleurVolcans);
        Ecrire(cible, police, QRect(xv + 5, y, m.horizontalAdvance(volcan) + 2, l), Qt::AlignLeft | Qt::AlignTop,
               volcan);
    }
}

} // namespace plako
