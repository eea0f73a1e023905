#include "requeteFDSN.h"

#include <QRegularExpression>
#include <QUrlQuery>

#include <algorithm>

namespace plako {

namespace {

QString TexteDate(const QDateTime &t)
{
    return t.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

QString Nombre(double v)
{
    return QString::number(v, 'g', 10);
}

} // namespace

QString NomFormatFDSN(FormatFDSN format)
{
    switch (format) {
    case FormatFDSN::CSV:
        return QStringLiteral("csv");
    case FormatFDSN::GeoJSON:
        return QStringLiteral("geojson");
    case FormatFDSN::Texte:
        break;
    }
    return QStringLiteral("text");
}

const std::vector<ServiceFDSN> &ServicesFDSN()
{
    static const std::vector<ServiceFDSN> services = {
        {QStringLiteral("USGS ComCat (États-Unis, monde entier)"), QStringLiteral("https://earthquake.usgs.gov/fdsnws/event/1/")},
        {QStringLiteral("EMSC (Europe, monde entier)"), QStringLiteral("https://www.seismicportal.eu/fdsnws/event/1/")},
        {QStringLiteral("GFZ GEOFON (Allemagne, monde entier)"), QStringLiteral("https://geofon.gfz.de/fdsnws/event/1/")},
        {QStringLiteral("INGV (Italie)"), QStringLiteral("https://webservices.ingv.it/fdsnws/event/1/")},
    };
    return services;
}

std::optional<QUrl> AdresseServiceFDSN(const QString &texte)
{
    QUrl url(texte.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        || url.host().isEmpty())
        return std::nullopt;
    url.setQuery(QString());
    url.setFragment(QString());
    QString chemin = url.path();
    if (chemin.endsWith(QLatin1String("/query")))
        chemin.chop(5);
    else if (chemin.endsWith(QLatin1String("/query/")))
        chemin.chop(6);
    if (chemin.isEmpty() || chemin == QLatin1String("/"))
        chemin = QStringLiteral("/fdsnws/event/1/");
    if (!chemin.endsWith(u'/'))
        chemin += u'/';
    url.setPath(chemin);
    return url;
}

QUrl UrlRequeteFDSN(const DemandeFDSN &demande, const PartieFDSN &partie)
{
    QUrl url = demande.service.resolved(QUrl(QStringLiteral("query")));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("starttime"), TexteDate(partie.debut));
    q.addQueryItem(QStringLiteral("endtime"), TexteDate(partie.fin));
    q.addQueryItem(QStringLiteral("minmagnitude"), Nombre(demande.magnitudeMin));
    if (partie.zone) {
        const ZoneFDSN &z = *partie.zone;
        q.addQueryItem(QStringLiteral("minlatitude"), Nombre(z.latMin));
        q.addQueryItem(QStringLiteral("maxlatitude"), Nombre(z.latMax));
        q.addQueryItem(QStringLiteral("minlongitude"), Nombre(z.lonMin));
        q.addQueryItem(QStringLiteral("maxlongitude"), Nombre(z.lonMax));
    }
    q.addQueryItem(QStringLiteral("orderby"), QStringLiteral("time-asc"));
    q.addQueryItem(QStringLiteral("format"), NomFormatFDSN(demande.format));
    url.setQuery(q);
    return url;
}

std::vector<PartieFDSN> PartiesInitiales(const DemandeFDSN &demande)
{
    PartieFDSN partie{demande.debut.toUTC(), demande.fin.toUTC(), demande.zone};
    if (!demande.zone || demande.zone->lonMax <= 180.0)
        return {partie};
    PartieFDSN ouest = partie, est = partie;
    ouest.zone->lonMax = 180.0;
    est.zone->lonMin = -180.0;
    est.zone->lonMax = demande.zone->lonMax - 360.0;
    return {ouest, est};
}

std::vector<PartieFDSN> DecouperPartie(const PartieFDSN &partie, int n)
{
    const qint64 duree = partie.debut.secsTo(partie.fin);
    n = int(std::min<qint64>(n, duree));
    std::vector<PartieFDSN> parties;
    if (n < 2)
        return parties;
    for (int k = 0; k < n; ++k) {
        PartieFDSN p = partie;
        p.debut = partie.debut.addSecs(duree * k / n);
        p.fin = partie.debut.addSecs(duree * (k + 1) / n);
        parties.push_back(p);
    }
    return parties;
}

QString MessageService(QByteArrayView corps)
{
    QString texte = QString::fromUtf8(corps);
    static const QRegularExpression erreurFDSN(QStringLiteral("^\\s*Error\\s+\\d{3}\\b[^\\n]*\\n"));
    if (const QRegularExpressionMatch m = erreurFDSN.match(texte); m.hasMatch()) {
        // The paragraph that follows the status line.
        const QStringList paragraphes = texte.mid(m.capturedEnd()).split(QRegularExpression(QStringLiteral("\\n\\s*\\n")));
        for (const QString &p : paragraphes) {
            if (!p.trimmed().isEmpty()) {
                texte = p;
                break;
            }
        }
    } else if (texte.contains(u'<')) {
        static const QRegularExpression scripts(QStringLiteral("<(script|style)\\b.*?</\\1>"),
                                                QRegularExpression::CaseInsensitiveOption
                                                    | QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression balises(QStringLiteral("<[^>]*>"));
        texte.remove(scripts);
        texte.replace(balises, QStringLiteral(" "));
    }
    QString propre;
    for (const QChar c : texte) {
        if (c.isSpace())
            propre += u' ';
        else if (c.isPrint() && c != QChar::ReplacementCharacter)
            propre += c;
    }
    propre = propre.simplified();
    if (propre.size() > LongueurMessageService)
        propre = propre.left(LongueurMessageService) + QChar(0x2026);
    return propre;
}

std::optional<Depassement> DepassementLimite(QByteArrayView corps)
{
    static const QRegularExpression motif(
        QStringLiteral("(\\d+)\\s+matching\\s+events\\s+exceeds\\s+search\\s+limit\\s+of\\s+(\\d+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = motif.match(QString::fromUtf8(corps));
    if (!m.hasMatch())
        return std::nullopt;
    bool ok1 = false, ok2 = false;
    const Depassement d{m.captured(1).toLongLong(&ok1), m.captured(2).toLongLong(&ok2)};
    if (!ok1 || !ok2 || d.limite <= 0)
        return std::nullopt;
    return d;
}

} // namespace plako
