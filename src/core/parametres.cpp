#include "parametres.h"

#include <QIODevice>
#include <QLocale>

#include <algorithm>
#include <iterator>

namespace plako {

namespace {

// The settings file is cp1252: bytes 0x80..0x9F carry typographic characters, the rest is Latin-1.
// The five unassigned bytes are kept as the C1 control of the same value.
QString DepuisCp1252(const QByteArray &octets)
{
    static const char16_t haut[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    QString texte;
    texte.reserve(octets.size());
    for (char c : octets) {
        const auto o = static_cast<unsigned char>(c);
        texte.append(o >= 0x80 && o < 0xA0 ? QChar(haut[o - 0x80]) : QChar(o));
    }
    return texte;
}

struct LigneConfig {
    QString ParametresDemarrage::*champ;
    const char *defaut;
};

// Lines 1..9 of config.pks in order; line 8 (the grid) has no default and is not joined.
const LigneConfig lignesConfig[9] = {
    {&ParametresDemarrage::fichierFondCouleur, "planisphere3600.jpg"},
    {&ParametresDemarrage::fichierFondNB, "planisphere_nb2.jpg"},
    {&ParametresDemarrage::fichierFondCouleurPrecis, "planisphere7200.jpg"},
    {&ParametresDemarrage::fichierFondNBPrecis, "planispherenb.jpg"},
    {&ParametresDemarrage::fichierGPS, "table2.txt"},
    {&ParametresDemarrage::fichierSeismes, "s.fse"},
    {&ParametresDemarrage::fichierVolcans, "volcans.fvo"},
    {&ParametresDemarrage::fichierAltitudes, nullptr},
    {&ParametresDemarrage::fichierPopulation, "Pop9515.tdp"},
};

enum class EtatLigne { Lue, TropLongue, Fin };

// Next line of the settings file into `octets`, without its line end (LF, CR or CR LF). Reads at
// most LongueurMaxLigneConfig bytes of it: the rest of a longer line is skipped a block at a time,
// never held, and the line is TropLongue. Fin when the file has no byte left.
EtatLigne LireLigneConfig(QIODevice &fichier, QByteArray &octets)
{
    octets.clear();
    bool lue = false;
    bool tropLongue = false;
    char bloc[4096];
    for (;;) {
        const qint64 n = fichier.peek(bloc, sizeof bloc);
        if (n <= 0)
            break;
        lue = true;
        const char *const debut = bloc;
        const char *const fin = debut + n;
        const char *const finLigne = std::find_if(debut, fin, [](char c) { return c == '\n' || c == '\r'; });
        const qint64 utiles = finLigne - debut;
        if (!tropLongue) {
            if (octets.size() + utiles > LongueurMaxLigneConfig) {
                tropLongue = true;
                octets.clear();
            } else {
                octets.append(debut, utiles);
            }
        }
        if (finLigne == fin) {
            fichier.skip(n);
            continue;
        }
        fichier.skip(utiles + 1);
        char suivant = 0;
        if (*finLigne == '\r' && fichier.peek(&suivant, 1) == 1 && suivant == '\n')
            fichier.skip(1);
        break;
    }
    if (!lue)
        return EtatLigne::Fin;
    return tropLongue ? EtatLigne::TropLongue : EtatLigne::Lue;
}

bool EstSeparateur(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// "/", "C:/", "C:" and the like: folders that keep their separator.
bool EstRacine(const QString &rep)
{
    if (rep.size() == 1 && EstSeparateur(rep[0]))
        return true;
    return (rep.size() == 2 || (rep.size() == 3 && EstSeparateur(rep[2]))) && rep[0].isLetter()
        && rep[1] == QLatin1Char(':');
}

} // namespace

Separateurs DetecterSeparateurs(const QLocale &locale)
{
    QLocale essai = locale;
    // "2,3" must read as a decimal number, not as 23 with a misplaced group separator.
    essai.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    essai.toDouble(QStringLiteral("2,3"), &ok);

    Separateurs seps;
    if (ok) {
        seps.decimal = QLatin1Char(',');
        seps.autre = QLatin1Char('.');
    } else {
        seps.decimal = QLatin1Char('.');
        seps.autre = QLatin1Char(',');
    }
    const QString groupe = locale.groupSeparator();
    if (!groupe.isEmpty() && groupe[0] != seps.decimal)
        seps.milliers = groupe[0];
    else
        seps.milliers = ok ? QLatin1Char(' ') : QLatin1Char(',');
    return seps;
}

QString RepertoireProgrammeDepuis(const QString &repertoireCourant)
{
    if (repertoireCourant.isEmpty() || EstSeparateur(repertoireCourant.back()))
        return repertoireCourant;
    return repertoireCourant + QLatin1Char('/');
}

QString RepertoireDonneesDepuis(const QString &repertoireCourant)
{
    QString rep = repertoireCourant;
    while (rep.size() > 1 && EstSeparateur(rep.back()) && !EstRacine(rep))
        rep.chop(1);
    return rep;
}

int ResolutionDepuisLigne(const QString &ligne8)
{
    const qsizetype longueur = ligne8.size() - 9;
    if (longueur <= 0)
        return 0;
    const QString chiffres = ligne8.mid(5, longueur);
    for (QChar c : chiffres) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    bool ok = false;
    const int valeur = chiffres.toInt(&ok);
    return ok ? valeur : 0;
}

ParametresDemarrage LireParametres(QIODevice *fichier, const QString &repertoireProgramme)
{
    ParametresDemarrage p;
    p.repertoireProgramme = repertoireProgramme;

    QString lignes[9];
    bool parDefaut[9] = {};
    if (fichier && fichier->isOpen() && fichier->isReadable()) {
        p.configLue = true;
        for (int i = 0; i < 9; ++i) {
            QByteArray octets;
            const EtatLigne etat = LireLigneConfig(*fichier, octets);
            if (etat == EtatLigne::Fin)
                break;
            if (etat == EtatLigne::TropLongue)
                parDefaut[i] = true;
            else
                lignes[i] = DepuisCp1252(octets);
        }
    } else {
        std::fill(std::begin(parDefaut), std::end(parDefaut), true);
    }

    for (int i = 0; i < 9; ++i) {
        if (parDefaut[i] && lignesConfig[i].defaut)
            lignes[i] = QString::fromLatin1(lignesConfig[i].defaut);
        if (i == 7)
            p.*lignesConfig[i].champ = lignes[i];
        else
            p.*lignesConfig[i].champ = repertoireProgramme + lignes[i];
    }

    p.resolutionMinutes = ResolutionDepuisLigne(p.fichierAltitudes);
    p.unitesParDegre = p.resolutionMinutes != 0 ? 60 / p.resolutionMinutes : 0;
    p.pasKm = p.resolutionMinutes * 1.85185;
    return p;
}

} // namespace plako
