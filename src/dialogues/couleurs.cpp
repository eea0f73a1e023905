#include "couleurs.h"

#include <QColorDialog>

namespace plako {

QColor VersQColor(TColor32 c)
{
    return QColor(Rouge(c), Vert(c), Bleu(c));
}

TColor32 DepuisQColor(const QColor &c)
{
    const QColor rgb = c.toRgb();
    return Argb(255, std::uint8_t(rgb.red()), std::uint8_t(rgb.green()), std::uint8_t(rgb.blue()));
}

bool ChoisirCouleur(QWidget *parent, TColor32 depart, TColor32 &choisie)
{
    const QColor c = QColorDialog::getColor(VersQColor(depart), parent);
    if (!c.isValid())
        return false;
    choisie = DepuisQColor(c);
    return true;
}

} // namespace plako
