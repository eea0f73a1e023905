// Earthquake files: the 24-byte ".fse" record, saving and reading back, partial records, and the
// catalogue's fixed-column text export.
#include "dateCatalogue.h"
#include "fichiersSeismes.h"
#include "messagesDonnees.h"
#include "sourceGoutte.h"

#include <QBuffer>
#include <QTest>

#include <bit>
#include <limits>

using namespace plako;

namespace {

// Pairs the chosen decimal mark with the other of comma and point as `autre`, as in the GPS tests.
Separateurs SeparateursDe(QChar decimal)
{
    Separateurs s;
    s.decimal = decimal;
    s.autre = decimal == u',' ? QChar(u'.') : QChar(u',');
    return s;
}

// One line of the export: date and time in columns 1-22, then the fields right-aligned in
// columns 24-31, 33-41, 43-48 and 50-54.
QByteArray Ligne(const QByteArray &date, const QByteArray &lat, const QByteArray &lon,
                 const QByteArray &prof, const QByteArray &mag)
{
    // rightJustified pads on the left with spaces and does not truncate, so a value wider than its
    // column pushes the following columns to the right. The fixed tail fills the other columns of
    // the export.
    return date + ' ' + lat.rightJustified(8) + ' ' + lon.rightJustified(9) + ' '
           + prof.rightJustified(6) + ' ' + mag.rightJustified(5) + "   Mw   0  0.0  0.0 0.00  NEI\r\n";
}

// Three header lines: HTML tags, column titles and a line of dashes. The format tests show that a
// file with no such dash line is not accepted.
const QByteArray Entete = "<HTML><BODY><PRE>\r\n"
                          "Date       Time             Lat       Lon  Depth   Mag Magt  Nst Gap  Clo  RMS  SRC\r\n"
                          "---------------------------------------------------------------------------------\r\n";

double Jours(int a, int m, int j, int h, int mi, int s)
{
    // Counts days from 1899-12-30 plus the fraction of a day. For example, Jours(1899, 12, 31, 12,
    // 0, 0) is 1 + 43200/86400 = 1.5. Whole seconds only, and dates before the origin come out
    // negative.
    return QDate(1899, 12, 30).daysTo(QDate(a, m, j)) + (h * 3600 + mi * 60 + s) / 86400.0;
}

} // namespace

class TestFichiersSeismes : public QObject {
    Q_OBJECT

private slots:
    // A record is the double followed by four floats, each little-endian. 1.5 is
    // 0x3FF8000000000000, written as 000000000000f83f, and -2.0f is 0xC0000000, written as
    // 000000c0.
    void dispositionDUnEnregistrement()
    {
        const TSeisme s{1.5, 1.0f, -2.0f, 0.5f, 8.0f};
        QByteArray octets;
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        QVERIFY(EcrireSeismesBinaire(tampon, {s}));
        QCOMPARE(octets.toHex(), QByteArray("000000000000f83f" "0000803f" "000000c0" "0000003f" "00000041"));
    }

    void enregistrerPuisRelire()
    {
        // Extremes such as the largest double, the smallest subnormal float and a negative date
        // must come back bit for bit through the binary format.
        const std::vector<TSeisme> seismes = {
            {Jours(2004, 12, 26, 0, 58, 53), 3.295f, 95.982f, 30.0f, 9.0f},
            {-18262.25, -60.5f, -179.99f, 670.81f, 5.0f},
            {0.0, 0.0f, 0.0f, -1.01f, -0.5f},
            {std::numeric_limits<double>::max(), std::numeric_limits<float>::denorm_min(), 180.0f, 1e-30f, 9.6f},
        };
        QByteArray octets;
        QBuffer sortie(&octets);
        sortie.open(QIODevice::WriteOnly);
        QVERIFY(EcrireSeismesBinaire(sortie, seismes));
        // Four records of 24 bytes give 96 bytes.
        QCOMPARE(octets.size(), 24 * 4);
        QBuffer entree(&octets);
        entree.open(QIODevice::ReadOnly);
        std::vector<TSeisme> lus;
        QVERIFY(LireSeismesBinaire(entree, lus));
        QCOMPARE(lus, seismes);

        // An empty catalogue gives an empty file and reads back empty.
        QByteArray vide;
        QBuffer sortieVide(&vide);
        sortieVide.open(QIODevice::WriteOnly);
        // Writing an empty catalogue succeeds and writes no bytes.
        QVERIFY(EcrireSeismesBinaire(sortieVide, {}));
        QVERIFY(vide.isEmpty());
    }

