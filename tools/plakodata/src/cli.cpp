#include "cli.h"

#include "build.h"
#include "catalogcommands.h"
#include "fetch.h"
#include "stationpictures.h"
#include "messagesDonnees.h"

#include <QCoreApplication>
#include <QDir>

namespace plakodata {

namespace {

// Installed, the builder reads by default the lists and the world atlas installed beside it.
void useInstalledSources(BuildOptions &options)
{
    const QDir share(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(PLAKODATA_SHARE)));
    if (share.exists(QStringLiteral("listes")))
        options.listsDir = QDir::cleanPath(share.filePath(QStringLiteral("listes")));
    if (share.exists(QStringLiteral("world-atlas")))
        options.worldAtlasDir = QDir::cleanPath(share.filePath(QStringLiteral("world-atlas")));
}

} // namespace

const std::vector<Command> &commands()
{
    static const std::vector<Command> table = {
        {"build",
         "DIR --world-atlas DIR [--lists DIR] [--etopo5 FILE] [--srtm DIR] [--natural-earth DIR] "
         "[--plate-poles FILE] [--modelled-gps [--sinex FILE]]",
         &buildCommand},
        {"convert", "IN OUT [--type gps|fse|fvo] [--all-events]", &convertCommand},
        {"info", "FILE [--type gps|fse|fvo] [--all-events]", &infoCommand},
        {"courbes", "SERIES OUT.jpg   (daily positions .tenv3, .series or .pos -> picture of the curves window)",
         &curvesCommand},
        {"fetch",
         "--start DATE --end DATE --minmag M [--service URL] [--minlat A --maxlat B --minlon C --maxlon D] "
         "[--format text|csv|geojson] [--all-events] [--timeout SECONDS] [--partial] OUT.fse   "
         "(earthquakes from an FDSN event service, UTC dates)",
         &fetchCommand},
    };
    return table;
}

int dispatch(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (!args.isEmpty()) {
        for (const Command &command : commands())
            if (args.front() == QLatin1String(command.name))
                return command.run(args.mid(1), out, err);
    }
    if (!args.isEmpty() && args.front() != QLatin1String("--help") && args.front() != QLatin1String("help")) {
        err << "plakodata: unknown command \"" << plako::CiterEntree(args.front()) << "\" (try plakodata --help)"
            << Qt::endl;
        return 2;
    }
    QTextStream &to = args.isEmpty() ? err : out;
    to << "usage:" << Qt::endl;
    for (const Command &command : commands())
        to << "  plakodata " << command.name << ' ' << command.usage << Qt::endl;
    return args.isEmpty() ? 2 : 0;
}

int buildCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    BuildOptions options;
    useInstalledSources(options);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        auto value = [&](QString &target) {
            if (i + 1 >= args.size())
                return false;
            target = args[++i];
            return true;
        };
        bool ok = true;
        if (arg == QLatin1String("--etopo5"))
            ok = value(options.etopo5);
        else if (arg == QLatin1String("--srtm"))
            ok = value(options.srtmDir) && (options.srtmGiven = true);
        else if (arg == QLatin1String("--natural-earth"))
            ok = value(options.naturalEarthDir);
        else if (arg == QLatin1String("--world-atlas"))
            ok = value(options.worldAtlasDir);
        else if (arg == QLatin1String("--lists"))
            ok = value(options.listsDir);
        else if (arg == QLatin1String("--modelled-gps"))
            options.modelledGps = true;
        else if (arg == QLatin1String("--sinex"))
            ok = value(options.sinex);
        else if (arg == QLatin1String("--plate-poles"))
            ok = value(options.platePoles);
        else if (arg.startsWith(QLatin1String("--")) || !options.outDir.isEmpty()) {
            err << "plakodata build: unexpected argument \"" << plako::CiterEntree(arg) << '"' << Qt::endl;
            return 2;
        } else
            options.outDir = arg;
        if (!ok) {
            err << "plakodata build: " << arg << " needs a value" << Qt::endl;
            return 2;
        }
    }
    if (options.outDir.isEmpty()) {
        err << "plakodata build: missing output folder DIR" << Qt::endl;
        return 2;
    }
    QString error;
    if (!buildDataSet(options, out, error)) {
        err << "plakodata build: " << error << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace plakodata
