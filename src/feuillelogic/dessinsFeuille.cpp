#include "dessinsFeuille.h"

#include "arrondi.h"

#include <algorithm>

namespace plako {

QString PrefixeNomDessin(const TDessin &dessin)
{
    switch (dessin.GenreDessin) {
    case DessinMainLevee: return QStringLiteral("Dessin libre ");
    case DessinLigne: return QStringLiteral("Ligne ");
    case DessinRectangle: return QStringLiteral("Rectangle ");
    case DessinCercle: return QStringLiteral("Cercle ");
    default: return QStringLiteral("Texte ");
    }
}

const QString &TDessinsFeuille::Ajouter(std::unique_ptr<TDessin> dessin)
{
    ++m_numero;
    const QString nom = PrefixeNomDessin(*dessin) + QString::number(m_numero);
    m_dessins.push_back({nom, std::move(dessin)});
    return m_dessins.back().nom;
}

void TDessinsFeuille::Supprimer(int i)
{
    if (i < 0 || i >= Nombre())
        return;
    m_dessins.erase(m_dessins.begin() + i);
}

void TDessinsFeuille::Dessiner(Bitmap32 &cible) const
{
    for (const Entree &e : m_dessins)
        e.dessin->Dessiner(cible, OrigineDessinsX, 0, 1.0);
}

int TagOpacite(TColor32 fond)
{
    return ArrondiInt(Alpha(fond) / 255.0 * 10.0) * 10;
}

TColor32 FondOpacite(int tag)
{
    const int a = std::clamp(ArrondiInt(std::clamp(tag, 0, 100) * 255 / 100.0), 0, 255);
    return Argb(std::uint8_t(a), 255, 255, 255);
}

void RendreFondTransparent(Bitmap32 &bitmap, TColor32 fond)
{
    const TColor32 rgb = fond & 0x00FFFFFFu;
    for (int y = 0; y < bitmap.Hauteur(); ++y) {
        TColor32 *ligne = bitmap.Ligne(y);
        for (int x = 0; x < bitmap.Largeur(); ++x)
            if ((ligne[x] & 0x00FFFFFFu) == rgb)
                ligne[x] = rgb;
    }
}

} // namespace plako
