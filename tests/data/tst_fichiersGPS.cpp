// GPS station files: the 104-byte ".gps" record with its quirks, saving only displayed stations,
// padded partial records, and the text table import.
#include "enregistrementsBinaires.h"
#include "fichiersGPS.h"
#include "messagesDonnees.h"
#include "sourceGoutte.h"

#include <QBuffer>
#include <QTest>

#include <bit>
#include <limits>

using namespace plako;

namespace {

// Pairs the chosen decimal mark with the other of comma and point as `autre`. For example, '.'
// gives decimal '.' and autre ','. The import rows below read a table written with either mark
// under either setting.
Separateurs SeparateursDe(QChar decimal)
{
    Separateurs s;
    s.decimal = decimal;
    s.autre = decimal == u',' ? QChar(u'.') : QChar(u',');
    return s;
}

// Builds a station whose longitude, altitude, position uncertainties, east and up velocities and
// their first two uncertainties are fixed. Only the code, latitude, north velocity, vertical
// velocity uncertainty and Affiche vary. Numero keeps its default, and the default Affiche of 1
// lets the binary writer save the station.
TStationGPS Station(const QString &code, double lat, double vn, double incVitAlt, quint8 affiche = 1)
{
    TStationGPS s;
    s.Code = code;
    s.Affiche = affiche;
    s.Latitude = lat;
    s.Longitude = -123.48746;
    s.Altitude = 32.1;
    s.IncLatitude = 0.5;
    s.IncLongitude = 0.6;
    s.IncAltitude = 1.2;
    s.VitLatitude = vn;
    s.VitLongitude = -8.15;
    s.VitAltitude = 0.57;
    s.IncVitLatitude = 0.08;
    s.IncVitLongitude = 0.09;
    s.IncVitAltitude = incVitAlt;
    return s;
}

// A double whose high four bytes were lost: what a ".gps" file gives back.
double QuatreOctetsBas(double v)
{
    // Keeps the low 32 bits of the IEEE pattern and clears the high 32. For example, 1.3
    // (0x3FF4CCCCCCCCCCCD) becomes 0x00000000CCCCCCCD, a tiny subnormal rather than 1.3.
    return std::bit_cast<double>(std::bit_cast<quint64>(v) & 0xFFFFFFFFull);
}

// Any refusal by EcrireGPSBinaire ends the whole test run through qFatal rather than failing one
// test.
QByteArray Ecrire(const std::vector<TStationGPS> &stations)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!EcrireGPSBinaire(tampon, stations))
        qFatal("écriture refusée");
    return octets;
}

// Takes the bytes by value because QBuffer needs a pointer to a QByteArray it may use, and the
// caller's array is const.
std::vector<TStationGPS> Lire(QByteArray octets)
{
    QBuffer tampon(&octets);
    tampon.open(QIODevice::ReadOnly);
    std::vector<TStationGPS> stations;
    if (!LireGPSBinaire(tampon, stations))
        qFatal("lecture refusée");
    return stations;
}

} // namespace

