#include "fichiersSeismes.h"

#include "dateCatalogue.h"
#include "enregistrementsBinaires.h"
#include "ligneTexte.h"
#include "messagesDonnees.h"
#include "nombreTexte.h"

#include <QByteArray>
#include <QIODevice>

#include <cstring>

namespace plako {

namespace {

bool EstFinPre(QByteArrayView ligne)
{
    return ligne.size() == 6 && QByteArray(ligne.data(), 6).toUpper() == "</PRE>";
}

} // namespace

ResultatFichier LireSeismesBinaire(QIODevice &source, std::vector<TSeisme> &seismes)
{
    std::vector<TSeisme> lus;
    if (!source.isSequential()) {
        const qint64 attendus = (source.size() - source.pos() + TailleSeisme - 1) / TailleSeisme;
        lus.reserve(static_cast<std::size_t>(std::clamp<qint64>(attendus, 0, MaxSeismes)));
    }
    const ResultatFichier r = LireEnregistrements(
        source, TailleSeisme, MaxSeismes,
        [&lus](const unsigned char *p) { lus.push_back(DecoderSeisme(p)); });
    if (r)
        seismes.swap(lus);
    return r;
}

ResultatFichier EcrireSeismesBinaire(QIODevice &sortie, const std::vector<TSeisme> &seismes)
{
    return EcrireEnregistrements(sortie, TailleSeisme, static_cast<qint64>(seismes.size()),
                                 [&seismes](qint64 i, unsigned char *p) {
                                     EncoderSeisme(seismes[static_cast<std::size_t>(i)], p);
                                 });
}

ResultatFichier ImporterSeismesTexte(QIODevice &source, const Separateurs &seps,
                                     std::vector<TSeisme> &seismes)
{
    seismes.clear();
    // An export line holds at least the 54 characters of its fields.
    if (!source.isSequential())
        seismes.reserve(static_cast<std::size_t>(std::clamp<qint64>((source.size() - source.pos()) / 56, 0, MaxSeismes)));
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
    // Events of one day follow each other: the day of the previous line is kept.
    char jourPrecedent[10] = {};
    qint64 joursPrecedents = 0;
    while (entete && !lecteur.Fin()) {
        const QByteArrayView ligne = lecteur.LireLigneTexte();
        if (EstFinPre(ligne))
            break;
        lignesDonnees += !LigneBlanche(ligne);
        // Plain values, not optionals: this loop runs a million times in a large export.
        double date = 0;
        bool dateLue = false;
        if (ligne.size() >= 22) {
            bool jourLu = std::memcmp(ligne.data(), jourPrecedent, 10) == 0;
            if (!jourLu) {
                if (const auto jours = LireJourCatalogue(ligne)) {
                    std::memcpy(jourPrecedent, ligne.data(), 10);
                    joursPrecedents = *jours;
                    jourLu = true;
                }
            }
            const auto secondes = LireHeureCatalogue(ligne);
            if (jourLu && secondes) {
                date = ComposerDateHeure(joursPrecedents, *secondes);
                dateLue = true;
            }
        } else if (const auto d = LireDateCatalogue(ligne)) {
            date = *d;
            dateLue = true;
        }
        double latitude, longitude, profondeur, magnitude;
        if (!dateLue || !LireNombre(Colonnes(ligne, 24, 31), seps, latitude) || !BornesLatitude.Contient(latitude)
            || !LireNombre(Colonnes(ligne, 33, 41), seps, longitude) || !BornesLongitude.Contient(longitude)
            || !LireNombre(Colonnes(ligne, 43, 48), seps, profondeur) || !BornesProfondeur.Contient(profondeur)
            || !LireNombre(Colonnes(ligne, 50, 54), seps, magnitude) || !BornesMagnitude.Contient(magnitude)) {
            if (r.lignesIgnorees++ == 0)
                r.premiereLigneIgnoree = lecteur.NumeroLigne();
            continue;
        }
        if (static_cast<qint64>(seismes.size()) >= MaxSeismes)
            return ResultatFichier::Echec(QStringLiteral("plus de %1 séismes").arg(MaxSeismes), lecteur.NumeroLigne());
        seismes.push_back({date, static_cast<float>(latitude), static_cast<float>(longitude),
                           static_cast<float>(profondeur), static_cast<float>(magnitude)});
    }
    if (lecteur.ErreurLecture())
        return ResultatFichier::Echec(
            QStringLiteral("Erreur de lecture : %1").arg(source.errorString()), lecteur.NumeroLigne());
    // Without its dashed line, or with lines none of which is an event, the file is not an export.
    if (!entete || (seismes.empty() && lignesDonnees > 0))
        return ResultatFichier::Echec(TexteFormatSeismesNonReconnu());
    return r;
}

ResultatFichier EcrireSeismesTexte(QIODevice &sortie, const std::vector<TSeisme> &seismes)
{
    QByteArray texte = "Date       Time             Lat       Lon  Depth   Mag\r\n"
                       "------------------------------------------------------\r\n";
    ResultatFichier r;
    for (const TSeisme &s : seismes) {
        const QDateTime d = DecoderDateHeure(s.DateHeure);
        const auto latitude = ChampNombre(s.Latitude, BornesLatitude, 4, 8);
        const auto longitude = ChampNombre(s.Longitude, BornesLongitude, 4, 9);
        const auto profondeur = ChampNombre(s.Profondeur, BornesProfondeur, 2, 6);
        const auto magnitude = ChampNombre(s.Magnitude, BornesMagnitude, 2, 5);
        if (!d.isValid() || !latitude || !longitude || !profondeur || !magnitude) {
            ++r.omis;
            continue;
        }
        texte += d.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss.00")).toLatin1() + ' ' + *latitude + ' ' + *longitude
                 + ' ' + *profondeur + ' ' + *magnitude + "\r\n";
        if (texte.size() > (1 << 18)) {
            if (sortie.write(texte) != texte.size())
                return ResultatFichier::Echec(
                    QStringLiteral("Erreur d'écriture : %1").arg(sortie.errorString()));
            texte.clear();
        }
    }
    texte += "</PRE>\r\n";
    if (sortie.write(texte) != texte.size())
        return ResultatFichier::Echec(
            QStringLiteral("Erreur d'écriture : %1").arg(sortie.errorString()));
    return r;
}

} // namespace plako
