#pragma once
// Start-up settings: the nine data file names of config.pks, the program folder and the grid
// parameters derived from line 8, and the locale's decimal separators.
#include <QString>

class QIODevice;
class QLocale;

namespace plako {

struct Separateurs {
    QChar decimal = QLatin1Char(',');   // SeparateurDecimal
    QChar autre = QLatin1Char('.');     // AutreSeparateur: the other one of "," and "."
    QChar milliers = QLatin1Char(' ');  // the locale's thousands separator, for picture formats
};

// Fills the separators from a locale: the text "2,3" is converted with the locale's rules; if
// that fails the decimal separator is "." and the other one ",".
Separateurs DetecterSeparateurs(const QLocale &locale);

// Working folder with "/" appended unless it already ends with one (a root stays "/" or "C:/");
// an empty folder stays empty.
QString RepertoireProgrammeDepuis(const QString &repertoireCourant);
// Working folder without its trailing separator (a root keeps it).
QString RepertoireDonneesDepuis(const QString &repertoireCourant);

struct ParametresDemarrage {
    QString repertoireProgramme;
    QString fichierFondCouleur;        // line 1
    QString fichierFondNB;             // line 2
    QString fichierFondCouleurPrecis;  // line 3
    QString fichierFondNBPrecis;       // line 4
    QString fichierGPS;                // line 5
    QString fichierSeismes;            // line 6
    QString fichierVolcans;            // line 7
    QString fichierAltitudes;          // line 8, not joined
    QString fichierPopulation;         // line 9
    bool configLue = false;            // false when config.pks could not be opened
    // Grid parameters from line 8; resolution 0 when the line holds no number.
    int resolutionMinutes = 0;
    int unitesParDegre = 0;
    double pasKm = 0.0;
};

// A line of config.pks is a file name: one longer than this many bytes is not one.
inline constexpr qsizetype LongueurMaxLigneConfig = 4096;

// Reads the nine lines of config.pks from `fichier` and joins lines 1-7 and 9 to repertoireProgramme
// by plain concatenation. Lines are cp1252, taken whole (no trimming) up to a LF, a CR or a CR LF;
// lines missing at the end read as empty. A line longer than LongueurMaxLigneConfig bytes is
// refused without being held in memory: its default is joined instead (line 8, which has none,
// is empty). With no device, or one not open for reading, the eight defaults are joined, line 8 is
// empty and configLue is false.
ParametresDemarrage LireParametres(QIODevice *fichier, const QString &repertoireProgramme);

// ResolutionMinutes from line 8: the characters from the 6th to the 5th-from-last; 0 when they do
// not form a whole number.
int ResolutionDepuisLigne(const QString &ligne8);

} // namespace plako
