#include "lecturePosition.h"

#include "arrondi.h"
#include "format.h"

#include <cmath>

namespace plako {

namespace {

QString AvecHemisphere(double valeur, const QString &image, QChar positif, QChar negatif,
                       const Separateurs &seps)
{
    return FormatImage(std::fabs(valeur), image, seps) + SuffixeHemisphere(valeur, positif, negatif);
}

} // namespace

QString SuffixeHemisphere(double valeur, QChar positif, QChar negatif)
{
    if (valeur > 0)
        return QStringLiteral(" ") + positif;
    if (valeur < 0)
        return QStringLiteral(" ") + negatif;
    return QString();
}

LecturePosition LirePosition(QPoint pixel, const GeometrieCarte &geometrie,
                             const GrilleAltitudes &grille, const Separateurs &seps)
{
    LecturePosition l;
    l.pixel = pixel;
    l.geo = geometrie.PixelVersGeo(pixel.x(), pixel.y());
    l.latArrondie = ArrondiInt(l.geo.latitude);
    l.longArrondie = ArrondiInt(l.geo.longitude);
    const Maille m = geometrie.PixelVersMaille(pixel.x(), pixel.y());
    if (geometrie.DansGrille(m))
        l.altitude = grille.Altitude(m.ligne, m.colonne);
    if (l.altitude) {
        l.texteAltitude = QStringLiteral("altitude : ") + QString::number(*l.altitude);
        l.texteLatitude = QStringLiteral("Latitude : ")
            + AvecHemisphere(l.geo.latitude, QStringLiteral("#0.# °"), u'N', u'S', seps);
        l.texteLongitude = QStringLiteral("Longitude : ")
            + AvecHemisphere(l.geo.longitude, QStringLiteral("##0.# °"), u'E', u'O', seps);
    } else {
        l.texteAltitude = QStringLiteral("altitude : ");
        l.texteLatitude = QStringLiteral("Latitude : ");
        l.texteLongitude = QStringLiteral("Longitude : ");
    }
    return l;
}

} // namespace plako
