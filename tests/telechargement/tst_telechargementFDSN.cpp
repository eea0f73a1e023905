// Downloads from a real HTTP service on 127.0.0.1 answering from the ComCat list carried with the
// data builder: each kind of answer a service gives (the three formats, no event, a refusal, a
// query too large, a service down for a while or for good, silence, a refused connection, a cut
// answer, gzip, a body that is not a list), what is kept of it, and what stays on the disk.
#include "catalogues.h"
#include "dateCatalogue.h"
#include "gzipfile.h"
#include "importsSeismes.h"
#include "messagesTelechargement.h"
#include "reponsesFDSN.h"
#include "serveurFDSN.h"
#include "telechargementFDSN.h"

#include <QDir>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace plako;

namespace {

QDateTime Utc(int a, int m, int j, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(a, m, j), QTime(h, mi, s), Qt::UTC);
}

// Events in one order whatever the order they came in.
std::vector<TSeisme> TriesParDate(std::vector<TSeisme> v)
{
    std::sort(v.begin(), v.end(), [](const TSeisme &a, const TSeisme &b) {
        return std::tie(a.DateHeure, a.Latitude, a.Longitude, a.Profondeur, a.Magnitude)
             < std::tie(b.DateHeure, b.Latitude, b.Longitude, b.Profondeur, b.Magnitude);
    });
    return v;
}

// The earthquakes of the carried list (its own CSV read by the CSV reader) from `debut` to `fin`,
// of magnitude `magMin` or more, each `copies` times: what a download of that period must give.
std::vector<TSeisme> Attendus(const QDateTime &debut, const QDateTime &fin, double magMin, int copies = 1)
{
    static const std::vector<TSeisme> tous = [] {
        QByteArray liste;
        QString erreur;
        std::vector<TSeisme> lus;
        if (plakodata::readGzip(QStringLiteral(PLAKO_LISTE_COMCAT), liste, erreur))
            ImporterSeismesComCatCSV(liste, {}, lus);
        return lus;
    }();
    const double d = EncoderDateHeure(debut.date().year(), debut.date().month(), debut.date().day(), debut.time().hour(),
                                      debut.time().minute(), debut.time().second());
    const double f = EncoderDateHeure(fin.date().year(), fin.date().month(), fin.date().day(), fin.time().hour(),
                                      fin.time().minute(), fin.time().second());
    std::vector<TSeisme> choisis;
    for (const TSeisme &s : tous)
        if (s.DateHeure >= d && s.DateHeure <= f && s.Magnitude >= magMin)
            for (int k = 0; k < copies; ++k)
                choisis.push_back(s);
    return TriesParDate(choisis);
}

} // namespace

class TestTelechargementFDSN : public QObject {
    Q_OBJECT

    std::unique_ptr<ServeurFDSN> m_liste;
    std::unique_ptr<ServeurFDSN> m_copies;
    ServeurFDSN *m_serveur = nullptr;
    std::unique_ptr<QTemporaryDir> m_dossier;
    std::unique_ptr<TelechargementFDSN> m_telechargement;

    DemandeFDSN Demande(const QDateTime &debut, const QDateTime &fin, double magMin = 5.0,
                        FormatFDSN format = FormatFDSN::Texte) const
    {
        DemandeFDSN d;
        d.service = QUrl(m_serveur->Adresse());
        d.debut = debut;
        d.fin = fin;
        d.magnitudeMin = magMin;
        d.format = format;
        return d;
    }

    // Runs a download to its end.
    const BilanTelechargement &Telecharger(const DemandeFDSN &demande)
    {
        QSignalSpy fin(m_telechargement.get(), &TelechargementFDSN::termine);
        m_telechargement->Demarrer(demande, m_dossier->path());
        if (fin.isEmpty())
            fin.wait(60000);
        return m_telechargement->Bilan();
    }

    SeismesTelecharges Lire(const BilanTelechargement &bilan)
    {
        SeismesTelecharges s;
        const ResultatFichier r = LireReponsesFDSN(bilan.fichiers, {}, s);
        if (!r)
            qWarning() << r.erreur;
        return s;
    }