    void dernierEnregistrementPartiel()
    {
        const TSeisme s{38347.5, 3.295f, 95.982f, 30.0f, 9.0f};
        QByteArray octets;
        QBuffer sortie(&octets);
        sortie.open(QIODevice::WriteOnly);
        QVERIFY(EcrireSeismesBinaire(sortie, {s}));
        // A whole record, then 10 bytes: DateHeure and half of Latitude.
        const QByteArray fichier = octets + octets.left(10);
        // The same partial file is read through SourceGoutte with three values of its second
        // argument, from 1 to 1 << 20, and must give the same two events each time.
        for (qint64 parLecture : {qint64(1), qint64(5), qint64(1 << 20)}) {
            SourceGoutte source(fichier, parLecture);
            std::vector<TSeisme> lus;
            QVERIFY(LireSeismesBinaire(source, lus));
            QCOMPARE(lus.size(), std::size_t(2));
            QCOMPARE(lus[0], s);
            QCOMPARE(lus[1].DateHeure, s.DateHeure);
            // In little-endian order the two kept bytes are the low 16 bits, hence the mask
            // 0xFFFF.
            QCOMPARE(std::bit_cast<quint32>(lus[1].Latitude), std::bit_cast<quint32>(s.Latitude) & 0xFFFFu);
            QCOMPARE(lus[1].Longitude, 0.0f);
            QCOMPARE(lus[1].Magnitude, 0.0f);
        }
    }

    void importTexte_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QChar>("decimal");
        QTest::addColumn<int>("nombre");
        QTest::addColumn<int>("ignorees");
        QTest::addColumn<double>("dateHeure");   // of the last event
        QTest::addColumn<float>("profondeur");
        QTest::addColumn<float>("magnitude");

        const QByteArray sumatra = Ligne("2004/12/26 00:58:53.45", "3.2950", "95.9820", "30.00", "9.00");
        const QByteArray chili = Ligne("2010/02/27 06:34:11.53", "-36.1220", "-72.8980", "22.90", "8.80");
        // The expected dates stop at whole seconds, so the ".45" of the lines never reaches
        // DateHeure.
        const double dSumatra = Jours(2004, 12, 26, 0, 58, 53);
        const double dChili = Jours(2010, 2, 27, 6, 34, 11);

