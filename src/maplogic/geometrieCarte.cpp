#include "geometrieCarte.h"

#include "arrondi.h"

#include <algorithm>
#include <cmath>

namespace plako {

void GeometrieCarte::DefinirTaille(int largeur, int hauteur)
{
    m_largeur = largeur;
    m_hauteur = hauteur;
}

int GeometrieCarte::RoulementPourDecalage() const
{
    return ArrondiInt(m_decalage / 360.0 * m_largeur);
}

PointGeo GeometrieCarte::PixelVersGeo(double px, double py) const
{
    const double w = m_largeur;
    const double h = m_hauteur;
    PointGeo p;
    p.longitude = (px - w / 2) / w * 360 - m_decalage;
    if (p.longitude > 180)
        p.longitude -= 360;
    if (p.longitude < -180)
        p.longitude += 360;
    p.latitude = (h / 2 - py) / h * 180;
    return p;
}

QPoint GeometrieCarte::GeoVersPixel(double latitude, double longitude) const
{
    const double w = m_largeur;
    const double h = m_hauteur;
    double l = longitude + m_decalage;
    if (l < -180)
        l += 360;
    if (l > 180)
        l -= 360;
    return QPoint(ArrondiInt(l / 360 * w + w / 2), ArrondiInt(h / 2 - latitude / 180 * h));
}

Maille GeometrieCarte::PixelVersMaille(double px, double py) const
{
    const double w = m_largeur;
    const double h = m_hauteur;
    const int u = m_unitesParDegre;
    Maille m;
    m.ligne = ArrondiInt((h / 2 - py) * u / h * 180);
    m.colonne = ArrondiInt(((px - w / 2) / w * 360 - m_decalage) * u);
    if (m.colonne > 180 * u)
        m.colonne -= 360 * u;
    else if (m.colonne < -180 * u)
        m.colonne += 360 * u;
    return m;
}

bool GeometrieCarte::DansGrille(const Maille &m) const
{
    return std::abs(m.colonne) <= 180 * m_unitesParDegre
        && std::abs(m.ligne) <= 90 * m_unitesParDegre;
}

QVarLengthArray<int, 3> CopiesEnLongitude(const QRect &etendue, int largeur, const QRect &cadre)
{
    QVarLengthArray<int, 3> decalages{0};
    if (largeur > 0)
        for (int dx : {-largeur, largeur})
            if (etendue.translated(dx, 0).intersects(cadre))
                decalages.append(dx);
    return decalages;
}

QPoint VueVersImage(QPointF vue, QPointF decalageVue, double echelle)
{
    return QPoint(ArrondiInt((vue.x() - decalageVue.x()) / echelle),
                  ArrondiInt((vue.y() - decalageVue.y()) / echelle));
}

PlageZoom CalculerPlageZoom(int largeurVue, int largeurImage, int diviseurZoom)
{
    PlageZoom p;
    if (largeurImage <= 0)
        return p;
    p.echelleAjustee = static_cast<double>(largeurVue) / largeurImage - 0.01;
    // A view narrower than a hundredth of the picture would give a scale of zero or below, whose
    // logarithm does not exist: it gets the plain fitted scale (at least one pixel) instead.
    if (p.echelleAjustee <= 0)
        p.echelleAjustee = std::max(largeurVue, 1) / static_cast<double>(largeurImage);
    p.echelleMax = 14400.0 / largeurImage;
    p.maximum = ArrondiInt(std::log(p.echelleMax) * diviseurZoom);
    p.minimum = ArrondiInt(std::log(p.echelleAjustee) * diviseurZoom);
    return p;
}

double EchelleDepuisZoom(int position, int diviseurZoom)
{
    return std::exp(static_cast<double>(position) / diviseurZoom);
}

QRect RectImageCarte(const QSize &client, QPointF origine, QSizeF tailleAffichee)
{
    const int gauche = static_cast<int>(std::ceil(origine.x()));
    const int haut = static_cast<int>(std::ceil(origine.y()));
    const int droite = static_cast<int>(std::floor(origine.x() + tailleAffichee.width()));
    const int bas = static_cast<int>(std::floor(origine.y() + tailleAffichee.height()));
    if (droite <= gauche || bas <= haut)
        return QRect();
    return QRect(gauche, haut, droite - gauche, bas - haut) & QRect(QPoint(0, 0), client);
}

} // namespace plako
