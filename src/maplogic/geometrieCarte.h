#pragma once
// Geometry of the plate-carree map: picture size, longitude shift, and every conversion between
// view pixels, picture pixels, geographic coordinates and grid cells.
#include "altitudes.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QVarLengthArray>

namespace plako {

struct PointGeo {
    double latitude = 0.0;
    double longitude = 0.0;
};

class GeometrieCarte {
public:
    void DefinirTaille(int largeur, int hauteur);   // W, H of the background shown
    int Largeur() const { return m_largeur; }        // LargeurCarte
    int Hauteur() const { return m_hauteur; }        // HauteurCarte

    int DecalageDeg() const { return m_decalage; }
    int LongOuest() const { return -m_decalage - 180; }
    int LongEst() const { return 180 - m_decalage; }
    void DefinirDecalage(int degres) { m_decalage = degres; }
    // Roll that brings a picture of width W to the current shift: round(DecalageDeg / 360 x W).
    int RoulementPourDecalage() const;
    // The same picture without the shift: where the layers' own pixels lie.
    GeometrieCarte SansDecalage() const
    {
        GeometrieCarte g = *this;
        g.m_decalage = 0;
        return g;
    }

    void DefinirUnitesParDegre(int unites) { m_unitesParDegre = unites; }
    int UnitesParDegre() const { return m_unitesParDegre; }

    PointGeo PixelVersGeo(double px, double py) const;
    QPoint GeoVersPixel(double latitude, double longitude) const;
    Maille PixelVersMaille(double px, double py) const;
    bool DansGrille(const Maille &m) const;

private:
    int m_largeur = 0;
    int m_hauteur = 0;
    int m_decalage = 0;
    int m_unitesParDegre = GrilleAltitudes::UnitesParDegre;
};

// The picture wraps round in longitude: something spanning `etendue` (picture pixels, possibly
// past an edge) is drawn at these horizontal offsets: as it is, then one picture width west or east
// where that copy still reaches into `cadre`, so that what leaves one edge comes back in at the
// other.
QVarLengthArray<int, 3> CopiesEnLongitude(const QRect &etendue, int largeur, const QRect &cadre);

// View control pixel to picture pixel: round((X - OX) / scale), round((Y - OY) / scale).
QPoint VueVersImage(QPointF vue, QPointF decalageVue, double echelle);

// The map picture in the view's control pixels: the pixels of the client area `client` fully
// covered by the picture drawn with its corner at `origine` and the size `tailleAffichee`. It is the
// whole client area when the picture overflows it both ways.
QRect RectImageCarte(const QSize &client, QPointF origine, QSizeF tailleAffichee);

// Scale range of the view for a picture of width W in a view of the given client width.
struct PlageZoom {
    double echelleAjustee = 1.0;   // client width / W - 0.01
    double echelleMax = 1.0;       // 14400 / W
    int minimum = 0;               // round(ln(echelleAjustee) x diviseur)
    int maximum = 0;               // round(ln(echelleMax) x diviseur)
};
PlageZoom CalculerPlageZoom(int largeurVue, int largeurImage, int diviseurZoom);
double EchelleDepuisZoom(int position, int diviseurZoom);   // e^(position / diviseur)

} // namespace plako
