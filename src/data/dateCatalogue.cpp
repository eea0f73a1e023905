#include "dateCatalogue.h"

#include <cmath>

namespace plako {

namespace {

// Days from 1 January 1970 in the proleptic Gregorian calendar (H. Hinnant's algorithm).
qint64 JoursCivils(qint64 a, unsigned m, unsigned j)
{
    a -= m <= 2;
    const qint64 ere = (a >= 0 ? a : a - 399) / 400;
    const unsigned ad = static_cast<unsigned>(a - ere * 400);
    const unsigned jda = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + j - 1;
    const unsigned jde = ad * 365 + ad / 4 - ad / 100 + jda;
    return ere * 146097 + static_cast<qint64>(jde) - 719468;
}

constexpr qint64 Jours18991230 = -25569;   // JoursCivils(1899, 12, 30)

bool Bissextile(int a)
{
    return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
}

int JoursDuMois(int a, int m)
{
    static constexpr int jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && Bissextile(a) ? 29 : jours[m - 1];
}

// A decimal field: leading blanks, then one or more digits and nothing else.
std::optional<int> Champ(QByteArrayView texte, qsizetype premiere, qsizetype largeur)
{
    const qsizetype debut = premiere - 1;
    if (debut >= texte.size())
        return std::nullopt;
    const QByteArrayView champ = texte.sliced(debut, std::min(largeur, texte.size() - debut));
    qsizetype i = 0;
    while (i < champ.size() && champ[i] == ' ')
        ++i;
    if (i == champ.size())
        return std::nullopt;
    int valeur = 0;
    for (; i < champ.size(); ++i) {
        if (champ[i] < '0' || champ[i] > '9')
            return std::nullopt;
        valeur = valeur * 10 + (champ[i] - '0');
    }
    return valeur;
}

} // namespace

double EncoderDateHeure(int annee, int mois, int jour, int heure, int minute, int seconde)
{
    return ComposerDateHeure(JoursCivils(annee, mois, jour) - Jours18991230, heure * 3600 + minute * 60 + seconde);
}

double ComposerDateHeure(qint64 jours, int secondes)
{
    const double fraction = secondes / 86400.0;
    return jours >= 0 ? double(jours) + fraction : double(jours) - fraction;
}

std::optional<qint64> LireJourCatalogue(QByteArrayView texte)
{
    const auto annee = Champ(texte, 1, 4);
    const auto mois = Champ(texte, 6, 2);
    const auto jour = Champ(texte, 9, 2);
    if (!annee || !mois || !jour)
        return std::nullopt;
    if (*annee < 1 || *mois < 1 || *mois > 12 || *jour < 1 || *jour > JoursDuMois(*annee, *mois))
        return std::nullopt;
    return JoursCivils(*annee, *mois, *jour) - Jours18991230;
}

std::optional<int> LireHeureCatalogue(QByteArrayView texte)
{
    const auto heure = Champ(texte, 12, 2);
    const auto minute = Champ(texte, 15, 2);
    const auto seconde = Champ(texte, 18, 2);
    if (!heure || !minute || !seconde || *heure > 23 || *minute > 59 || *seconde > 59)
        return std::nullopt;
    return *heure * 3600 + *minute * 60 + *seconde;
}

std::optional<double> LireDateCatalogue(QByteArrayView texte)
{
    texte = texte.first(std::min<qsizetype>(texte.size(), 22));
    const auto jours = LireJourCatalogue(texte);
    const auto secondes = LireHeureCatalogue(texte);
    if (!jours || !secondes)
        return std::nullopt;
    return ComposerDateHeure(*jours, *secondes);
}

QDateTime DecoderDateHeure(double dateHeure)
{
    // Years 1 to 9999 span -693593 to 2958465 days.
    if (!std::isfinite(dateHeure) || dateHeure <= -693594.0 || dateHeure >= 2958466.0)
        return {};
    const double entier = std::trunc(dateHeure);
    const qint64 millisecondes = std::llround(std::fabs(dateHeure - entier) * 86400000.0);
    const QDate jour = QDate(1899, 12, 30).addDays(static_cast<qint64>(entier));
    return QDateTime(jour, QTime(0, 0), Qt::UTC).addMSecs(millisecondes);
}

} // namespace plako
