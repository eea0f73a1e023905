#include "catalogcommands.h"

#include "conversions.h"
#include "messagesDonnees.h"

#include <algorithm>
#include <optional>

namespace plakodata {
namespace {

using plako::GenreCatalogue;

// Both "." and "," are read as the decimal mark; writers use ".".
const plako::Separateurs kSeparators{QLatin1Char('.'), QLatin1Char(','), QLatin1Char(' ')};

std::optional<GenreCatalogue> kindFromName(const QString &type)
{
    return plako::GenreDepuisExtension(QLatin1Char('.') + type);
}

// Splits the arguments into names, an optional --type and --all-events (earthquake lists: keep
// explosions and other events besides earthquakes); false with a message on misuse.
bool parseArguments(const char *command, const QStringList &args, int nameCount, QStringList &names,
                    std::optional<GenreCatalogue> &kind, plako::OptionsSeismes &options, QTextStream &err)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--all-events")) {
            options.tousLesTypes = true;
        } else if (args[i] == QLatin1String("--type")) {
            if (i + 1 >= args.size()) {
                err << "plakodata " << command << ": --type needs a value (gps, fse or fvo)" << Qt::endl;
                return false;
            }
            kind = kindFromName(args[++i]);
            if (!kind) {
                err << "plakodata " << command << ": unknown type \"" << plako::CiterEntree(args[i]) << "\" (gps, fse or fvo)"
                    << Qt::endl;
                return false;
            }
        } else if (args[i].startsWith(QLatin1String("--")) || names.size() == nameCount) {
            err << "plakodata " << command << ": unexpected argument \"" << plako::CiterEntree(args[i]) << '"' << Qt::endl;
            return false;
        } else
            names << args[i];
    }
    if (names.size() < nameCount) {
        err << "plakodata " << command << ": missing " << (nameCount == 2 && names.size() == 1 ? "output" : "input")
            << " file" << Qt::endl;
        return false;
    }
    return true;
}

// The kind named by the binary extensions of the files, or by --type; the two must agree.
std::optional<GenreCatalogue> resolveKind(const char *command, const QStringList &names,
                                          std::optional<GenreCatalogue> given, QTextStream &err)
{
    std::optional<GenreCatalogue> kind = given;
    for (const QString &name : names) {
        const std::optional<GenreCatalogue> fromName = plako::GenreDepuisExtension(name);
        if (!fromName)
            continue;
        if (kind && *kind != *fromName) {
            err << "plakodata " << command << ": " << name << " is another kind of catalogue" << Qt::endl;
            return std::nullopt;
        }
        kind = fromName;
    }
    if (!kind)
        err << "plakodata " << command << ": cannot tell the kind of catalogue from the file names; give --type gps, fse or fvo"
            << Qt::endl;
    return kind;
}

// The library's reason on one line, naming the file when the reason does not (a file that cannot
// be opened comes back with the system's message alone).
QString failureLine(QString text, const QStringList &names)
{
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (std::none_of(names.begin(), names.end(), [&](const QString &name) { return text.contains(name); }))
        text = names.front() + QStringLiteral(": ") + text;
    return text;
}

} // namespace

int convertCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QStringList names;
    std::optional<GenreCatalogue> given;
    plako::OptionsSeismes options;
    if (!parseArguments("convert", args, 2, names, given, options, err))
        return 2;
    const std::optional<GenreCatalogue> kind = resolveKind("convert", names, given, err);
    if (!kind)
        return 2;
    const plako::ResultatFichier r = plako::ConvertirCatalogue(*kind, names[0], names[1], kSeparators, options);
    if (!r) {
        err << "plakodata convert: " << failureLine(r.erreur, names) << Qt::endl;
        return 1;
    }
    out << names[0] << " -> " << names[1] << Qt::endl;
    if (r.lignesIgnorees > 0 || r.autresEvenements > 0)
        err << "plakodata convert: " << names[0] << ": " << plako::TexteLignesIgnorees(r) << Qt::endl;
    if (r.omis > 0)
        err << "plakodata convert: " << r.omis << (r.omis == 1 ? " record" : " records")
            << " left out of " << names[1] << ": values that its columns cannot hold" << Qt::endl;
    return 0;
}

int infoCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QStringList names;
    std::optional<GenreCatalogue> given;
    plako::OptionsSeismes options;
    if (!parseArguments("info", args, 1, names, given, options, err))
        return 2;
    const std::optional<GenreCatalogue> kind = resolveKind("info", names, given, err);
    if (!kind)
        return 2;
    QString summary;
    const QString failure = plako::ResumerCatalogue(*kind, names[0], kSeparators, summary, options);
    if (!failure.isEmpty()) {
        err << "plakodata info: " << failureLine(failure, names) << Qt::endl;
        return 1;
    }
    out << summary << Qt::endl;
    return 0;
}

} // namespace plakodata
