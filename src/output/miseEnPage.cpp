#include "miseEnPage.h"

#include "arrondi.h"

#include <cmath>

namespace plako {

void MiseEnPage::DefinirOrientation(bool paysage)
{
    LargeurPage = paysage ? CoteLong : CoteCourt;
    HauteurPage = paysage ? CoteCourt : CoteLong;
}

bool MiseEnPage::Calculer()
{
    // A picture of no size, or one whose proportion is not a number, gives no copy at all.
    if (!(Proportion > 0) || !std::isfinite(Proportion) || NbLignes < 1 || NbColonnes < 1)
        return false;
    const int w = (LargeurPage - MargeGaucheMm - MargeDroiteMm - (NbColonnes - 1) * EspaceMm) / NbColonnes;
    if (w <= 5 || Arrondi(w * Proportion) <= 5)
        return false;
    LargeurImage = w;
    const int hd = HauteurPage - MargeHautMm - MargeBasMm;
    const int g = (NbLignes - 1) * EspaceMm;
    const int h = (hd - g) / NbLignes;
    const std::int64_t hp = Arrondi(LargeurImage * Proportion);
    if (h < hp) {
        // Limited by the height: the width left over goes to the side margins.
        HauteurImage = h;
        LargeurImage = ArrondiInt(h / Proportion);
        const int e = LargeurPage - MargeGaucheMm - MargeDroiteMm - LargeurImage * NbColonnes
            - (NbColonnes - 1) * EspaceMm;
        if (e > 1) {
            MargeGaucheMm += e / 2;
            MargeDroiteMm += e / 2;
        }
    } else {
        HauteurImage = static_cast<int>(hp);
        const int e = hd - (HauteurImage * NbLignes + g);
        if (e > 1) {
            MargeHautMm += e / 2;
            MargeBasMm += e / 2;
        }
    }
    // A tall picture limited by the height may still leave copies too narrow to print.
    if (HauteurImage <= 4 || LargeurImage <= 5)
        return false;
    LargeurUtile = LargeurPage - MargeDroiteMm - MargeGaucheMm;
    HauteurUtile = HauteurPage - MargeBasMm - MargeHautMm;
    return true;
}

void MiseEnPage::CentrerVerticalement()
{
    MargeHautMm = MargeBasMm = (MargeHautMm + MargeBasMm) / 2;
}

void MiseEnPage::CentrerHorizontalement()
{
    MargeGaucheMm = MargeDroiteMm = (MargeGaucheMm + MargeDroiteMm) / 2;
}

void MiseEnPage::RemettreMarges()
{
    MargeGaucheMm = MargeDroiteMm = MargeHautMm = MargeBasMm = 10;
}

QRect MiseEnPage::CadreApercu() const
{
    return QRect(ArrondiInt(MargeGaucheMm * 0.6) + 2, ArrondiInt(MargeHautMm * 0.6) + 2,
                 ArrondiInt(LargeurUtile * 0.6), ArrondiInt(HauteurUtile * 0.6));
}

QVector<QRect> MiseEnPage::RectanglesCopies(int largeurPixels) const
{
    QVector<QRect> rects;
    if (LargeurPage <= 0)
        return rects;
    const double k = double(largeurPixels) / LargeurPage;   // pixels per mm
    const int largeur = ArrondiInt(k * LargeurImage);
    const int hauteur = ArrondiInt(k * HauteurImage);
    const int pasX = ArrondiInt(k * (LargeurImage + EspaceMm));
    const int pasY = ArrondiInt(k * (HauteurImage + EspaceMm));
    const int gauche = ArrondiInt(k * MargeGaucheMm);
    const int haut = ArrondiInt(k * MargeHautMm);
    for (int r = 0; r < NbLignes; ++r)
        for (int c = 0; c < NbColonnes; ++c)
            rects.append(QRect(gauche + c * pasX, haut + r * pasY, largeur, hauteur));
    return rects;
}

} // namespace plako
