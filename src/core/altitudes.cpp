#include "altitudes.h"

#include "arrondi.h"

#include <QFile>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>

namespace plako {

namespace {

// Cells are kept in file order: north row first, west column first.
constexpr std::size_t Indice(int ligne, int colonne)
{
    return static_cast<std::size_t>(GrilleAltitudes::DemiLignes - ligne) * GrilleAltitudes::Colonnes
        + static_cast<std::size_t>(colonne + GrilleAltitudes::DemiColonnes);
}

} // namespace

GrilleAltitudes::GrilleAltitudes()
    : m_cellules(static_cast<std::size_t>(Lignes) * Colonnes, 0)
{
}

std::optional<GrilleAltitudes::Extremes> GrilleAltitudes::Lire(QIODevice &fichier)
{
    if (!fichier.isOpen() || !fichier.isReadable())
        return std::nullopt;

    Extremes ext;
    constexpr qint64 octetsLigne = qint64(Colonnes) * 2;
    QByteArray tampon(octetsLigne, Qt::Uninitialized);
    std::size_t suivante = 0;   // index of the next cell to fill
    bool fin = false;
    for (int l = 0; l < Lignes && !fin; ++l) {
        // A device may hand a row over in several pieces; only a whole cell is stored.
        qint64 lus = 0;
        while (lus < octetsLigne) {
            const qint64 n = fichier.read(tampon.data() + lus, octetsLigne - lus);
            if (n < 0)
                return std::nullopt;
            if (n == 0) {
                fin = true;
                break;
            }
            lus += n;
        }
        const auto *octets = reinterpret_cast<const uchar *>(tampon.constData());
        const qint64 cellules = lus / 2;
        for (qint64 k = 0; k < cellules; ++k) {
            const std::int16_t valeur = qFromLittleEndian<qint16>(octets + 2 * k);
            m_cellules[suivante++] = valeur;
            ext.mini = std::min<int>(ext.mini, valeur);
            ext.maxi = std::max<int>(ext.maxi, valeur);
        }
    }
    return ext;
}

std::optional<GrilleAltitudes::Extremes> GrilleAltitudes::LireFichier(const QString &chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return std::nullopt;
    return Lire(fichier);
}

std::optional<int> GrilleAltitudes::Altitude(int ligne, int colonne) const
{
    if (ligne < -90 * UnitesParDegre || ligne > 90 * UnitesParDegre
        || colonne < -180 * UnitesParDegre || colonne > 180 * UnitesParDegre)
        return std::nullopt;
    return m_cellules[Indice(ligne, colonne)];
}

void GrilleAltitudes::Definir(int ligne, int colonne, std::int16_t valeur)
{
    if (ligne < -DemiLignes || ligne > DemiLignes || colonne < -DemiColonnes || colonne > DemiColonnes)
        return;
    m_cellules[Indice(ligne, colonne)] = valeur;
}

Maille MailleDepuisGeo(double latitude, double longitude)
{
    Maille m;
    m.ligne = ArrondiInt(latitude * GrilleAltitudes::UnitesParDegre);
    m.colonne = ArrondiInt(longitude * GrilleAltitudes::UnitesParDegre);
    if (m.colonne > 180 * GrilleAltitudes::UnitesParDegre)
        m.colonne -= 360 * GrilleAltitudes::UnitesParDegre;
    else if (m.colonne < -180 * GrilleAltitudes::UnitesParDegre)
        m.colonne += 360 * GrilleAltitudes::UnitesParDegre;
    return m;
}

} // namespace plako