        // Nothing after "</PRE>" is read or counted: the "</BODY>" line adds no ignored line.
        QTest::newRow("export complet") << Entete + sumatra + chili + "</PRE>\r\n</BODY>\r\n" << QChar(u',') << 2 << 0
                                        << dChili << 22.9f << 8.8f;
        // "</PRE>" must be the whole line: followed by more text it is just an unreadable line.
        QTest::newRow("</PRE></BODY> ignoree") << Entete + sumatra + "</PRE></BODY>\r\n" << QChar(u',') << 1 << 1
                                               << dSumatra << 30.0f << 9.0f;
        // The event after "</PRE>" is not read and not counted as ignored.
        QTest::newRow("arret a </PRE>") << Entete + sumatra + "</PRE>\r\n" + chili << QChar(u',') << 1 << 0
                                        << dSumatra << 30.0f << 9.0f;
        // Together with the mixed-case row below, this shows that "</PRE>" is recognized in any
        // case.
        QTest::newRow("arret a </pre>") << Entete + sumatra + "</pre>\r\n" + chili << QChar(u',') << 1 << 0
                                        << dSumatra << 30.0f << 9.0f;
        QTest::newRow("</Pre> en casse mixte") << Entete + sumatra + "</Pre>\r\n" + chili << QChar(u',') << 1 << 0
                                               << dSumatra << 30.0f << 9.0f;
        // With leading blanks the line is not the end marker: it is ignored and counted, and the
        // Chilean event after it is still read.
        QTest::newRow("blancs avant </PRE>") << Entete + sumatra + "  </PRE>\r\n" + chili << QChar(u',') << 2 << 1
                                             << dChili << 22.9f << 8.8f;
        QTest::newRow("derniere ligne sans fin") << Entete + sumatra + chili.chopped(2) << QChar(u',') << 2 << 0
                                                 << dChili << 22.9f << 8.8f;
        // Comma numbers read under a point setting, and the two rows below show that either mark
        // is accepted whatever the setting.
        QTest::newRow("virgules, reglage point")
            << Entete + Ligne("2004/12/26 00:58:53.45", "3,2950", "95,9820", "33,00", "9,00") << QChar(u'.')
            << 1 << 0 << dSumatra << 33.0f << 9.0f;
        QTest::newRow("points, reglage point")
            << Entete + Ligne("2004/12/26 00:58:53.45", "3.2950", "95.9820", "33.00", "9.00") << QChar(u'.')
            << 1 << 0 << dSumatra << 33.0f << 9.0f;
        QTest::newRow("virgules, reglage virgule")
            << Entete + Ligne("2004/12/26 00:58:53.45", "3,2950", "95,9820", "33,00", "9,00") << QChar(u',')
            << 1 << 0 << dSumatra << 33.0f << 9.0f;
        // A line that ends after the latitude is ignored and counted, not read with zeros.
        QTest::newRow("ligne courte") << Entete + sumatra + "2010/02/27 06:34:11.53 -36.1220\r\n" << QChar(u',')
                                      << 1 << 1 << dSumatra << 30.0f << 9.0f;
        // left(51) keeps columns 1 to 51. The magnitude " 8.80" sits in columns 50 to 54, so only
        // "8" remains and reads as 8.0.
        QTest::newRow("magnitude tronquee en fin de ligne")
            << Entete + sumatra + chili.left(51) << QChar(u',') << 2 << 0 << dChili << 22.9f << 8.0f;
        // A blank line after the header counts as one ignored line.
        QTest::newRow("ligne vide") << Entete + "\r\n" + sumatra << QChar(u',') << 1 << 1 << dSumatra << 30.0f << 9.0f;
        // 30 February is refused, so the line is ignored and only the Chilean event remains.
        QTest::newRow("date invalide") << Entete + Ligne("2004/02/30 00:58:53.45", "3.2950", "95.9820", "30.00", "9.00")
                                              + chili
                                       << QChar(u',') << 1 << 1 << dChili << 22.9f << 8.8f;
        // A tab inside a field makes the whole line unreadable.
        QTest::newRow("TAB dans un champ")
            << Entete + Ligne("2004/12/26 00:58:53.45", "3.2950", "95.9820", "\t30.00", "9.00") + chili << QChar(u',')
            << 1 << 1 << dChili << 22.9f << 8.8f;
        // An empty magnitude column ignores the line rather than reading the magnitude as zero.
        QTest::newRow("magnitude vide") << Entete + Ligne("2004/12/26 00:58:53.45", "3.2950", "95.9820", "30.00", "")
                                                + chili
                                        << QChar(u',') << 1 << 1 << dChili << 22.9f << 8.8f;
        // Events of one day read one after the other keep their own times.
        QTest::newRow("meme jour, autre heure")
            << Entete + sumatra + Ligne("2004/12/26 04:21:29.81", "6.9110", "92.9580", "39.00", "7.20") << QChar(u',')
            << 2 << 0 << Jours(2004, 12, 26, 4, 21, 29) << 39.0f << 7.2f;
        // Minute 61 is refused even when the day was valid on the line before.
        QTest::newRow("meme jour, heure invalide")
            << Entete + sumatra + Ligne("2004/12/26 04:61:29.81", "6.9110", "92.9580", "39.00", "7.20") << QChar(u',')
            << 1 << 1 << dSumatra << 30.0f << 9.0f;
        // Day 32 is refused even after a valid day.
        QTest::newRow("jour invalide apres un jour valide")
            << Entete + sumatra + Ligne("2004/12/32 04:21:29.81", "6.9110", "92.9580", "39.00", "7.20") << QChar(u',')
            << 1 << 1 << dSumatra << 30.0f << 9.0f;
        // An export of a search that found nothing.
        QTest::newRow("export sans seisme") << Entete + "</PRE>\r\n" << QChar(u',') << 0 << 0 << 0.0 << 0.0f << 0.0f;
        // Blank lines alone still give a successful import with zero events and two ignored lines.
        // Unreadable text lines with no event, in the format tests, fail instead.
        QTest::newRow("lignes blanches seules") << Entete + "\r\n   \r\n</PRE>\r\n" << QChar(u',') << 0 << 2 << 0.0
                                                << 0.0f << 0.0f;
        // Old exports written with CR alone, or LF alone, as line ends.
        QByteArray crSeuls = Entete + sumatra + chili + "</PRE>\r\n";
        // Each CR LF becomes CR alone.
        crSeuls.replace("\r\n", "\r");
        QTest::newRow("fins de ligne CR") << crSeuls << QChar(u',') << 2 << 0 << dChili << 22.9f << 8.8f;
        QByteArray lfSeuls = Entete + sumatra + chili + "</PRE>\r\n";
        // Each CR LF becomes LF alone.
        lfSeuls.replace("\r\n", "\n");
        QTest::newRow("fins de ligne LF") << lfSeuls << QChar(u',') << 2 << 0 << dChili << 22.9f << 8.8f;
        // Values that no earthquake has: the line is unreadable.
        const auto horsBornes = [&](const char *nom, const QByteArray &lat, const QByteArray &lon,
                                    const QByteArray &prof, const QByteArray &mag) {
            // Each out-of-range line is followed by the Chilean event, so one line is ignored and
            // the last event is always the Chilean one.
            QTest::newRow(nom) << Entete + Ligne("2004/12/26 00:58:53.45", lat, lon, prof, mag) + chili << QChar(u',')
                               << 1 << 1 << dChili << 22.9f << 8.8f;
        };
        horsBornes("latitude 91", "91.0000", "95.9820", "30.00", "9.00");
        horsBornes("latitude -90.0001", "-90.0001", "95.9820", "30.00", "9.00");
        horsBornes("longitude 360.0001", "3.2950", "360.0001", "30.00", "9.00");
        horsBornes("longitude -181", "3.2950", "-181.0000", "30.00", "9.00");
        // 3e38 fits in a float but lies outside the longitude range, so only the range check
        // rejects it.
        horsBornes("longitude 3e38", "3.2950", "3e38", "30.00", "9.00");
        horsBornes("profondeur 497755", "3.2950", "95.9820", "497755", "9.00");
        horsBornes("profondeur -10.01", "3.2950", "95.9820", "-10.01", "9.00");
        horsBornes("magnitude 57778", "3.2950", "95.9820", "30.00", "57778");
        // 1e300 does not fit in a float at all, and the line is ignored like the others.
        horsBornes("magnitude 1e300", "3.2950", "95.9820", "30.00", "1e300");
        horsBornes("magnitude -2.01", "3.2950", "95.9820", "30.00", "-2.01");
        // The bounds themselves are values.
        QTest::newRow("aux bornes") << Entete + Ligne("2004/12/26 00:58:53.45", "-90", "360", "1000", "-2")
                                    << QChar(u',') << 1 << 0 << dSumatra << 1000.0f << -2.0f;
    }

    void importTexte()
    {
        QFETCH(QByteArray, texte);
        QFETCH(QChar, decimal);
        QFETCH(int, nombre);
        QFETCH(int, ignorees);
        QFETCH(double, dateHeure);
        QFETCH(float, profondeur);
        QFETCH(float, magnitude);
        QBuffer tampon(&texte);
        tampon.open(QIODevice::ReadOnly);
        std::vector<TSeisme> seismes = {TSeisme{1, 2, 3, 4, 5}};   // emptied by the import
        const ResultatFichier r = ImporterSeismesTexte(tampon, SeparateursDe(decimal), seismes);
        // Every row succeeds, including those with no event at all.
        QVERIFY(r.ok);
        QCOMPARE(int(seismes.size()), nombre);
        QCOMPARE(int(r.lignesIgnorees), ignorees);
        // With no event there is no last event to check.
        if (nombre == 0)
            return;
        // Only the last event's date, depth and magnitude are compared.
        const TSeisme &s = seismes.back();
        QCOMPARE(s.DateHeure, dateHeure);
        QCOMPARE(s.Profondeur, profondeur);
        QCOMPARE(s.Magnitude, magnitude);
    }

    void formatNonReconnu_data()
    {
        QTest::addColumn<QByteArray>("texte");
        const QByteArray sumatra = Ligne("2004/12/26 00:58:53.45", "3.2950", "95.9820", "30.00", "9.00");
        QTest::newRow("fichier vide") << QByteArray();
        QTest::newRow("sans ligne de tirets") << sumatra;
        // Eight dashes are not enough to be taken as the header's dash line.
        QTest::newRow("huit tirets seulement") << "--------\r\n" + sumatra;
        // The first lines of the ComCat CSV of ../shared/realdata.
        QTest::newRow("CSV du catalogue ComCat")
            << QByteArray("time,latitude,longitude,depth,mag,magType,nst,gap,dmin,rms,net,id,updated,place,type,"
                          "horizontalError,depthError,magError,magNst,status,locationSource,magSource\n"
                          "2013-01-01T03:51:13.000Z,-20.809,-69.667,56.1,5.1,mb,64,109.1,,,us,usp000jxpn,"
                          "2014-11-07T01:49:43.070Z,\"83 km SE of Iquique, Chile\",earthquake,,,,18,reviewed,guc,us\n");
        // A dash line followed only by lines that are not events still fails, unlike a file of
        // blank lines alone.
        QTest::newRow("tirets puis aucune ligne lisible") << Entete + "illisible\r\n  \r\nencore\r\n</PRE>\r\n";
    }

    void formatNonReconnu()
    {
        // A file of which no line is an event is not an export: a failure that names the formats.
        QFETCH(QByteArray, texte);
        QBuffer tampon(&texte);
        tampon.open(QIODevice::ReadOnly);
        std::vector<TSeisme> seismes;
        const ResultatFichier r = ImporterSeismesTexte(tampon, SeparateursDe(u','), seismes);
        QVERIFY(!r.ok);
        // The message is the exact text from TexteFormatSeismesNonReconnu, and it mentions the
        // ".fse" format.
        QCOMPARE(r.erreur, TexteFormatSeismesNonReconnu());
        QVERIFY(r.erreur.contains(QStringLiteral(".fse")));
        // The vector is left empty on failure.
        QVERIFY(seismes.empty());
    }

    void importTexteTousLesChamps()
    {
        QByteArray texte = Entete + Ligne("2004/12/26 00:58:53.45", "3.2950", "95.9820", "30.00", "9.00");
        QBuffer tampon(&texte);
        tampon.open(QIODevice::ReadOnly);
        std::vector<TSeisme> seismes;
        QVERIFY(ImporterSeismesTexte(tampon, SeparateursDe(u','), seismes));
        QCOMPARE(seismes.size(), std::size_t(1));
        // All five fields must match, with the date at whole seconds.
        QCOMPARE(seismes[0], (TSeisme{Jours(2004, 12, 26, 0, 58, 53), 3.295f, 95.982f, 30.0f, 9.0f}));
        // DecoderDateHeure turns the day count back into a UTC QDateTime for the same second.
        QCOMPARE(DecoderDateHeure(seismes[0].DateHeure),
                 QDateTime(QDate(2004, 12, 26), QTime(0, 58, 53), Qt::UTC));
    }

    void premiereLigneIgnoreeSignalee()
    {
        QByteArray texte = Entete + Ligne("2004/12/26 00:58:53.45", "3.2950", "95.9820", "30.00", "9.00")
                           + "illisible\r\n" + "encore\r\n";
        QBuffer tampon(&texte);
        tampon.open(QIODevice::ReadOnly);
        std::vector<TSeisme> seismes;
        const ResultatFichier r = ImporterSeismesTexte(tampon, SeparateursDe(u','), seismes);
        // Both unreadable lines are counted, but only the first one's number is kept.
        QCOMPARE(r.lignesIgnorees, 2);
        QCOMPARE(r.premiereLigneIgnoree, 5);   // three header lines, one event, then this one
    }

    void exportTexteRelu()
    {
        // Jours(1850, 1, 1, 6, 0, 0) - 0.5 is 31 December 1849 at 18:00, a negative day count,
        // which must survive the export and the import.
        const std::vector<TSeisme> seismes = {
            {Jours(2004, 12, 26, 0, 58, 53), 3.295f, 95.982f, 30.0f, 9.0f},
            {Jours(1850, 1, 1, 6, 0, 0) - 0.5, -36.122f, -72.898f, 22.9f, 8.8f},
        };
        QByteArray octets;
        QBuffer sortie(&octets);
        sortie.open(QIODevice::WriteOnly);
        // The export writes four decimals, such as "3.2950", which read back as the same floats.
        QVERIFY(EcrireSeismesTexte(sortie, seismes));
        QBuffer entree(&octets);
        entree.open(QIODevice::ReadOnly);
        std::vector<TSeisme> lus;
        QVERIFY(ImporterSeismesTexte(entree, SeparateursDe(u','), lus));
        QCOMPARE(lus, seismes);
    }

    void exportHorsColonnes()
    {
        // Values that cannot stand in their columns (or would read back as other values) leave
        // their event out of the export, counted; the others read back as they were.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        const double jour = Jours(2004, 12, 26, 0, 58, 53);
        const std::vector<TSeisme> gardes = {
            {jour, 3.295f, 95.982f, 30.0f, 9.0f},
            {jour, -90.0f, 360.0f, 1000.0f, -2.0f},   // the bounds; 1000.00 km takes one decimal less
            {jour, 90.0f, -180.0f, -10.0f, 10.0f},
        };
        // Six events that must not reach the file: a huge longitude, a NaN latitude, an infinite
        // depth, magnitude 57778, a latitude just above 90, and a date outside years 1 to 9999.
        const std::vector<TSeisme> omis = {
            {jour, 3.295f, 3e38f, 30.0f, 9.0f},
            {jour, nan, 95.982f, 30.0f, 9.0f},
            {jour, 3.295f, 95.982f, inf, 9.0f},
            {jour, 3.295f, 95.982f, 30.0f, 57778.0f},
            {jour, 90.001f, 95.982f, 30.0f, 9.0f},
            {1e300, 3.295f, 95.982f, 30.0f, 9.0f},   // no date of years 1 to 9999
        };
        std::vector<TSeisme> tous;
        // The omitted and kept events are interleaved: omitted 0, kept 0, omitted 1, kept 1,
        // omitted 2, kept 2, then omitted 3 to 5. A skipped event therefore must not disturb the
        // next line.
        for (std::size_t i = 0; i < omis.size(); ++i) {
            tous.push_back(omis[i]);
            if (i < gardes.size())
                tous.push_back(gardes[i]);
        }
        QByteArray octets;
        QBuffer sortie(&octets);
        sortie.open(QIODevice::WriteOnly);
        const ResultatFichier r = EcrireSeismesTexte(sortie, tous);
        QVERIFY(r.ok);
        // Six events are omitted and counted in omis, while the write still succeeds.
        QCOMPARE(r.omis, qint64(omis.size()));
        for (const QByteArray &ligne : octets.split('\n'))
            QVERIFY2(ligne.size() <= 56, ligne.constData());   // 54 columns and CR LF

        QBuffer entree(&octets);
        entree.open(QIODevice::ReadOnly);
        std::vector<TSeisme> lus;
        const ResultatFichier relu = ImporterSeismesTexte(entree, SeparateursDe(u','), lus);
        QVERIFY(relu.ok);
        // No ignored lines shows that an omitted event leaves no partial line behind. The three
        // kept events read back equal and in order.
        QCOMPARE(relu.lignesIgnorees, 0);
        QCOMPARE(lus, gardes);
    }
};

QTEST_GUILESS_MAIN(TestFichiersSeismes)
#include "tst_fichiersSeismes.moc"
