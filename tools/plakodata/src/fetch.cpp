#include "fetch.h"

#include "messagesDonnees.h"
#include "messagesTelechargement.h"
#include "reponsesFDSN.h"
#include "telechargementFDSN.h"

#include <QEventLoop>
#include <QTemporaryDir>

#include <algorithm>
#include <iterator>
#include <optional>

namespace plakodata {
namespace {

// A UTC date or date and time; a date alone is the start of its day, or with `finDeJour` the
// start of the next one.
std::optional<QDateTime> parseDate(const QString &text, bool finDeJour)
{
    const QDate jour = QDate::fromString(text, Qt::ISODate);
    if (jour.isValid())
        return QDateTime(finDeJour ? jour.addDays(1) : jour, QTime(0, 0), Qt::UTC);
    QDateTime t = QDateTime::fromString(text, Qt::ISODate);
    if (!t.isValid())
        return std::nullopt;
    // Without a zone the time is UTC; with one, it is brought to UTC.
    if (t.timeSpec() == Qt::LocalTime)
        t.setTimeSpec(Qt::UTC);
    return t.toUTC();
}

} // namespace

int fetchCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    plako::DemandeFDSN demande;
    demande.service = QUrl(plako::ServicesFDSN().front().adresse);
    plako::OptionsSeismes options;
    std::optional<double> minmag, bornes[4];   // minlat, maxlat, minlon, maxlon
    QString start, end, output;
    int timeout = 60;
    bool partial = false;
    const char *const bornesNoms[4] = {"--minlat", "--maxlat", "--minlon", "--maxlon"};
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        const bool avecValeur = arg.startsWith(QLatin1String("--")) && arg != QLatin1String("--all-events")
            && arg != QLatin1String("--partial");
        if (avecValeur && i + 1 >= args.size()) {
            err << "plakodata fetch: " << arg << " needs a value" << Qt::endl;
            return 2;
        }
        auto nombre = [&](std::optional<double> &cible) {
            bool ok = false;
            cible = args[++i].toDouble(&ok);
            if (!ok)
                err << "plakodata fetch: " << arg << " needs a number, not \"" << plako::CiterEntree(args[i]) << '"'
                    << Qt::endl;
            return ok;
        };
        bool ok = true;
        if (arg == QLatin1String("--start"))
            start = args[++i];
        else if (arg == QLatin1String("--end"))
            end = args[++i];
        else if (arg == QLatin1String("--minmag"))
            ok = nombre(minmag);
        else if (arg == QLatin1String("--service")) {
            const std::optional<QUrl> url = plako::AdresseServiceFDSN(args[++i]);
            if (!url) {
                err << "plakodata fetch: " << plako::TexteAdresseServiceInvalide(plako::CiterEntree(args[i])) << Qt::endl;
                return 2;
            }
            demande.service = *url;
        } else if (arg == QLatin1String("--format")) {
            const QString f = args[++i];
            if (f == QLatin1String("text"))
                demande.format = plako::FormatFDSN::Texte;
            else if (f == QLatin1String("csv"))
                demande.format = plako::FormatFDSN::CSV;
            else if (f == QLatin1String("geojson"))
                demande.format = plako::FormatFDSN::GeoJSON;
            else {
                err << "plakodata fetch: unknown format \"" << plako::CiterEntree(f) << "\" (text, csv or geojson)" << Qt::endl;
                return 2;
            }
        } else if (arg == QLatin1String("--timeout")) {
            timeout = args[++i].toInt(&ok);
            ok = ok && timeout > 0;
            if (!ok)
                err << "plakodata fetch: --timeout needs a number of seconds" << Qt::endl;
        } else if (arg == QLatin1String("--all-events"))
            options.tousLesTypes = true;
        else if (arg == QLatin1String("--partial"))
            partial = true;
        else if (const auto n = std::find(std::begin(bornesNoms), std::end(bornesNoms), arg); n != std::end(bornesNoms))
            ok = nombre(bornes[n - std::begin(bornesNoms)]);
        else if (arg.startsWith(QLatin1String("--")) || !output.isEmpty()) {
            err << "plakodata fetch: unexpected argument \"" << plako::CiterEntree(arg) << '"' << Qt::endl;
            return 2;
        } else
            output = arg;
        if (!ok)
            return 2;
    }
    if (start.isEmpty() || end.isEmpty() || !minmag || output.isEmpty()) {
        err << "plakodata fetch: --start, --end, --minmag and the output file OUT.fse are needed" << Qt::endl;
        return 2;
    }
    const std::optional<QDateTime> debut = parseDate(start, false), fin = parseDate(end, true);
    if (!debut || !fin || *fin <= *debut) {
        err << "plakodata fetch: --start and --end need two dates (UTC, 2024-01-31 or 2024-01-31T12:00:00), "
               "the end after the start"
            << Qt::endl;
        return 2;
    }
    demande.debut = *debut;
    demande.fin = *fin;
    demande.magnitudeMin = *minmag;
    const int nBornes = int(std::count_if(std::begin(bornes), std::end(bornes), [](const auto &b) { return b.has_value(); }));
    if (nBornes > 0) {
        if (nBornes < 4 || *bornes[0] < -90 || *bornes[1] > 90 || *bornes[0] >= *bornes[1] || *bornes[2] < -180
            || *bornes[3] > 180 || *bornes[2] == *bornes[3]) {
            err << "plakodata fetch: a zone needs --minlat < --maxlat within -90..90 and --minlon, --maxlon within -180..180"
                << Qt::endl;
            return 2;
        }
        demande.zone = plako::ZoneFDSN{*bornes[0], *bornes[1], *bornes[2],
                                       *bornes[3] < *bornes[2] ? *bornes[3] + 360 : *bornes[3]};
    }

    QTemporaryDir dossier;
    if (!dossier.isValid()) {
        err << "plakodata fetch: " << dossier.errorString() << Qt::endl;
        return 1;
    }
    plako::TelechargementFDSN telechargement;
    telechargement.reglages.delaiSansReponseMs = timeout * 1000;
    QEventLoop boucle;
    QObject::connect(&telechargement, &plako::TelechargementFDSN::termine, &boucle, &QEventLoop::quit);
    telechargement.Demarrer(demande, dossier.path());
    if (telechargement.EnCours())
        boucle.exec();
    const plako::BilanTelechargement &bilan = telechargement.Bilan();
    if (!bilan.Offrable()) {
        err << "plakodata fetch: " << bilan.message << Qt::endl;
        return 1;
    }
    if (bilan.issue == plako::BilanTelechargement::Incomplet) {
        err << "plakodata fetch: " << plako::TextePartiesManquantes(bilan.partiesManquantes, bilan.parties) << Qt::endl;
        if (!partial) {
            err << "plakodata fetch: nothing written; --partial keeps the parts received whole" << Qt::endl;
            return 1;
        }
    }
    plako::SeismesTelecharges seismes;
    if (const plako::ResultatFichier r = plako::LireReponsesFDSN(bilan.fichiers, options, seismes); !r) {
        err << "plakodata fetch: " << r.erreur << Qt::endl;
        return 1;
    }
    QStringList ecrits;
    if (const plako::ResultatFichier r = plako::EnregistrerTelechargement(output, seismes.seismes, bilan.fichiers, &ecrits); !r) {
        err << "plakodata fetch: " << r.erreur << Qt::endl;
        return 1;
    }
    out << "plakodata fetch: " << seismes.seismes.size() << " earthquakes from " << demande.service.host() << " in "
        << bilan.requetes << (bilan.requetes > 1 ? " queries" : " query");
    if (seismes.autresEvenements > 0)
        out << ", " << seismes.autresEvenements << " events of other types left out";
    if (seismes.lignesIgnorees > 0)
        out << ", " << seismes.lignesIgnorees << " unreadable lines skipped";
    out << "; written: " << ecrits.join(QStringLiteral(", ")) << Qt::endl;
    return 0;
}

} // namespace plakodata
