#include "legendeGPS.h"

#include "arrondi.h"
#include "dessins.h"
#include "primitives.h"
#include "texteBalise.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace plako {

namespace {

int Bord(double decalage, double echelle)
{
    const double v = -decalage / echelle;
    if (!(echelle > 0.0) || !(std::fabs(v) < 1e9))
        return 0;
    return ArrondiInt(v);
}

} // namespace

QPoint DepartLegende(QPointF decalageVue, double echelleVue)
{
    return QPoint(100 + Bord(decalageVue.x(), echelleVue), 100 + Bord(decalageVue.y(), echelleVue));
}

namespace {

// Draws the legend picture for a vector scale; its size, or an empty size when 50 mm/an rounds
// to no pixel (the bitmap is then left as it was).
QSize ImageLegende(Bitmap32 &legende, double echelleVecteurs, TColor32 couleurVecteurs)
{
    const double longueur = 50.0 * echelleVecteurs;
    if (!(std::fabs(longueur) < 1e5))
        return {};
    const int a = ArrondiInt(longueur);
    if (a == 0)
        return {};
    const bool polices = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
    QFont police;
    int tw = 0, th = 0, ascent = 0;
    if (polices) {
        police = PoliceQt(QStringLiteral("Arial"), 12, FonteGras, 4, PixelsParPouce());
        const QFontMetrics fm(police);
        tw = fm.horizontalAdvance(TexteLegendeGPS);
        th = fm.height();
        ascent = fm.ascent();
    }
    const int largeur = std::max({a, tw, 0}) + 5;
    const int hauteur = th + 12;
    legende.Redimensionner(largeur, hauteur, FondLegendeGPS);
    TracerLigne(legende, 0, 5, a, 5, 1, couleurVecteurs, false, 1);
    if (polices) {
        const int x = std::max((largeur - tw - 3) / 2, 0);
        const int y = 10;
        PeindreMasque(legende, QRectF(legende.Rect()), couleurVecteurs, true, [&](QPainter &peintre) {
            peintre.translate(-0.5, -0.5);   // glyphs sit on the pixel grid, not on pixel centres
            peintre.setFont(police);
            peintre.drawText(QPoint(x, y + ascent), TexteLegendeGPS);
        });
    }
    return QSize(largeur, hauteur);
}

} // namespace

QRect DessinerEchelleVecteurs(Bitmap32 &legende, EtatGPS &etat, TColor32 couleurVecteurs, QPointF decalageVue,
                              double echelleVue)
{
    const QSize taille = ImageLegende(legende, etat.EchelleVecteurs, couleurVecteurs);
    if (taille.isEmpty())
        return {};
    const QPoint depart = DepartLegende(decalageVue, echelleVue);
    etat.XLegende = depart.x();
    etat.YLegende = depart.y();
    return QRect(depart, taille);
}

QRect ReconstruireEchelleVecteurs(Bitmap32 &legende, const EtatGPS &etat, TColor32 couleurVecteurs)
{
    const QSize taille = ImageLegende(legende, etat.EchelleVecteurs, couleurVecteurs);
    if (taille.isEmpty())
        return {};
    return QRect(QPoint(etat.XLegende, etat.YLegende), taille);
}

void BasculerLegende(EtatGPS &etat, bool cochee)
{
    etat.PlacementLegende = cochee;
    if (!cochee)
        etat.LegendePlacee = false;
}

bool PlacerLegende(EtatGPS &etat, QPoint pointImage)
{
    if (!etat.PlacementLegende)
        return false;
    etat.XLegende = pointImage.x();
    etat.YLegende = pointImage.y();
    etat.LegendePlacee = true;
    return true;
}

void ValiderLegende(EtatGPS &etat)
{
    etat.PlacementLegende = false;
    etat.LegendePlacee = true;
}

} // namespace plako
