#include "textesNiveau.h"

#include "arrondi.h"
#include "format.h"
#include "modeleNiveauMarin.h"

#include <cmath>

namespace plako {

QString TexteSurfaceNiveau(const ModeleNiveauMarin &modele, int variation, const Separateurs &seps)
{
    if (variation == 0)
        return QString();
    const QString surface = FormatImage(std::fabs(modele.SurfaceNiveau(variation)), QStringLiteral("###,###,###,###"), seps)
        + QStringLiteral(" km²");
    return (variation > 0 ? QStringLiteral("Surface recouverte : ") : QStringLiteral("Surface dégagée : ")) + surface;
}

QString TexteVolumeNiveau(const ModeleNiveauMarin &modele, int variation, const Separateurs &seps)
{
    if (variation == 0)
        return QString();
    return QStringLiteral("Volume d'eau correspondant : ")
        + FormatImage(modele.VolumeNiveau(variation), QStringLiteral("###,###,###,###"), seps) + QStringLiteral(" km3");
}

QString TexteVariationAcceptee()
{
    return QStringLiteral("Un nombre entier de mètres, de %1 à %2.")
        .arg(ModeleNiveauMarin::VariationMin)
        .arg(ModeleNiveauMarin::VariationMax);
}

QString TexteVariationRefusee(const QString &refuse)
{
    return QStringLiteral("« %1 » refusé : ").arg(refuse) + TexteVariationAcceptee();
}

QString TextePopulationNonCalculee()
{
    return QStringLiteral("Population menacée : non calculée");
}

QString TextePopulationMenacee(double menaces, double total, const Separateurs &seps)
{
    const double p = double(Arrondi(menaces / 1000)) * 1000;
    QString texte = QStringLiteral("Population menacée : ") + FormatImage(p, QStringLiteral("###,###,###,##0"), seps)
        + QStringLiteral(" personnes");
    if (total > 0)
        texte += QStringLiteral(" (") + FormatImage(p / total * 100, QStringLiteral("#0 %)"), seps);
    return texte;
}

QString TexteProfondeur(int n, const Separateurs &seps)
{
    return FormatImage(100.0 * n, QStringLiteral("###,##0"), seps);
}

QString TexteVolumeAuDessus(double volume, const Separateurs &seps)
{
    return FormatImage(volume, QStringLiteral("###,###,##0"), seps);
}

QString TexteAugmentationVolume(double volume, const Separateurs &seps)
{
    return QStringLiteral("Augmentation de volume (km3) : ") + FormatImage(volume, QStringLiteral("###,###,###,##0"), seps);
}

QString TexteRemontee(double niveau, const Separateurs &seps)
{
    if (niveau > HorsModele)
        return QStringLiteral("Remontée du niveau marin (m) : ") + FormatImage(niveau, QStringLiteral("#,##0.##"), seps);
    return QStringLiteral("Les valeurs entrées sortent du cadre du modèle");
}

} // namespace plako
