#pragma once
// Date-times of the earthquake catalogue: days since 30 December 1899, the time of day as the
// fraction of a day. Before that day the whole part is negative and the time counts away from
// zero (-1.25 is 29 December 1899, 06:00), so the whole part always names the day and the
// absolute fraction the time, as in existing files.
#include <QByteArrayView>
#include <QDateTime>

#include <optional>

namespace plako {

// The first 22 characters of a catalogue line, "yyyy/mm/dd hh:mm:ss.ss": year in columns 1-4,
// month 6-7, day 9-10, hour 12-13, minute 15-16, second 18-19, all decimal (leading blanks
// allowed); separators and the hundredths are not read. No value for a field that is empty,
// not a number or out of range (years 1 to 9999, real calendar days).
std::optional<double> LireDateCatalogue(QByteArrayView texte);

// The two halves of LireDateCatalogue, for readers that keep the day of the previous line:
// days since 30 December 1899 from columns 1-10, seconds of the day from columns 12-19.
std::optional<qint64> LireJourCatalogue(QByteArrayView texte);
std::optional<int> LireHeureCatalogue(QByteArrayView texte);
double ComposerDateHeure(qint64 jours, int secondes);

// Date and time (whole seconds, no time zone) to the catalogue value, and back.
double EncoderDateHeure(int annee, int mois, int jour, int heure, int minute, int seconde);
QDateTime DecoderDateHeure(double dateHeure);   // invalid for values outside years 1..9999

} // namespace plako
