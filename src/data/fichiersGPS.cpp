#include "fichiersGPS.h"

#include "cp1252.h"
#include "enregistrementsBinaires.h"
#include "ligneTexte.h"
#include "messagesDonnees.h"
#include "nombreTexte.h"

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <cmath>

namespace plako {

namespace {

bool ContientMajuscules(QByteArrayView ligne, QByteArrayView motif)
{
    return QByteArray(ligne.data(), ligne.size()).toUpper().contains(motif);
}

// Reads the six numbers of a "POS " or "VEL " line. Each of the first five runs from the first
// non-blank to the next blank (included); the sixth to the next blank or the end of the line.
bool LireSixNombres(QByteArrayView reste, const Separateurs &seps, double *valeurs)
{
    for (int i = 0; i < 6; ++i) {
        qsizetype debut = 0;
        while (debut < reste.size() && reste[debut] == ' ')
            ++debut;
        reste = reste.sliced(debut);
        qsizetype blanc = reste.indexOf(' ');
        qsizetype longueur;
        if (blanc >= 0)
            longueur = blanc + 1;
        else
            longueur = i == 5 ? reste.size() : 0;
        const auto valeur = ConvertirNombre(reste.first(longueur), seps);
        if (!valeur)
            return false;
        valeurs[i] = *valeur;
        reste = reste.sliced(longueur);
    }
    return true;
}

} // namespace

ResultatFichier LireGPSBinaire(QIODevice &source, std::vector<TStationGPS> &stations)
{
    std::vector<TStationGPS> lues;
    const ResultatFichier r = LireEnregistrements(
        source, TailleStationGPS, MaxStations, [&lues](const unsigned char *p) {
            lues.push_back(DecoderStation(p, static_cast<std::int16_t>(lues.size())));
        });
    if (r)
        stations.swap(lues);
    return r;
}

ResultatFichier EcrireGPSBinaire(QIODevice &sortie, const std::vector<TStationGPS> &stations)
{
    std::vector<const TStationGPS *> affichees;
    for (const TStationGPS &s : stations)
        if (s.Affiche != 0)
            affichees.push_back(&s);
    return EcrireEnregistrements(sortie, TailleStationGPS, static_cast<qint64>(affichees.size()),
                                 [&affichees](qint64 i, unsigned char *p) {
                                     EncoderStation(*affichees[static_cast<std::size_t>(i)], p);
                                 });
}

ResultatFichier ImporterGPSTexte(QIODevice &source, const Separateurs &seps,
                                 std::vector<TStationGPS> &stations)
{
    stations.clear();
    LecteurLignes lecteur(source);

    bool entete = false;
    while (!lecteur.Fin()) {
        if (ContientMajuscules(lecteur.LireLigneTexte(), "LAT ")) {
            entete = true;
            break;
        }
    }

    TStationGPS travail;
    travail.Affiche = 1;
    qint64 lignesDonnees = 0;
    qint64 lignesLues = 0;   // "POS " and "VEL " lines
    while (entete && !lecteur.Fin()) {
        const QByteArrayView ligne = lecteur.LireLigneTexte();
        lignesDonnees += !LigneBlanche(ligne);
        // The code: the first 4 characters, or none when the 5th is not a blank.
        const QByteArrayView code = ligne.size() > 4 && ligne[4] != ' ' ? QByteArrayView()
                                                                          : ligne.first(std::min<qsizetype>(ligne.size(), 4));
        travail.Code = Cp1252VersTexte(code);
        const QByteArrayView reste = ligne.sliced(std::min<qsizetype>(ligne.size(), 5));

        const qsizetype pos = reste.indexOf(QByteArrayView("POS "));
        const qsizetype vel = pos >= 0 ? -1 : reste.indexOf(QByteArrayView("VEL "));
        const qsizetype mot = pos >= 0 ? pos : vel;
        if (mot < 0)
            continue;
        // The text itself and the one character after it go with it.
        const QByteArrayView nombres = reste.sliced(std::min(reste.size(), mot + 5));
        double v[6];
        if (!LireSixNombres(nombres, seps, v))
            return ResultatFichier::Echec(QStringLiteral("nombre illisible"), lecteur.NumeroLigne());
        ++lignesLues;
        if (pos >= 0) {
            if (!BornesLatitude.Contient(v[0]) || !BornesLongitude.Contient(v[1]))
                return ResultatFichier::Echec(
                    QStringLiteral("position hors limites (latitude de -90 à 90°, longitude de -180 à 360°)"),
                    lecteur.NumeroLigne());
            travail.Latitude = v[0];
            travail.Longitude = v[1];
            travail.Altitude = v[2];
            travail.IncLatitude = v[3];
            travail.IncLongitude = v[4];
            travail.IncAltitude = v[5];
            continue;
        }
        travail.VitLatitude = v[0];
        travail.VitLongitude = v[1];
        travail.VitAltitude = v[2];
        travail.IncVitLatitude = v[3];
        travail.IncVitLongitude = v[4];
        travail.IncVitAltitude = v[5];
        if (travail.IncVitLatitude != 0.0) {
            if (static_cast<qint64>(stations.size()) >= MaxStations)
                return ResultatFichier::Echec(QStringLiteral("plus de %1 stations").arg(MaxStations),
                                              lecteur.NumeroLigne());
            travail.Numero = static_cast<std::int16_t>(stations.size());
            stations.push_back(travail);
        }
    }
    if (lecteur.ErreurLecture())
        return ResultatFichier::Echec(
            QStringLiteral("Erreur de lecture : %1").arg(source.errorString()), lecteur.NumeroLigne());
    // Without its header, or with lines none of which is a "POS " or "VEL " line, the file is not
    // a table.
    if (!entete || (lignesLues == 0 && lignesDonnees > 0))
        return ResultatFichier::Echec(TexteFormatGPSNonReconnu());
    return {};
}

ResultatFichier EcrireGPSTexte(QIODevice &sortie, const std::vector<TStationGPS> &stations)
{
    auto nombre = [](double v) { return QByteArray::number(v, 'g', 17); };
    QByteArray texte = "Name Comp   Lat Long Height Sig_N Sig_E Sig_U\r\n";
    ResultatFichier r;
    for (const TStationGPS &s : stations) {
        const double valeurs[2][6] = {
            {s.Latitude, s.Longitude, s.Altitude, s.IncLatitude, s.IncLongitude, s.IncAltitude},
            {s.VitLatitude, s.VitLongitude, s.VitAltitude,
             s.IncVitLatitude, s.IncVitLongitude, s.IncVitAltitude}};
        if (!BornesLatitude.Contient(s.Latitude) || !BornesLongitude.Contient(s.Longitude)
            || !std::all_of(&valeurs[0][0], &valeurs[0][0] + 12, [](double v) { return std::isfinite(v); })) {
            ++r.omis;
            continue;
        }
        // The line reader drops control bytes: one in a code would shift the rest of the line.
        QByteArray code = TexteVersCp1252(s.Code.left(4)).leftJustified(4, ' ');
        for (char &c : code)
            if (static_cast<unsigned char>(c) < 0x20)
                c = ' ';
        for (int ligne = 0; ligne < 2; ++ligne) {
            const double *v = valeurs[ligne];
            texte += code + (ligne == 0 ? " POS  " : " VEL  ");
            for (int i = 0; i < 6; ++i)
                texte += nombre(v[i]) + (i < 5 ? " " : "\r\n");
        }
        if (texte.size() > (1 << 18)) {
            if (sortie.write(texte) != texte.size())
                return ResultatFichier::Echec(
                    QStringLiteral("Erreur d'écriture : %1").arg(sortie.errorString()));
            texte.clear();
        }
    }
    if (sortie.write(texte) != texte.size())
        return ResultatFichier::Echec(
            QStringLiteral("Erreur d'écriture : %1").arg(sortie.errorString()));
    return r;
}

} // namespace plako