    QStringList FichiersLaisses() const { return QDir(m_dossier->path()).entryList(QDir::Files); }

private slots:
    void initTestCase()
    {
        m_liste = std::make_unique<ServeurFDSN>();
        QVERIFY(m_liste->Ecoute());
    }

    void cleanupTestCase() { m_liste.reset(); }

    void init()
    {
        // The list held once serves every test that does not hold it more times.
        m_liste->ajuster = nullptr;
        m_liste->requetes.clear();
        m_liste->limite = 20000;
        m_liste->refus413 = false;
        m_serveur = m_liste.get();
        m_dossier = std::make_unique<QTemporaryDir>();
        m_telechargement = std::make_unique<TelechargementFDSN>();
        m_telechargement->reglages.attenteMs = 1;
        m_telechargement->reglages.delaiSansReponseMs = 10000;
    }

    void cleanup()
    {
        m_telechargement.reset();
        m_copies.reset();
        m_dossier.reset();
    }

    // A service holding each event of the list `copies` times, for the rest of the test.
    void Copies(int copies)
    {
        m_copies = std::make_unique<ServeurFDSN>(copies);
        QVERIFY(m_copies->Ecoute());
        m_serveur = m_copies.get();
    }

    // January 2015, M5+: the same earthquakes whatever the format the service answers in, as
    // the list's own CSV gives them; the explosions of the period are left out and counted.
    void formats_data()
    {
        QTest::addColumn<FormatFDSN>("format");
        QTest::newRow("FDSN text") << FormatFDSN::Texte;
        QTest::newRow("CSV") << FormatFDSN::CSV;
        QTest::newRow("GeoJSON") << FormatFDSN::GeoJSON;
    }

    void formats()
    {
        QFETCH(FormatFDSN, format);
        const QDateTime debut = Utc(2015, 1, 1), fin = Utc(2015, 2, 1);
        const BilanTelechargement &b = Telecharger(Demande(debut, fin, 5.0, format));
        QCOMPARE(b.issue, BilanTelechargement::Complet);
        QCOMPARE(b.requetes, 1);
        QCOMPARE(b.fichiers.size(), std::size_t(1));
        const QUrlQuery q = m_serveur->requetes.front().parametres;
        QCOMPARE(q.queryItemValue(QStringLiteral("starttime")), QStringLiteral("2015-01-01T00:00:00"));
        QCOMPARE(q.queryItemValue(QStringLiteral("endtime")), QStringLiteral("2015-02-01T00:00:00"));
        QCOMPARE(q.queryItemValue(QStringLiteral("minmagnitude")), QStringLiteral("5"));
        QCOMPARE(q.queryItemValue(QStringLiteral("orderby")), QStringLiteral("time-asc"));

        const SeismesTelecharges s = Lire(b);
        const std::vector<TSeisme> attendus = Attendus(debut, fin, 5.0);
        QVERIFY(attendus.size() > 100);
        QCOMPARE(TriesParDate(s.seismes), attendus);
        QCOMPARE(s.cles.size(), s.seismes.size());
        QCOMPARE(s.doublons, 0);
    }

    // No event: 204, or a list with its header only. Nothing is offered, nothing stays.
    void aucunSeisme_data()
    {
        QTest::addColumn<bool>("statut204");
        QTest::newRow("204") << true;
        QTest::newRow("header only") << false;
    }

    void aucunSeisme()
    {
        QFETCH(bool, statut204);
        m_serveur->ajuster = [&](const ServeurFDSN::Requete &, int, ServeurFDSN::Reponse &r) {
            if (statut204)
                r.statut = 204;
        };
        const BilanTelechargement &b = Telecharger(Demande(Utc(2030, 1, 1), Utc(2030, 2, 1)));
        QCOMPARE(b.issue, BilanTelechargement::Complet);
        QCOMPARE(b.parties, 1);
        QCOMPARE(Lire(b).seismes.size(), std::size_t(0));
        QCOMPARE(FichiersLaisses().size(), statut204 ? 0 : 1);
    }

