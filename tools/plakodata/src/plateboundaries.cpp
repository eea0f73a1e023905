#include "plateboundaries.h"

#include "cp1252.h"
#include "gzipfile.h"
#include "modelePlaques.h"
#include "outputs.h"

#include <QDir>
#include <QHash>
#include <QSet>

namespace plakodata {
namespace {

const QString kStepsSource = QStringLiteral("PB2002_steps.dat.txt.gz");
const QString kPolesSource = QStringLiteral("PB2002_poles.dat.txt.gz");
const QString kPlates = QStringLiteral("plaques.txt");

// The plates of PB2002 by their two-letter code, in French.
const QHash<QString, QString> &plateNames()
{
    static const QHash<QString, QString> names = {
        {"AF", "Afrique (Nubie)"}, {"AM", "Amour"}, {"AN", "Antarctique"}, {"AP", "Altiplano"},
        {"AR", "Arabie"}, {"AS", "Égée"}, {"AT", "Anatolie"}, {"AU", "Australie"},
        {"BH", "Tête d'Oiseau"}, {"BR", "Balmoral Reef"}, {"BS", "Mer de Banda"}, {"BU", "Birmanie"},
        {"CA", "Caraïbes"}, {"CL", "Carolines"}, {"CO", "Cocos"}, {"CR", "Conway Reef"},
        {"EA", "Île de Pâques"}, {"EU", "Eurasie"}, {"FT", "Futuna"}, {"GP", "Galápagos"},
        {"IN", "Inde"}, {"JF", "Juan de Fuca"}, {"JZ", "Juan Fernández"}, {"KE", "Kermadec"},
        {"MA", "Mariannes"}, {"MN", "Manus"}, {"MO", "Maoke"}, {"MS", "Mer des Moluques"},
        {"NA", "Amérique du Nord"}, {"NB", "Bismarck Nord"}, {"ND", "Andes du Nord"},
        {"NH", "Nouvelles-Hébrides"}, {"NI", "Niuafo'ou"}, {"NZ", "Nazca"}, {"OK", "Okhotsk"},
        {"ON", "Okinawa"}, {"PA", "Pacifique"}, {"PM", "Panama"}, {"PS", "Philippines"},
        {"RI", "Rivera"}, {"SA", "Amérique du Sud"}, {"SB", "Bismarck Sud"}, {"SC", "Scotia"},
        {"SL", "Shetland"}, {"SO", "Somalie"}, {"SS", "Mer des Salomon"}, {"SU", "Sonde"},
        {"SW", "Sandwich"}, {"TI", "Timor"}, {"TO", "Tonga"}, {"WL", "Woodlark"}, {"YA", "Yangtsé"},
    };
    return names;
}

const QSet<QString> &boundaryClasses()
{
    static const QSet<QString> classes = {"SUB", "OSR", "CRB", "OTF", "CTF", "OCB", "CCB"};
    return classes;
}

bool isNumber(const QString &text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

// A number within [low, high]: NaN and infinities are not.
bool numberWithin(const QString &text, double low, double high)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && v >= low && v <= high;
}

} // namespace

QStringList plateSources(const QString &listsDir)
{
    const QDir lists(listsDir);
    return {lists.filePath(kStepsSource), lists.filePath(kPolesSource)};
}

QStringList plateOutputs()
{
    return {kPlates};
}

bool plateBoundariesFile(const QByteArray &steps, const QByteArray &poles, QByteArray &file, QString &error)
{
    QStringList lines = {
        QString(),   // the header, with the counts, once they are known
        QStringLiteral("# Bird, P. (2003), An updated digital model of plate boundaries, Geochem. Geophys. "
                       "Geosyst. 4(3), 1027, doi:10.1029/2001GC000252; files converted by H. Ahlenius, "
                       "Nordpil; ODC-By 1.0."),
        QStringLiteral("# P code latitude longitude deg/Ma name: rotation pole of the plate relative to the "
                       "Pacific plate (counterclockwise)."),
        QStringLiteral("# S left right class overriding mm/a lon1 lat1 lon2 lat2: a boundary step; the left "
                       "plate lies on the left going from point 1 to point 2; overriding is the plate over a "
                       "subduction zone, - otherwise; mm/a is the speed of one plate relative to the other."),
    };
    QSet<QString> withPole;
    int lineNumber = 0;
    for (const QString &line : QString::fromLatin1(poles).split(QLatin1Char('\n'))) {
        ++lineNumber;
        const QString row = line.trimmed();
        if (row.isEmpty())
            continue;
        // (A2, F9.3, F10.3, F9.4), then the source of the pole.
        const QStringList f = row.left(30).simplified().split(QLatin1Char(' '));
        if (f.size() != 4 || !plateNames().contains(f[0])) {
            error = QStringLiteral("poles, line %1: not a pole of a known plate").arg(lineNumber);
            return false;
        }
        if (!numberWithin(f[1], -90, 90) || !numberWithin(f[2], -180, 180)
            || !numberWithin(f[3], -plako::VitesseRotationMax, plako::VitesseRotationMax)) {
            error = QStringLiteral("poles, line %1: a position beyond the globe or a rate beyond %2 degrees/Ma")
                        .arg(lineNumber).arg(plako::VitesseRotationMax);
            return false;
        }
        if (withPole.contains(f[0])) {
            error = QStringLiteral("poles, line %1: a second pole of %2").arg(lineNumber).arg(f[0]);
            return false;
        }
        withPole.insert(f[0]);
        lines << QStringLiteral("P %1 %2 %3 %4 %5").arg(f[0], f[1], f[2], f[3], plateNames().value(f[0]));
    }
    lineNumber = 0;
    int count = 0;
    for (const QString &line : QString::fromLatin1(steps).split(QLatin1Char('\n'))) {
        ++lineNumber;
        const QStringList f = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.isEmpty())
            continue;
        QString id = f.value(1);
        id.remove(QLatin1Char(':'));
        QString kind = f.value(14);
        kind.remove(QLatin1Char(':')).remove(QLatin1Char('*'));
        const QString left = id.left(2), right = id.mid(3, 2);
        const QChar mark = id.size() == 5 ? id[2] : QChar();
        bool numbers = f.size() == 15;
        for (int i = 2; numbers && i < 14; ++i)
            numbers = isNumber(f[i]);
        if (!numbers || (mark != u'-' && mark != u'/' && mark != u'\\') || !boundaryClasses().contains(kind)
            || (kind == QLatin1String("SUB") && mark == u'-')) {
            error = QStringLiteral("steps, line %1: not a boundary step").arg(lineNumber);
            return false;
        }
        if (!numberWithin(f[2], -180, 180) || !numberWithin(f[3], -90, 90) || !numberWithin(f[4], -180, 180)
            || !numberWithin(f[5], -90, 90) || !numberWithin(f[8], 0, plako::VitesseLimiteMax)) {
            error = QStringLiteral("steps, line %1: a point beyond the globe or a speed beyond 0-%2 mm/a")
                        .arg(lineNumber).arg(plako::VitesseLimiteMax);
            return false;
        }
        if (!withPole.contains(left) || !withPole.contains(right)) {
            error = QStringLiteral("steps, line %1: plate without a pole").arg(lineNumber);
            return false;
        }
        // "/" puts the first plate over the slab, "\" the second.
        const QString overriding = kind != QLatin1String("SUB") ? QStringLiteral("-") : mark == u'/' ? left : right;
        lines << QStringLiteral("S %1 %2 %3 %4 %5 %6 %7 %8 %9")
                     .arg(left, right, kind, overriding, f[8], f[2], f[3], f[4], f[5]);
        ++count;
    }
    if (count == 0) {
        error = QStringLiteral("steps: no boundary step");
        return false;
    }
    // The counts let the program tell a cut file from a whole one.
    lines[0] = QStringLiteral("PLAQUES PB2002 %1 %2").arg(withPole.size()).arg(count);
    file = plako::TexteVersCp1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    return true;
}

bool writePlateBoundaries(const QString &listsDir, const QString &dir, QTextStream &log, QString &error)
{
    const QStringList sources = plateSources(listsDir);
    QByteArray steps, poles, bytes;
    if (!readGzip(sources[0], steps, error) || !readGzip(sources[1], poles, error))
        return false;
    if (!plateBoundariesFile(steps, poles, bytes, error))
        return false;
    if (!writeText(QDir(dir).filePath(kPlates), bytes, error))
        return false;
    log << QStringLiteral("  %1: %2 boundary steps and %3 poles of PB2002")
               .arg(kPlates).arg(bytes.count("\nS ")).arg(bytes.count("\nP "))
        << Qt::endl;
    return true;
}

} // namespace plakodata