class TestFichiersGPS : public QObject {
    Q_OBJECT

private slots:
    // Writes one station into a 104-byte array: a length byte, five code bytes padded with zeros,
    // Numero as a little-endian 16-bit value, the Affiche byte, three zero bytes, then twelve
    // 8-byte doubles starting at offset 12. The twelfth double starts at offset 100, so only its
    // four low-order bytes fit in the record.
    void dispositionDUnEnregistrement()
    {
        TStationGPS s = Station(QStringLiteral("ALBH"), 48.38972, -7.95, 1.3);
        s.Numero = 7;
        unsigned char octets[TailleStationGPS];
        // Filling the array with 0xAA first means any byte the encoder leaves untouched stays
        // 0xAA. The zero checks on bytes 9 to 11 then prove that the encoder writes the padding
        // itself.
        std::memset(octets, 0xAA, sizeof octets);
        EncoderStation(s, octets);
        // The length byte counts the code's characters: "ALBH" gives 4.
        QCOMPARE(octets[0], 4);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(octets + 1), 5), QByteArray("ALBH\0", 5));
        QCOMPARE(octets[6], 7);   // Numero, little-endian
        QCOMPARE(octets[7], 0);
        QCOMPARE(octets[8], 1);   // Affiche
        QCOMPARE(QByteArray(reinterpret_cast<char *>(octets + 9), 3), QByteArray(3, '\0'));
        // Latitude at offset 12 and IncVitLongitude at 92, as QDataStream writes doubles.
        QByteArray attendu;
        QDataStream flux(&attendu, QIODevice::WriteOnly);
        flux.setByteOrder(QDataStream::LittleEndian);
        flux << 48.38972;
        // The little-endian QDataStream bytes of 48.38972 must equal the eight bytes at offset 12
        // exactly.
        QCOMPARE(QByteArray(reinterpret_cast<char *>(octets + 12), 8), attendu);
        // 1.3 is 0x3FF4CCCCCCCCCCCD: its four low-order bytes close the record.
        QCOMPARE(QByteArray(reinterpret_cast<char *>(octets + 100), 4), QByteArray("\xCD\xCC\xCC\xCC", 4));
    }

    void enregistrerPuisRelire()
    {
        // The middle station has Affiche 0, which is why only two records are written.
        const std::vector<TStationGPS> stations = {
            Station(QStringLiteral("ALBH"), 48.38972, -7.95, 1.3),
            Station(QStringLiteral("HIDE"), 10.0, 1.0, 0.5, 0),
            Station(QStringLiteral("P156"), 38.6, 2.25, 0.25),
        };
        const QByteArray octets = Ecrire(stations);
        // Two records of 104 bytes give 208 bytes.
        QCOMPARE(octets.size(), 2 * 104);   // the hidden station is not saved
        const std::vector<TStationGPS> lues = Lire(octets);
        QCOMPARE(lues.size(), std::size_t(2));
        // The expected stations skip the hidden one, so "P156", third in the input, is second in
        // the file.
        const TStationGPS *origines[2] = {&stations[0], &stations[2]};
        for (int i = 0; i < 2; ++i) {
            TStationGPS attendue = *origines[i];
            // The reader numbers stations by their position in the file, so "P156" reads back as
            // Numero 1 whatever its index in the input.
            attendue.Numero = static_cast<std::int16_t>(i);
            // The last field keeps only its four low-order bytes in the file, so the expected
            // value is trimmed the same way before the whole station is compared.
            attendue.IncVitAltitude = QuatreOctetsBas(attendue.IncVitAltitude);
            QCOMPARE(lues[size_t(i)], attendue);
        }
        // 0.25 is 0x3FD0000000000000: nothing of it survives.
        QCOMPARE(lues[1].IncVitAltitude, 0.0);
    }

    void codesEtNumerosLus()
    {
        // A stored Numero is replaced by the position; a length byte above 5 reads 5 characters.
        TStationGPS s = Station(QStringLiteral("ABCDE"), 1.0, 1.0, 0.0);
        s.Numero = 1234;
        // The code has five characters, the most a record holds. The two identical records make
        // byte 104 the length byte of the second record.
        QByteArray octets = Ecrire({s, s});
        // A length of 9 exceeds the five code bytes, yet the reader takes only those five, as the
        // second Code shows.
        octets[104] = char(9);
        const std::vector<TStationGPS> lues = Lire(octets);
        // The 1234 stored in both records is ignored: each station gets its position, 0 and then
        // 1.
        QCOMPARE(lues[0].Numero, 0);
        QCOMPARE(lues[1].Numero, 1);
        QCOMPARE(lues[0].Code, QStringLiteral("ABCDE"));
        QCOMPARE(lues[1].Code, QStringLiteral("ABCDE"));
    }

    void dernierEnregistrementPartiel()
    {
        const TStationGPS s = Station(QStringLiteral("ALBH"), 48.38972, -7.95, 1.3);
        const QByteArray entier = Ecrire({s});
        // One whole record, then the first 50 bytes of another: IncLongitude (44-51) keeps
        // its bytes 44-49, everything after is zero.
        const std::vector<TStationGPS> lues = Lire(entier + entier.left(50));
        // The trailing 50 bytes still give a station: missing bytes are read as zeros instead of
        // the fragment being dropped.
        QCOMPARE(lues.size(), std::size_t(2));
        const TStationGPS &p = lues[1];
        QCOMPARE(p.Code, s.Code);
        QCOMPARE(p.Affiche, 1);
        QCOMPARE(p.Altitude, s.Altitude);
        QCOMPARE(p.IncLatitude, s.IncLatitude);
        // Bytes 44 to 49 are the six low-order bytes of the little-endian IncLongitude, so only
        // its top two bytes are zero: hence the mask 0x0000FFFFFFFFFFFF.
        QCOMPARE(std::bit_cast<quint64>(p.IncLongitude),
                 std::bit_cast<quint64>(s.IncLongitude) & 0x0000FFFFFFFFFFFFull);
        QCOMPARE(p.IncAltitude, 0.0);
        QCOMPARE(p.VitLatitude, 0.0);
        QCOMPARE(p.IncVitAltitude, 0.0);
        // A source that hands out bytes one at a time reads the same.
        SourceGoutte goutte(entier + entier.left(50), 7);
        std::vector<TStationGPS> parGouttes;
        QVERIFY(LireGPSBinaire(goutte, parGouttes));
        // Equality with the QBuffer result shows that the reader assembles records the same way
        // however its source splits the bytes.
        QCOMPARE(parGouttes, lues);
    }

    // 32768 zero records are one more than the largest int16 value, so the last station could not
    // get Numero 32767.
    void plusDe32767Stations()
    {
        // Numero could not number them: the read fails and the catalogue stays as it was.
        QByteArray octets(104 * 32768, '\0');
        QBuffer tampon(&octets);
        tampon.open(QIODevice::ReadOnly);
        std::vector<TStationGPS> stations = {Station(QStringLiteral("KEEP"), 1.0, 1.0, 0.0)};
        // Failure leaves the caller's vector untouched, including its size and its one station.
        QVERIFY(!LireGPSBinaire(tampon, stations));
        QCOMPARE(stations.size(), std::size_t(1));
        QCOMPARE(stations[0].Code, QStringLiteral("KEEP"));
        // 32767 is still fine.
        octets.resize(104 * 32767);
        QBuffer juste(&octets);
        juste.open(QIODevice::ReadOnly);
        // The same vector, which still holds "KEEP", comes back with exactly 32767 entries, so a
        // successful read replaces the catalogue rather than appending to it.
        QVERIFY(LireGPSBinaire(juste, stations));
        QCOMPARE(stations.size(), std::size_t(32767));
        // Numbering starts at 0, so the last of 32767 stations is 32766.
        QCOMPARE(stations.back().Numero, 32766);
    }

    void importTexte_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QChar>("decimal");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("ligneErreur");   // 0 with ok false: not a table
        QTest::addColumn<QString>("codes");    // codes of the stations, joined by "|"
        QTest::addColumn<double>("latitude");  // of the first station
        QTest::addColumn<double>("vitNord");   // of the first station

        // Two header lines. The rows below show that a line holding "Lat " alone, or a lower-case
        // "name comp lat long", is also enough to be taken as a header.
        const QByteArray entete = "JPL GPS time series velocities\r\n"
                                  "Name Comp Lat  Long  Height  Sig_N Sig_E Sig_U\r\n";
        const QByteArray pos = "ALBH POS  48.38972 -123.48746 32.1 0.5 0.6 1.2\r\n";
        const QByteArray vel = "ALBH VEL  -7.95 -8.15 0.57 0.08 0.09 0.3\r\n";
        // Point numbers read under a comma setting, and the next rows show commas read under a
        // point setting, so either mark is accepted.
        QTest::newRow("point") << entete + pos + vel << QChar(u',') << true << 0
                               << "ALBH" << 48.38972 << -7.95;
        QTest::newRow("point, reglage point") << entete + pos + vel << QChar(u'.') << true << 0
                                              << "ALBH" << 48.38972 << -7.95;
        // The replacement changes only the numbers, as the two header lines contain no point.
        QByteArray virgules = entete + pos + vel;
        virgules.replace('.', ',');
        QTest::newRow("virgules") << virgules << QChar(u'.') << true << 0 << "ALBH" << 48.38972 << -7.95;
        QTest::newRow("virgules, reglage virgule") << virgules << QChar(u',') << true << 0
                                                   << "ALBH" << 48.38972 << -7.95;
        QTest::newRow("entete en minuscules") << "name comp lat long\r\n" + pos + vel << QChar(u',') << true
                                              << 0 << "ALBH" << 48.38972 << -7.95;
        // Without a header line the file is not taken as a table, and the error line is 0.
        QTest::newRow("sans entete") << pos + vel << QChar(u',') << false << 0 << "" << 0.0 << 0.0;
        // A header and nothing after it: a table without any station.
        QTest::newRow("entete en derniere ligne") << pos + vel + "Lat " << QChar(u',') << true << 0
                                                  << "" << 0.0 << 0.0;
        // chopped(2) removes the final CR LF: a last line without an end still counts.
        QTest::newRow("derniere ligne sans fin") << entete + pos + vel.chopped(2) << QChar(u',') << true << 0
                                                 << "ALBH" << 48.38972 << -7.95;
        // A fourth number of 0: no station, and the next one is numbered as if it had not been.
        QTest::newRow("IncVitLatitude nul")
            << entete + pos + "ALBH VEL  -7.95 -8.15 0.57 0 0.09 0.3\r\n"
                   "P156 POS  38.6 -122.9 110 1 1 1\r\nP156 VEL  2.25 -1 0 0.1 0.1 0.1\r\n"
            << QChar(u',') << true << 0 << "P156" << 38.6 << 2.25;
        // A non-blank fifth character leaves the code empty, yet the numbers of both lines are
        // still read.
        QTest::newRow("cinquieme caractere non blanc: code vide")
            << entete + pos + "ALBHX VEL  -7.95 -8.15 0.57 0.08 0.09 0.3\r\n" << QChar(u',') << true << 0
            << "" << 48.38972 << -7.95;
        // The code is taken from a four-character column, so "AB" reads back as "AB" followed by
        // two blanks.
        QTest::newRow("code court") << entete + "AB   POS  1 2 3 4 5 6\r\nAB   VEL  7 8 9 1 1 1\r\n" << QChar(u',')
                                    << true << 0 << "AB  " << 1.0 << 7.0;
        // VEL before any POS: the position is the work record's zeros.
        QTest::newRow("VEL sans POS") << entete + vel << QChar(u',') << true << 0 << "ALBH" << 0.0 << -7.95;
        // A too-short line, an empty line, a comment and a COR line are all skipped without error.
        QTest::newRow("lignes courtes et autres ignorees")
            << entete + "AB\r\n\r\n* comment\r\n" + pos + "ALBH COR  x y z\r\n" + vel << QChar(u',') << true
            << 0 << "ALBH" << 48.38972 << -7.95;
        QTest::newRow("entete puis aucune ligne POS ou VEL")
            << entete + "AB\r\n\r\n* comment\r\nALBH COR  x y z\r\n" << QChar(u',') << false << 0 << "" << 0.0 << 0.0;
        // Numbers beyond the sixth on a line are ignored.
        QTest::newRow("plus de six nombres") << entete + pos + "ALBH VEL  -7.95 -8.15 0.57 0.08 0.09 0.3 0.01 -0.2\r\n"
                                             << QChar(u',') << true << 0 << "ALBH" << 48.38972 << -7.95;
        QTest::newRow("tabulations")
            << entete + "ALBH POS  48.38972\t-123.48746\t32.1\t0.5\t0.6\t1.2\r\n" + vel << QChar(u',') << false
            << 3 << "" << 0.0 << 0.0;
        QTest::newRow("nombre illisible") << entete + pos + vel + "P156 POS  38.6 -122.9 1l0 1 1 1\r\n" << QChar(u',')
                                          << false << 5 << "ALBH" << 48.38972 << -7.95;
        // A line with only five numbers is an error at its own line, 3.
        QTest::newRow("cinq nombres") << entete + "ALBH POS  1 2 3 4 5\r\n" << QChar(u',') << false << 3
                                      << "" << 0.0 << 0.0;
        QTest::newRow("fichier vide") << QByteArray() << QChar(u',') << false << 0 << "" << 0.0 << 0.0;
        QByteArray crSeuls = entete + pos + vel;
        crSeuls.replace("\r\n", "\r");
        // CR alone is accepted as a line end.
        QTest::newRow("fins de ligne CR") << crSeuls << QChar(u',') << true << 0 << "ALBH" << 48.38972 << -7.95;
        // A position that no station has stops the import like an unreadable number.
        QTest::newRow("latitude 91") << entete + "ALBH POS  91 -123.48746 32.1 0.5 0.6 1.2\r\n" + vel << QChar(u',')
                                     << false << 3 << "" << 0.0 << 0.0;
        QTest::newRow("longitude -181") << entete + "ALBH POS  48.38972 -181 32.1 0.5 0.6 1.2\r\n" + vel
                                        << QChar(u',') << false << 3 << "" << 0.0 << 0.0;
        // 360 is accepted as a longitude, unlike -181.
        QTest::newRow("longitude 360 gardee") << entete + "ALBH POS  48.38972 360 32.1 0.5 0.6 1.2\r\n" + vel
                                              << QChar(u',') << true << 0 << "ALBH" << 48.38972 << -7.95;
    }

    void importTexte()
    {
        QFETCH(QByteArray, texte);
        QFETCH(QChar, decimal);
        QFETCH(bool, ok);
        QFETCH(int, ligneErreur);
        QFETCH(QString, codes);
        QFETCH(double, latitude);
        QFETCH(double, vitNord);

        // ImporterGPSTexte fills `stations` and returns a ResultatFichier whose ok, ligne and
        // erreur are checked below.
        QBuffer tampon(&texte);
        tampon.open(QIODevice::ReadOnly);
        std::vector<TStationGPS> stations;
        const ResultatFichier r = ImporterGPSTexte(tampon, SeparateursDe(decimal), stations);
        QCOMPARE(r.ok, ok);
        if (!ok) {
            QCOMPARE(r.ligne, qint64(ligneErreur));
            // The line is in r.ligne, not in the text: the loaders put it in front of it, once.
            if (ligneErreur == 0)
                QCOMPARE(r.erreur, TexteFormatGPSNonReconnu());
            else
                QVERIFY2(!r.erreur.contains(QStringLiteral("ligne"), Qt::CaseInsensitive), qPrintable(r.erreur));
            return;
        }
        QStringList lus;
        // Every imported station is numbered by its position and has Affiche set to 1.
        for (std::size_t i = 0; i < stations.size(); ++i) {
            lus << stations[i].Code;
            QCOMPARE(stations[i].Numero, std::int16_t(i));
            QCOMPARE(stations[i].Affiche, 1);
        }
        QCOMPARE(lus.join(u'|'), codes);
        // Only the first station's latitude and north velocity are checked. In the "IncVitLatitude
        // nul" row that station is P156, because the zero row produced none.
        if (!stations.empty()) {
            QCOMPARE(stations[0].Latitude, latitude);
            QCOMPARE(stations[0].VitLatitude, vitNord);
        }
    }

    void importTexteTousLesChamps()
    {
        // "Lat " alone is the header. "0,5" is read under a point setting, and "6e-1" shows that
        // exponents are accepted, giving 0.6.
        QByteArray texte = "Lat \r\nALBH POS  48.38972 -123.48746 32.1 0,5 6e-1 1.2\r\n"
                           "ALBH VEL  -7.95 -8.15 0.57 0.08 0.09 0.3\r\n";
        QBuffer tampon(&texte);
        tampon.open(QIODevice::ReadOnly);
        std::vector<TStationGPS> stations;
        QVERIFY(ImporterGPSTexte(tampon, SeparateursDe(u'.'), stations));
        QCOMPARE(stations.size(), std::size_t(1));
        // The whole station must match, including the default Numero of 0 and Affiche of 1.
        TStationGPS attendue = Station(QStringLiteral("ALBH"), 48.38972, -7.95, 0.3);
        QCOMPARE(stations[0], attendue);
    }

    void tableTexteEcriteRelue()
    {
        const std::vector<TStationGPS> stations = {
            Station(QStringLiteral("ALBH"), 48.38972, -7.95, 1.3),
            Station(QStringLiteral("Ré"), -33.123456789012345, 1e-7, 0.25),
        };
        QByteArray octets;
        QBuffer sortie(&octets);
        sortie.open(QIODevice::WriteOnly);
        // ResultatFichier converts to a truth value here, as it does for the import below.
        QVERIFY(EcrireGPSTexte(sortie, stations));
        QBuffer entree(&octets);
        entree.open(QIODevice::ReadOnly);
        std::vector<TStationGPS> lues;
        // The table is read back with a comma setting although the writer's own mark is not chosen
        // here.
        QVERIFY(ImporterGPSTexte(entree, SeparateursDe(u','), lues));
        QCOMPARE(lues.size(), std::size_t(2));
        QCOMPARE(lues[0], stations[0]);
        TStationGPS seconde = stations[1];
        seconde.Code = QStringLiteral("Ré  ");   // the table's 4-character code column
        seconde.Numero = 1;
        QCOMPARE(lues[1], seconde);
    }

    void tableTexteHorsBornes()
    {
        // A station that the import would refuse is left out of the table, counted; a control
        // character of a code, which the line reader would drop, is written as a blank.
        std::vector<TStationGPS> stations = {
            Station(QStringLiteral("ALBH"), 48.38972, -7.95, 0.3),
            Station(QStringLiteral("NAN1"), 10.0, std::numeric_limits<double>::quiet_NaN(), 0.3),
            Station(QStringLiteral("LAT9"), 91.0, -7.95, 0.3),
            Station(QStringLiteral("INF1"), 10.0, -7.95, std::numeric_limits<double>::infinity()),
            Station(QStringLiteral("A\x01") + QStringLiteral("BC"), -33.5, 2.25, 0.3),
        };
        // INF1 also gets longitude 360, a value the import keeps, so its omission comes from its
        // infinite IncVitAltitude.
        stations[3].Longitude = 360.0;
        QByteArray octets;
        QBuffer sortie(&octets);
        sortie.open(QIODevice::WriteOnly);
        const ResultatFichier r = EcrireGPSTexte(sortie, stations);
        QVERIFY(r.ok);
        // NAN1, LAT9 and INF1 are left out. The table's two lines are ALBH and the
        // control-character station.
        QCOMPARE(r.omis, 3);
        QBuffer entree(&octets);
        entree.open(QIODevice::ReadOnly);
        std::vector<TStationGPS> lues;
        QVERIFY(ImporterGPSTexte(entree, SeparateursDe(u','), lues));
        QCOMPARE(lues.size(), std::size_t(2));
        QCOMPARE(lues[0], stations[0]);
        TStationGPS seconde = stations[4];
        // The \x01 is written as a blank, which keeps the code's four characters in their column.
        seconde.Code = QStringLiteral("A BC");
        seconde.Numero = 1;
        QCOMPARE(lues[1], seconde);
    }
};

QTEST_GUILESS_MAIN(TestFichiersGPS)
#include "tst_fichiersGPS.moc"