    // Errors that stop the download, each said in French with what the service said; nothing of
    // what was received stays on the disk.
    void echecs_data()
    {
        QTest::addColumn<int>("statut");
        QTest::addColumn<QByteArray>("corps");
        QTest::addColumn<QString>("message");
        QTest::newRow("400 with an FDSN error body")
            << 400
            << QByteArray("Error 400: Bad Request\n\nBad minmagnitude value \"abc\".\n\nUsage details are available from "
                          "https://earthquake.usgs.gov/fdsnws/event/1\n\nRequest:\n/fdsnws/event/1/query?minmagnitude=abc\n")
            << QStringLiteral("Le service a refusé la demande : « Bad minmagnitude value \"abc\". ».");
        QTest::newRow("400 with an HTML page")
            << 400 << QByteArray("<html><head><title>400</title></head><body><h1>Invalid\nstarttime</h1></body></html>")
            << QStringLiteral("Le service a refusé la demande : « 400 Invalid starttime ».");
        QTest::newRow("500 every time") << 500 << QByteArray("Error 500: Internal Server Error\n\nDatabase down.\n")
                                        << QStringLiteral("Le service est indisponible (erreur 500, 4 essais) : « Database down. ».");
        QTest::newRow("503 every time") << 503 << QByteArray()
                                        << QStringLiteral("Le service est indisponible (erreur 503, 4 essais).");
        QTest::newRow("401") << 401 << QByteArray("Unauthorized")
                             << QStringLiteral("Le service a répondu par l'erreur 401 : « Unauthorized ».");
        QTest::newRow("HTML page as a 200") << 200 << QByteArray("<!DOCTYPE html>\n<html><body>Maintenance</body></html>")
                                            << TexteReponseInattendue(QStringLiteral("<!DOCTYPE html> <html><body>Maintenance</body></html>"));
    }

    void echecs()
    {
        QFETCH(int, statut);
        QFETCH(QByteArray, corps);
        QFETCH(QString, message);
        m_serveur->ajuster = [&](const ServeurFDSN::Requete &, int, ServeurFDSN::Reponse &r) {
            r.statut = statut;
            r.corps = corps;
        };
        const BilanTelechargement &b = Telecharger(Demande(Utc(2015, 1, 1), Utc(2015, 2, 1)));
        QCOMPARE(b.issue, BilanTelechargement::Echec);
        QCOMPARE(b.message, message);
        QVERIFY(b.fichiers.empty());
        QCOMPARE(FichiersLaisses(), QStringList());
        QCOMPARE(b.requetes, statut >= 500 ? 4 : 1);
    }

    // An address where no event service answers.
    void adresseInconnue()
    {
        DemandeFDSN d = Demande(Utc(2015, 1, 1), Utc(2015, 2, 1));
        d.service = QUrl(QStringLiteral("http://127.0.0.1:%1/fdsn/event/1/").arg(m_serveur->Port()));
        const BilanTelechargement &b = Telecharger(d);
        QCOMPARE(b.issue, BilanTelechargement::Echec);
        QCOMPARE(b.message, QStringLiteral("Le service ne connaît pas l'adresse http://127.0.0.1:%1/fdsn/event/1/query "
                                           "(erreur 404) : vérifiez l'adresse du service.")
                                .arg(m_serveur->Port()));
    }

    // A service down for a while: the query is asked again, and the download goes on.
    void serviceRevenu_data()
    {
        QTest::addColumn<int>("statut");
        QTest::newRow("500") << 500;
        QTest::newRow("503") << 503;
    }

    void serviceRevenu()
    {
        QFETCH(int, statut);
        m_serveur->ajuster = [&](const ServeurFDSN::Requete &, int numero, ServeurFDSN::Reponse &r) {
            if (numero <= 2)
                r.statut = statut;
        };
        const BilanTelechargement &b = Telecharger(Demande(Utc(2015, 1, 1), Utc(2015, 2, 1)));
        QCOMPARE(b.issue, BilanTelechargement::Complet);
        QCOMPARE(b.requetes, 3);
        QCOMPARE(TriesParDate(Lire(b).seismes), Attendus(Utc(2015, 1, 1), Utc(2015, 2, 1), 5.0));
    }

