// The queries of an FDSN event service: the base address from what a user types, the query of a
// part, the parts of a zone across 180°, the cutting of a period, and what an error answer says.
#include "messagesTelechargement.h"
#include "requeteFDSN.h"

#include <QTest>
#include <QUrlQuery>

using namespace plako;

namespace {

QDateTime Utc(int a, int m, int j, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(a, m, j), QTime(h, mi, s), Qt::UTC);
}

} // namespace

class TestRequeteFDSN : public QObject {
    Q_OBJECT
private slots:
    void adresseService_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendue");   // empty: refused
        QTest::newRow("base address") << "https://earthquake.usgs.gov/fdsnws/event/1/"
                                      << "https://earthquake.usgs.gov/fdsnws/event/1/";
        QTest::newRow("without the last slash") << "https://www.seismicportal.eu/fdsnws/event/1"
                                                << "https://www.seismicportal.eu/fdsnws/event/1/";
        QTest::newRow("a query copied from a browser")
            << " https://geofon.gfz.de/fdsnws/event/1/query?starttime=2024-01-01&format=text "
            << "https://geofon.gfz.de/fdsnws/event/1/";
        QTest::newRow("host only") << "http://127.0.0.1:8080" << "http://127.0.0.1:8080/fdsnws/event/1/";
        QTest::newRow("other path kept") << "https://example.org/ws/event" << "https://example.org/ws/event/";
        QTest::newRow("no scheme") << "earthquake.usgs.gov/fdsnws/event/1/" << "";
        QTest::newRow("ftp") << "ftp://example.org/fdsnws/event/1/" << "";
        QTest::newRow("empty") << "" << "";
    }

    void adresseService()
    {
        QFETCH(QString, texte);
        QFETCH(QString, attendue);
        const std::optional<QUrl> url = AdresseServiceFDSN(texte);
        QCOMPARE(url ? url->toString() : QString(), attendue);
    }

    // Every service offered is a base address as AdresseServiceFDSN makes them.
    void servicesOfferts()
    {
        QCOMPARE(ServicesFDSN().front().adresse, QStringLiteral("https://earthquake.usgs.gov/fdsnws/event/1/"));
        for (const ServiceFDSN &s : ServicesFDSN())
            QCOMPARE(AdresseServiceFDSN(s.adresse).value().toString(), s.adresse);
    }

    void requete()
    {
        DemandeFDSN d;
        d.service = QUrl(QStringLiteral("https://earthquake.usgs.gov/fdsnws/event/1/"));
        d.magnitudeMin = 4.5;
        d.format = FormatFDSN::GeoJSON;
        const PartieFDSN p{Utc(2024, 1, 1), Utc(2024, 1, 31, 23, 59, 59), ZoneFDSN{-20.5, 10, 100, 180}};
        const QUrl url = UrlRequeteFDSN(d, p);
        QCOMPARE(url.adjusted(QUrl::RemoveQuery).toString(), QStringLiteral("https://earthquake.usgs.gov/fdsnws/event/1/query"));
        const QUrlQuery q(url);
        QCOMPARE(q.queryItemValue(QStringLiteral("starttime")), QStringLiteral("2024-01-01T00:00:00"));
        QCOMPARE(q.queryItemValue(QStringLiteral("endtime")), QStringLiteral("2024-01-31T23:59:59"));
        QCOMPARE(q.queryItemValue(QStringLiteral("minmagnitude")), QStringLiteral("4.5"));
        QCOMPARE(q.queryItemValue(QStringLiteral("minlatitude")), QStringLiteral("-20.5"));
        QCOMPARE(q.queryItemValue(QStringLiteral("maxlatitude")), QStringLiteral("10"));
        QCOMPARE(q.queryItemValue(QStringLiteral("minlongitude")), QStringLiteral("100"));
        QCOMPARE(q.queryItemValue(QStringLiteral("maxlongitude")), QStringLiteral("180"));
        QCOMPARE(q.queryItemValue(QStringLiteral("orderby")), QStringLiteral("time-asc"));
        QCOMPARE(q.queryItemValue(QStringLiteral("format")), QStringLiteral("geojson"));
        // Without a zone, no bound of latitude or longitude is asked.
        const QUrlQuery monde(UrlRequeteFDSN(d, {p.debut, p.fin, std::nullopt}));
        QVERIFY(!monde.hasQueryItem(QStringLiteral("minlatitude")));
        QVERIFY(!monde.hasQueryItem(QStringLiteral("maxlongitude")));
    }

    // A zone from 170° E to 170° W is asked as 170..180 and -180..-170.
    void zoneA180Degres()
    {
        DemandeFDSN d;
        d.debut = Utc(2024, 1, 1);
        d.fin = Utc(2024, 2, 1);
        d.zone = ZoneFDSN{-30, -10, 170, 190};
        const std::vector<PartieFDSN> p = PartiesInitiales(d);
        QCOMPARE(p.size(), std::size_t(2));
        QCOMPARE(*p[0].zone, (ZoneFDSN{-30, -10, 170, 180}));
        QCOMPARE(*p[1].zone, (ZoneFDSN{-30, -10, -180, -170}));
        QCOMPARE(p[1].debut, d.debut);
        d.zone = ZoneFDSN{-30, -10, 100, 150};
        QCOMPARE(PartiesInitiales(d), (std::vector<PartieFDSN>{{d.debut, d.fin, d.zone}}));
    }

    void decoupage_data()
    {
        QTest::addColumn<QDateTime>("debut");
        QTest::addColumn<QDateTime>("fin");
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<QDateTime>>("bornes");   // empty: not cut
        QTest::newRow("30 days in 3") << Utc(2024, 1, 1) << Utc(2024, 1, 31) << 3
                                      << QList<QDateTime>{Utc(2024, 1, 1), Utc(2024, 1, 11), Utc(2024, 1, 21), Utc(2024, 1, 31)};
        // 10 s in 3: 0, 3, 6, 10 (whole seconds, each bound the floor of k x 10 / 3).
        QTest::newRow("uneven") << Utc(2024, 1, 1) << Utc(2024, 1, 1, 0, 0, 10) << 3
                                << QList<QDateTime>{Utc(2024, 1, 1), Utc(2024, 1, 1, 0, 0, 3), Utc(2024, 1, 1, 0, 0, 6),
                                                    Utc(2024, 1, 1, 0, 0, 10)};
        QTest::newRow("2 s in 5 gives 2") << Utc(2024, 1, 1) << Utc(2024, 1, 1, 0, 0, 2) << 5
                                          << QList<QDateTime>{Utc(2024, 1, 1), Utc(2024, 1, 1, 0, 0, 1), Utc(2024, 1, 1, 0, 0, 2)};
        QTest::newRow("1 s cannot be cut") << Utc(2024, 1, 1) << Utc(2024, 1, 1, 0, 0, 1) << 2 << QList<QDateTime>{};
    }

    void decoupage()
    {
        QFETCH(QDateTime, debut);
        QFETCH(QDateTime, fin);
        QFETCH(int, n);
        QFETCH(QList<QDateTime>, bornes);
        const std::vector<PartieFDSN> parties = DecouperPartie({debut, fin, ZoneFDSN{0, 10, 0, 10}}, n);
        QCOMPARE(qsizetype(parties.size()), std::max<qsizetype>(0, bornes.size() - 1));
        for (std::size_t k = 0; k < parties.size(); ++k) {
            QCOMPARE(parties[k].debut, bornes[qsizetype(k)]);
            QCOMPARE(parties[k].fin, bornes[qsizetype(k) + 1]);
            QCOMPARE(*parties[k].zone, (ZoneFDSN{0, 10, 0, 10}));
        }
    }

    void messageService_data()
    {
        QTest::addColumn<QByteArray>("corps");
        QTest::addColumn<QString>("message");
        QTest::newRow("FDSN error")
            << QByteArray("Error 400: Bad Request\n\n20160 matching events exceeds search limit of 20000. Modify the "
                          "search to match fewer events.\n\nUsage details are available from https://x\n\nRequest:\n/q\n")
            << QStringLiteral("20160 matching events exceeds search limit of 20000. Modify the search to match fewer events.");
        QTest::newRow("FDSN error on two lines") << QByteArray("Error 400: Bad Request\r\n\r\nUnknown\r\nparameter: foo\r\n")
                                                 << QStringLiteral("Unknown parameter: foo");
        QTest::newRow("HTML page") << QByteArray("<html><head><style>p{x:1}</style></head><body><p>Service\tbusy</p></body></html>")
                                   << QStringLiteral("Service busy");
        QTest::newRow("control characters") << QByteArray("bad\x01value\x1b[31m") << QStringLiteral("badvalue[31m");
        QTest::newRow("long") << QByteArray(400, 'a') << QString(300, u'a') + QChar(0x2026);
        QTest::newRow("empty") << QByteArray() << QString();
    }

    void messageService()
    {
        QFETCH(QByteArray, corps);
        QFETCH(QString, message);
        QCOMPARE(MessageService(corps), message);
    }

    void depassement_data()
    {
        QTest::addColumn<QByteArray>("corps");
        QTest::addColumn<qint64>("evenements");   // 0: none said
        QTest::addColumn<qint64>("limite");
        QTest::newRow("ComCat") << QByteArray("Error 400: Bad Request\n\n55002 matching events exceeds search limit of 20000.")
                                << qint64(55002) << qint64(20000);
        QTest::newRow("another refusal") << QByteArray("Error 400: Bad Request\n\nBad starttime.") << qint64(0) << qint64(0);
        QTest::newRow("limit 0") << QByteArray("5 matching events exceeds search limit of 0") << qint64(0) << qint64(0);
    }

    void depassement()
    {
        QFETCH(QByteArray, corps);
        QFETCH(qint64, evenements);
        QFETCH(qint64, limite);
        const std::optional<Depassement> d = DepassementLimite(corps);
        QCOMPARE(d.has_value(), evenements > 0);
        if (d) {
            QCOMPARE(d->evenements, evenements);
            QCOMPARE(d->limite, limite);
        }
    }

    // Counts in French: the noun follows the number, singular up to 1; large numbers grouped.
    void textes()
    {
        QCOMPARE(TexteSeismesRecus(0), QStringLiteral("0 séisme reçu"));
        QCOMPARE(TexteSeismesRecus(1), QStringLiteral("1 séisme reçu"));
        QCOMPARE(TexteSeismesRecus(110004), QStringLiteral("110\u202F004 séismes reçus"));
        QCOMPARE(TexteBilanTelechargement(1234, true, 34, 2, 1, QStringLiteral("seismes.fse")),
                 QStringLiteral("1\u202F234 séismes reçus, 1\u202F200 ajoutés au catalogue affiché (34 y étaient déjà). "
                                "2 événements d'un autre type (explosions...) laissés de côté. "
                                "1 ligne illisible ignorée. Fichier enregistré : seismes.fse."));
        QCOMPARE(TexteBilanTelechargement(1, false, 0, 0, 0, QString()),
                 QStringLiteral("1 séisme reçu : il remplace le catalogue affiché."));
    }
};

QTEST_GUILESS_MAIN(TestRequeteFDSN)
#include "tst_requeteFDSN.moc"
