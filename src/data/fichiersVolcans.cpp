#include "fichiersVolcans.h"

#include "codesVolcans.h"
#include "cp1252.h"
#include "enregistrementsBinaires.h"
#include "ligneTexte.h"
#include "nombreTexte.h"

#include <QByteArray>
#include <QIODevice>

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
                                     std::vector<TVolcan> &volcans, bool *enteteTrouve)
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
    if (enteteTrouve)
        *enteteTrouve = entete;

    ResultatFichier r;
    while (entete && !lecteur.Fin()) {
        const QByteArrayView ligne = lecteur.LireLigneTexte();
        if (ligne.size() == 6 && QByteArray(ligne.data(), 6).toUpper() == "</PRE>")
            break;
        const auto latitude = ConvertirNombre(Colonnes(ligne, 63, 69), seps);
        const auto longitude = ConvertirNombre(Colonnes(ligne, 71, 78), seps);
        const auto altitude = ConvertirNombre(Colonnes(ligne, 81, 85), seps);
        if (!latitude || !longitude || !altitude) {
            if (r.lignesIgnorees++ == 0)
                r.premiereLigneIgnoree = lecteur.NumeroLigne();
            continue;
        }
        if (static_cast<qint64>(volcans.size()) >= MaxVolcans)
            return ResultatFichier::Echec(
                QStringLiteral("Ligne %1 : plus de %2 volcans").arg(lecteur.NumeroLigne()).arg(MaxVolcans),
                lecteur.NumeroLigne());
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
    return r;
}

ResultatFichier EcrireVolcansTexte(QIODevice &sortie, const std::vector<TVolcan> &volcans)
{
    static constexpr const char *Datations[10] = {"  ", "D1", "D2", "D3", "D4", "D5",
                                                  "D6", "D7", "U ", "Q "};
    auto champ = [](double v, int decimales, int largeur) {
        return QByteArray::number(v, 'f', decimales).rightJustified(largeur, ' ');
    };
    QByteArray texte = "Number    Name                      Location                   "
                       "Lat     Long      Elev  Type\r\n";
    texte += QByteArray(133, '-') + "\r\n";
    for (const TVolcan &v : volcans) {
        QByteArray ligne(10, ' ');                                      // 1-10
        // The line reader drops control bytes, so one in a name (the zero character of a
        // 25-character name read from a ".fvo" file) would shift every later column: a blank.
        QByteArray nom = TexteVersCp1252(v.Nom.left(25)).leftJustified(25, ' ');
        for (char &c : nom)
            if (static_cast<unsigned char>(c) < 0x20)
                c = ' ';
        ligne += nom;                                                   // 11-35
        ligne += QByteArray(27, ' ');                                   // 36-62
        ligne += champ(v.Latitude, 3, 7) + ' ';                         // 63-69, 70
        ligne += champ(v.Longitude, 3, 8) + "  ";                       // 71-78, 79-80
        ligne += champ(v.Altitude, 0, 5) + ' ';                         // 81-85, 86
        ligne += MotsTypeVolcan(v.TypeVolcan).toByteArray().leftJustified(20, ' ');  // 87-106
        ligne += QByteArray(25, ' ');                                   // 107-131
        ligne += Datations[v.Activite <= 9 ? v.Activite : 0];          // 132-133
        texte += ligne + "\r\n";
    }
    texte += "</PRE>\r\n";
    if (sortie.write(texte) != texte.size())
        return ResultatFichier::Echec(
            QStringLiteral("Erreur d'écriture : %1").arg(sortie.errorString()));
    return {};
}

} // namespace plako
