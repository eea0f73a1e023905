#include "exemplesGPS.h"

#include "cp1252.h"
#include "importsGPS.h"
#include "ligneTexte.h"
#include "nombreTexte.h"

#include <QIODevice>

namespace plako {

QString ChargerExemples(QIODevice &source, const Separateurs &seps, std::vector<TStationGPS> &exemples)
{
    LecteurLignes lecteur(source);
    while (!lecteur.Fin()) {
        const QByteArrayView ligne = lecteur.LireLigneTexte();
        if (lecteur.ErreurLecture())
            return QStringLiteral("Erreur de lecture de %1").arg(FichierExemples);
        TStationGPS exemple;
        exemple.Code = Cp1252VersTexte(ligne.first(std::min<qsizetype>(4, ligne.size())));
        QByteArrayView reste = ligne.size() > 6 ? ligne.sliced(6) : QByteArrayView();
        struct Champ {
            double *valeur;
            BornesValeur bornes;
            const char *nom;
        };
        // A position on the world picture, a velocity that a station can have.
        const Champ champs[] = {{&exemple.Latitude, {-90.0, 90.0}, "une latitude (de -90 à 90°)"},
                                {&exemple.Longitude, {-180.0, 180.0}, "une longitude (de -180 à 180°)"},
                                {nullptr, {}, nullptr},
                                {&exemple.VitLatitude, BornesVitesseGPS, "une vitesse (en mm/an)"},
                                {&exemple.VitLongitude, BornesVitesseGPS, "une vitesse (en mm/an)"}};
        for (const Champ &champ : champs) {
            // Each field ends at the next tab; a field without one is empty.
            const qsizetype tab = reste.indexOf('\t');
            const QByteArrayView texte = tab < 0 ? QByteArrayView() : reste.first(tab);
            reste = tab < 0 ? QByteArrayView() : reste.sliced(tab + 1);
            const std::optional<double> valeur = ConvertirNombre(texte, seps);
            if (!valeur)
                return QStringLiteral("'%1' n'est pas une valeur numérique correcte (%2, ligne %3)")
                    .arg(Cp1252VersTexte(texte), FichierExemples)
                    .arg(lecteur.NumeroLigne());
            if (!champ.valeur)
                continue;
            if (!champ.bornes.Contient(*valeur))
                return QStringLiteral("'%1' n'est pas %2 (%3, ligne %4)")
                    .arg(Cp1252VersTexte(texte), QString::fromUtf8(champ.nom), FichierExemples)
                    .arg(lecteur.NumeroLigne());
            *champ.valeur = *valeur;
        }
        exemples.push_back(exemple);
    }
    return {};
}

std::size_t TirerExemple(std::size_t nombre, QRandomGenerator &hasard)
{
    return std::size_t(hasard.bounded(quint64(nombre)));
}

std::optional<std::size_t> TirerReference(const std::vector<TStationGPS> &exemples, std::size_t station,
                                          QRandomGenerator &hasard)
{
    std::vector<std::size_t> autres;
    for (std::size_t i = 0; i < exemples.size(); ++i)
        if (exemples[i].Code != exemples[station].Code)
            autres.push_back(i);
    if (autres.empty())
        return std::nullopt;
    return autres[TirerExemple(autres.size(), hasard)];
}

bool DeuxStationsDifferentes(const std::vector<TStationGPS> &exemples)
{
    for (const TStationGPS &e : exemples)
        if (e.Code != exemples.front().Code)
            return true;
    return false;
}

} // namespace plako
