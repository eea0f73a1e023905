#include "altitudes.h"

#include "arrondi.h"

#include <QFile>
#include <QIODevice>
#include <QLocale>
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

std::optional<GrilleAltitudes::Extremes> GrilleAltitudes::Lire(QIODevice &fichier, QString *anomalie)
{
    if (anomalie)
        anomalie->clear();
    if (!fichier.isOpen() || !fichier.isReadable())
        return std::nullopt;

    // The whole grid is read before any cell changes, so a short or failed read leaves the grid
    // as it was. A device may hand the bytes over in several pieces.
    constexpr qint64 octetsGrille = qint64(Lignes) * Colonnes * 2;
    QByteArray tampon(octetsGrille, Qt::Uninitialized);
    for (qint64 lus = 0; lus < octetsGrille;) {
        const qint64 n = fichier.read(tampon.data() + lus, octetsGrille - lus);
        if (n <= 0) {
            if (anomalie)
                *anomalie = QStringLiteral("grille d'altitudes incomplète, %1 octets lus sur %2")
                                .arg(QLocale(QLocale::French).toString(lus), QLocale(QLocale::French).toString(octetsGrille));
            return std::nullopt;
        }
        lus += n;
    }
    char suivant = 0;
    if (anomalie && fichier.read(&suivant, 1) == 1)
        *anomalie = QStringLiteral("la grille d'altitudes de %1 octets est suivie d'autres octets")
                        .arg(QLocale(QLocale::French).toString(octetsGrille));

    Extremes ext;
    const auto *octets = reinterpret_cast<const uchar *>(tampon.constData());
    for (std::size_t k = 0; k < m_cellules.size(); ++k) {
        const std::int16_t valeur = qFromLittleEndian<qint16>(octets + 2 * k);
        m_cellules[k] = valeur;
        ext.mini = std::min<int>(ext.mini, valeur);
        ext.maxi = std::max<int>(ext.maxi, valeur);
    }
    return ext;
}

std::optional<GrilleAltitudes::Extremes> GrilleAltitudes::LireFichier(const QString &chemin, QString *message)
{
    if (message)
        message->clear();
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString anomalie;
    const auto extremes = Lire(fichier, &anomalie);
    if (message && !anomalie.isEmpty())
        *message = QStringLiteral("Le fichier %1 est endommagé : %2. %3")
                       .arg(chemin, anomalie,
                            extremes ? QStringLiteral("Les octets qui suivent la grille sont ignorés.")
                                     : QStringLiteral("Il n'est pas lu : les altitudes restent à 0 m."));
    return extremes;
}

std::optional<int> GrilleAltitudes::Altitude(int ligne, int colonne) const
{
    if (ligne < -90 * UnitesParDegre || ligne > 90 * UnitesParDegre
        || colonne < -180 * UnitesParDegre || colonne > 180 * UnitesParDegre)
        return std::nullopt;
    return m_cellules[Indice(ligne, colonne)];
}

std::span<const std::int16_t> GrilleAltitudes::Ligne(int ligne) const
{
    if (ligne < -DemiLignes || ligne > DemiLignes)
        return {};
    return {m_cellules.data() + Indice(ligne, -DemiColonnes), std::size_t(Colonnes)};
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