    // A service that sends nothing: given up after the time allowed (short here).
    void silence()
    {
        m_telechargement->reglages.delaiSansReponseMs = 200;
        m_serveur->ajuster = [](const ServeurFDSN::Requete &, int, ServeurFDSN::Reponse &r) { r.muet = true; };
        const BilanTelechargement &b = Telecharger(Demande(Utc(2015, 1, 1), Utc(2015, 2, 1)));
        QCOMPARE(b.issue, BilanTelechargement::Echec);
        QCOMPARE(b.message, QStringLiteral("Le service 127.0.0.1 n'a rien envoyé pendant 0,2 s : le téléchargement est abandonné."));
        QCOMPARE(FichiersLaisses(), QStringList());
    }

    // Nothing listens on the port.
    void connexionRefusee()
    {
        QTcpServer ferme;
        QVERIFY(ferme.listen(QHostAddress::LocalHost));
        const quint16 port = ferme.serverPort();
        ferme.close();
        DemandeFDSN d = Demande(Utc(2015, 1, 1), Utc(2015, 2, 1));
        d.service.setPort(port);
        const BilanTelechargement &b = Telecharger(d);
        QCOMPARE(b.issue, BilanTelechargement::Echec);
        QCOMPARE(b.message, TexteConnexionRefusee(QStringLiteral("127.0.0.1")));
    }

    // The whole list held three times (55 002 events) is refused at once (ComCat's limit of
    // 20 000, said in a 400), then asked in three periods, each under the limit, that together
    // give every event once.
    void limiteEnTroisRequetes()
    {
        Copies(3);
        const QDateTime debut = Utc(2013, 1, 1), fin = Utc(2023, 11, 5);
        const BilanTelechargement &b = Telecharger(Demande(debut, fin));
        QCOMPARE(b.issue, BilanTelechargement::Complet);
        QCOMPARE(b.requetes, 4);
        QCOMPARE(b.parties, 3);
        QCOMPARE(b.fichiers.size(), std::size_t(3));
        // The three periods follow each other from the start to the end of the request.
        QString borne = QStringLiteral("2013-01-01T00:00:00");
        for (int k = 1; k <= 3; ++k) {
            const QUrlQuery q = m_serveur->requetes[k].parametres;
            QCOMPARE(q.queryItemValue(QStringLiteral("starttime")), borne);
            borne = q.queryItemValue(QStringLiteral("endtime"));
            QVERIFY(m_serveur->Selection(q).size() <= 20000);
        }
        QCOMPARE(borne, QStringLiteral("2023-11-05T00:00:00"));
        const SeismesTelecharges s = Lire(b);
        QCOMPARE(s.autresEvenements, 3 * 59);
        QCOMPARE(s.seismes.size(), std::size_t(3 * 18275));
        QCOMPARE(TriesParDate(s.seismes), Attendus(debut, fin, 5.0, 3));
    }

    // A 413 that gives no number: the period is cut in two, and again, until each part passes.
    void trop_grand413()
    {
        m_serveur->limite = 5000;
        m_serveur->refus413 = true;
        m_serveur->ajuster = [](const ServeurFDSN::Requete &, int, ServeurFDSN::Reponse &r) {
            if (r.statut == 413)
                r.corps = "Error 413: Payload Too Large\n\nRequest would return too much data.\n";
        };
        const QDateTime debut = Utc(2013, 1, 1), fin = Utc(2023, 11, 5);
        const BilanTelechargement &b = Telecharger(Demande(debut, fin));
        QCOMPARE(b.issue, BilanTelechargement::Complet);
        QVERIFY(b.parties >= 4);
        // Every query over the limit was refused and cut in two: as many refusals as parts less one.
        qsizetype refusees = 0;
        for (const ServeurFDSN::Requete &r : std::as_const(m_serveur->requetes))
            refusees += m_serveur->Selection(r.parametres).size() > 5000;
        QCOMPARE(refusees, qsizetype(b.parties - 1));
        QCOMPARE(b.requetes, b.parties + int(refusees));
        QCOMPARE(TriesParDate(Lire(b).seismes), Attendus(debut, fin, 5.0));
    }

