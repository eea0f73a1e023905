#include "notation.h"

#include "format.h"

#include <algorithm>
#include <QPainter>

#include <cmath>

namespace plako {
namespace {

struct Bareme {
    int juste, faux, total;
};
constexpr Bareme Baremes[3] = {{1, 1, 1}, {3, 2, 4}, {6, 3, 10}};

QString TexteCoordonnee(const QString &debut, double valeur, QChar positif, QChar negatif, const Separateurs &seps)
{
    QString texte = debut + FormatGeneral(std::abs(valeur), 4, seps) + QStringLiteral("° ");
    if (valeur > 0)
        texte += positif;
    else if (valeur < 0)
        texte += negatif;
    return texte;
}

} // namespace

bool EtatExercice::Repondre(bool juste)
{
    const Bareme &b = Baremes[question - 1];
    score += juste ? b.juste : -b.faux;
    total = b.total;
    if (question == 3) {
        fait = true;
        return true;
    }
    ++question;
    return false;
}

void EtatExercice::DemanderAide()
{
    if (aideVue)
        --score;
    aideVue = true;
}

QString EtatExercice::Note() const
{
    return QStringLiteral("%1/%2").arg(score).arg(total);
}

QImage CarteDesCarres(const QImage &planisphere)
{
    const QSize taille(CoteCarre * CarresParLigne, CoteCarre * LignesCarres);
    QImage carte = planisphere.isNull()
        ? QImage(taille, QImage::Format_ARGB32)
        : planisphere.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
              .convertToFormat(QImage::Format_ARGB32);
    if (planisphere.isNull())
        carte.fill(Qt::lightGray);
    QPainter p(&carte);
    p.setPen(QPen(QColor(0, 0, 0, 110), 1));
    for (int x = CoteCarre; x < taille.width(); x += CoteCarre)
        p.drawLine(x, 0, x, taille.height() - 1);
    for (int y = CoteCarre; y < taille.height(); y += CoteCarre)
        p.drawLine(0, y, taille.width() - 1, y);
    // Latitude 0 and longitude 0, at 1.5 pixels a degree from 90 N and 180 W.
    p.setPen(QPen(QColor(200, 0, 0), 1));
    p.drawLine(0, taille.height() / 2, taille.width() - 1, taille.height() / 2);
    p.drawLine(taille.width() / 2, 0, taille.width() / 2, taille.height() - 1);
    return carte;
}

int CarreDuPixel(QPoint pixel)
{
    return pixel.x() / CoteCarre + CarresParLigne * (pixel.y() / CoteCarre) + 1;
}

QPoint OrigineCarre(int carre)
{
    return {(carre - 1) % CarresParLigne * CoteCarre, (carre - 1) / CarresParLigne * CoteCarre};
}

int CarreDeLaPosition(double latitude, double longitude)
{
    // Bounded before the conversion: a value far off the globe (or NaN) has no int.
    const auto rang = [](double v, int dernier) { return v >= 0 ? int(std::min(v, double(dernier))) : 0; };
    const int ligne = rang((90 - latitude) / 20, LignesCarres - 1);
    const int colonne = rang((longitude + 180) / 20, CarresParLigne - 1);
    return colonne + CarresParLigne * ligne + 1;
}

QString TexteLatitude(double latitude, const Separateurs &seps)
{
    return TexteCoordonnee(QStringLiteral("Latitude : "), latitude, QLatin1Char('N'), QLatin1Char('S'), seps);
}

QString TexteLongitude(double longitude, const Separateurs &seps)
{
    return TexteCoordonnee(QStringLiteral("Longitude : "), longitude, QLatin1Char('E'), QLatin1Char('O'), seps);
}

Orientation OrientationVecteur(double nord, double est)
{
    Orientation o;
    const int quadrant = nord > 0 ? (est > 0 ? NordEst : NordOuest) : (est > 0 ? SudEst : SudOuest);
    o.acceptees = std::uint8_t(1u << quadrant);
    o.texte = TexteDirection(quadrant);
    int axe = -1;
    if (std::abs(nord) > 10 * std::abs(est))
        axe = nord > 0 ? Nord : Sud;
    else if (std::abs(est) > 10 * std::abs(nord))
        axe = est > 0 ? Est : Ouest;
    if (axe >= 0) {
        o.acceptees |= std::uint8_t(1u << axe);
        o.texte += QStringLiteral(" (ou%1)").arg(TexteDirection(axe));
    }
    return o;
}

QString TexteDirection(int direction)
{
    static const char *const textes[NombreDirections] = {" N", " N-E", " E", " S-E", " S", " S-O", " O", " N-O"};
    return QLatin1String(textes[direction]);
}

Fleche FlecheDirection(int direction)
{
    static const Fleche fleches[NombreDirections] = {
        {{32, 4}, {{{28, 8}, {36, 8}}}},     {{52, 12}, {{{52, 16}, {48, 12}}}},
        {{60, 32}, {{{56, 28}, {56, 36}}}},  {{52, 52}, {{{52, 48}, {48, 52}}}},
        {{32, 60}, {{{28, 56}, {36, 56}}}},  {{12, 52}, {{{12, 48}, {16, 52}}}},
        {{4, 32}, {{{8, 28}, {8, 36}}}},     {{12, 12}, {{{12, 16}, {16, 12}}}},
    };
    return fleches[direction];
}

} // namespace plako
