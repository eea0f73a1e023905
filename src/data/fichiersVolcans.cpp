#include "fichiersVolcans.h"

#include "codesVolcans.h"
#include "cp1252.h"
#include "enregistrementsBinaires.h"
#include "ligneTexte.h"
#include "messagesDonnees.h"
#include "nombreTexte.h"

#include <QByteArray>
#include <QIODevice>

#include <cmath>

namespace plako {

ResultatFichier LireVolcansBinaire(QIODevice &source, std::vector<TVolcan> &volcans)
{
    std::vector<TVolcan> lus;
    const ResultatFichier r = LireEnregistrements(
        source, TailleVolcan, MaxVolcans,
        [&lus](const unsigned char *p) { lus.push_back(DecoderVolcan(p)); });
    if (r)
        volcans.swap(lus);
    return r;
}

ResultatFichier EcrireVolcansBinaire(QIODevice &sortie, const std::vector<TVolcan> &volcans)
{
    return EcrireEnregistrements(sortie, TailleVolcan, static_cast<qint64>(volcans.size()),
                                 [&volcans](qint64 i, unsigned char *p) {
                                     EncoderVolcan(volcans[static_cast<std::size_t>(i)], p);
                                 });
}

ResultatFichier ImporterVolcansTexte(QIODevice &source, const Separateurs &seps,
                                     std::vector<TVolcan> &volcans)
{
    volcans.clear();
    LecteurLignes lecteur(source);
    bool entete = false;
    while (!lecteur.Fin()) {
        if (lecteur.LireLigneTexte().contains(QByteArrayView("---------"))) {
            entete = true;
            break;
        }
    }

    ResultatFichier r;
    qint64 lignesDonnees = 0;
    while (entete && !lecteur.Fin()) {
        const QByteArrayView ligne = lecteur.LireLigneTexte();
        if (ligne.size() == 6 && QByteArray(ligne.data(), 6).toUpper() == "</PRE>")
            break;
        lignesDonnees += !LigneBlanche(ligne);
        const auto latitude = ConvertirNombre(Colonnes(ligne, 63, 69), seps);
        const auto longitude = ConvertirNombre(Colonnes(ligne, 71, 78), seps);
        const auto altitude = ConvertirNombre(Colonnes(ligne, 81, 85), seps);
        if (!latitude || !BornesLatitude.Contient(*latitude) || !longitude || !BornesLongitude.Contient(*longitude)
            || !altitude || !AltitudeVolcanLisible(*altitude)) {
            if (r.lignesIgnorees++ == 0)
                r.premiereLigneIgnoree = lecteur.NumeroLigne();
            continue;
        }
        if (static_cast<qint64>(volcans.size()) >= MaxVolcans)
            return ResultatFichier::Echec(QStringLiteral("plus de %1 volcans").arg(MaxVolcans), lecteur.NumeroLigne());
        TVolcan v;
        v.Nom = Cp1252VersTexte(Colonnes(ligne, 11, 35));
        v.Latitude = static_cast<float>(*latitude);
        v.Longitude = static_cast<float>(*longitude);
        v.Altitude = static_cast<float>(*altitude);
        v.TypeVolcan = CodeTypeVolcan(Colonnes(ligne, 87, 106));
        v.Activite = CodeActivite(Colonnes(ligne, 132, 133));
        volcans.push_back(std::move(v));
    }
    if (lecteur.ErreurLecture())
        return ResultatFichier::Echec(
            QStringLiteral("Erreur de lecture : %1").arg(source.errorString()), lecteur.NumeroLigne());
    // Without its dashed line, or with lines none of which is a volcano, the file is not an export.
    if (!entete || (volcans.empty() && lignesDonnees > 0))
        return ResultatFichier::Echec(TexteFormatVolcansNonReconnu());
    return r;
}

ResultatFichier EcrireVolcansTexte(QIODevice &sortie, const std::vector<TVolcan> &volcans)
{
    static constexpr const char *Datations[10] = {"  ", "D1", "D2", "D3", "D4", "D5",
                                                  "D6", "D7", "U ", "Q "};
    QByteArray texte = "Number    Name                      Location                   "
                       "Lat     Long      Elev  Type\r\n";
    texte += QByteArray(133, '-') + "\r\n";
    ResultatFichier r;
    for (const TVolcan &v : volcans) {
        const auto latitude = ChampNombre(v.Latitude, BornesLatitude, 3, 7);
        const auto longitude = ChampNombre(v.Longitude, BornesLongitude, 3, 8);
        // "-10000" does not fit the five columns of the altitude; "-1E4" does, and reads back as
        // the same unknown altitude.
        const auto altitude = std::isfinite(v.Altitude) && v.Altitude <= AltitudeInconnue
            ? std::optional<QByteArray>(" -1E4")
            : ChampNombre(v.Altitude, BornesAltitudeVolcan, 0, 5);
        if (!latitude || !longitude || !altitude) {
            ++r.omis;
            continue;
        }
        QByteArray ligne(10, ' ');                                      // 1-10
        // The line reader drops control bytes, so one in a name (the zero character of a
        // 25-character name read from a ".fvo" file) would shift every later column: a blank.
        QByteArray nom = TexteVersCp1252(v.Nom.left(25)).leftJustified(25, ' ');
        for (char &c : nom)
            if (static_cast<unsigned char>(c) < 0x20)
                c = ' ';
        ligne += nom;                                                   // 11-35
        ligne += QByteArray(27, ' ');                                   // 36-62
        ligne += *latitude + ' ';                                       // 63-69, 70
        ligne += *longitude + "  ";                                     // 71-78, 79-80
        ligne += *altitude + ' ';                                       // 81-85, 86
        ligne += MotsTypeVolcan(v.TypeVolcan).toByteArray().leftJustified(20, ' ');  // 87-106
        ligne += QByteArray(25, ' ');                                   // 107-131
        ligne += Datations[v.Activite <= 9 ? v.Activite : 0];          // 132-133
        texte += ligne + "\r\n";
    }
    texte += "</PRE>\r\n";
    if (sortie.write(texte) != texte.size())
        return ResultatFichier::Echec(
            QStringLiteral("Erreur d'écriture : %1").arg(sortie.errorString()));
    return r;
}

} // namespace plako