    // An answer cut in the middle: its part is missing, the other parts are offered and said.
    void reponseCoupee()
    {
        Copies(3);
        m_serveur->ajuster = [](const ServeurFDSN::Requete &, int numero, ServeurFDSN::Reponse &r) {
            if (numero == 3)
                r.couperApres = 100000;
        };
        const QDateTime debut = Utc(2013, 1, 1), fin = Utc(2023, 11, 5);
        const BilanTelechargement &b = Telecharger(Demande(debut, fin));
        QCOMPARE(b.issue, BilanTelechargement::Incomplet);
        QCOMPARE(b.parties, 3);
        QCOMPARE(b.partiesManquantes, 1);
        QCOMPARE(b.fichiers.size(), std::size_t(2));
        QCOMPARE(FichiersLaisses().size(), 2);
        QCOMPARE(TextePartiesManquantes(b.partiesManquantes, b.parties),
                 QStringLiteral("La réponse du service a été coupée : 2 parties sur 3 reçues entières, 1 manque."));
        // What is offered is the first and the third period, whole: the service's own CSV of
        // these two queries, read by the CSV reader.
        std::vector<TSeisme> attendus;
        for (const int k : {1, 3}) {
            std::vector<TSeisme> partie;
            const ServeurFDSN::Requete &r = m_serveur->requetes[k];
            QVERIFY(ImporterSeismesComCatCSV(m_serveur->Corps(m_serveur->Selection(r.parametres), "csv"), {}, partie));
            attendus.insert(attendus.end(), partie.begin(), partie.end());
        }
        QCOMPARE(Lire(b).seismes, attendus);
    }

    // An answer compressed with gzip, as the client asks for it.
    void gzip()
    {
        m_serveur->ajuster = [](const ServeurFDSN::Requete &, int, ServeurFDSN::Reponse &r) { r.gzip = true; };
        const BilanTelechargement &b = Telecharger(Demande(Utc(2015, 1, 1), Utc(2015, 2, 1)));
        QCOMPARE(b.issue, BilanTelechargement::Complet);
        QVERIFY(m_serveur->requetes.front().entetes.value("accept-encoding").contains("gzip"));
        QCOMPARE(TriesParDate(Lire(b).seismes), Attendus(Utc(2015, 1, 1), Utc(2015, 2, 1), 5.0));
    }

    // A body said to be gzip that is not.
    void fauxGzip()
    {
        m_serveur->ajuster = [](const ServeurFDSN::Requete &, int, ServeurFDSN::Reponse &r) {
            r.corps = "#EventID|Time|Latitude|Longitude|Depth/km|Magnitude\n";
            r.entetes.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
        };
        const BilanTelechargement &b = Telecharger(Demande(Utc(2015, 1, 1), Utc(2015, 2, 1)));
        QCOMPARE(b.issue, BilanTelechargement::Echec);
        QCOMPARE(b.message, TexteReponseMalCodee(QStringLiteral("gzip")));
        QCOMPARE(FichiersLaisses(), QStringList());
    }

    // Cancelling stops the query under way and leaves nothing.
    void annulation()
    {
        m_serveur->ajuster = [](const ServeurFDSN::Requete &, int, ServeurFDSN::Reponse &r) { r.muet = true; };
        QSignalSpy fin(m_telechargement.get(), &TelechargementFDSN::termine);
        m_telechargement->Demarrer(Demande(Utc(2015, 1, 1), Utc(2015, 2, 1)), m_dossier->path());
        QTRY_COMPARE(m_serveur->requetes.size(), 1);
        m_telechargement->Annuler();
        QCOMPARE(fin.size(), 1);
        QCOMPARE(m_telechargement->Bilan().issue, BilanTelechargement::Annule);
        QCOMPARE(FichiersLaisses(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestTelechargementFDSN)
#include "tst_telechargementFDSN.moc"
