// Volcano files and codes: type words and dating codes, French texts, the 39-byte ".fvo" record
// with its 25th-character quirk, and the catalogue's fixed-column text export.
#include "codesVolcans.h"
#include "fichiersVolcans.h"
#include "messagesDonnees.h"

#include <QBuffer>
#include <QTest>

#include <limits>

using namespace plako;

namespace {

Separateurs SeparateursDe(QChar decimal)
{
    Separateurs s;
    s.decimal = decimal;
    s.autre = decimal == u',' ? QChar(u'.') : QChar(u',');
    return s;
}

// A line of the export: number in 1-9, name in 11-35, country in 37-61, latitude in 63-69,
// longitude in 71-78, altitude in 81-85, type in 87-106, dating code in 132-133.
QByteArray Ligne(const QByteArray &nom, const QByteArray &lat, const QByteArray &lon,
                 const QByteArray &alt, const QByteArray &type, const QByteArray &datation)
{
    QByteArray l = "0101-02= " + QByteArray(" ") + nom.leftJustified(25, ' ', true) + ' '
                   + QByteArray("Italy").leftJustified(25) + ' ' + lat.rightJustified(7) + ' '
                   + lon.rightJustified(8) + "  " + alt.rightJustified(5) + ' '
                   + type.leftJustified(20, ' ', true) + QByteArray(25, ' ') + datation;
    return l + "\r\n";
}

const QByteArray Entete = "<PRE>\r\nNumber    Name  Location  Lat  Long  Elev  Type  Status  Last\r\n"
                          "--------- ------------------------- ------------\r\n";

std::vector<TVolcan> RelireBinaire(const std::vector<TVolcan> &volcans, QByteArray *octets = nullptr)
{
    QByteArray tampon;
    QBuffer sortie(&tampon);
    sortie.open(QIODevice::WriteOnly);
    if (!EcrireVolcansBinaire(sortie, volcans))
        qFatal("écriture refusée");
    if (octets)
        *octets = tampon;
    QBuffer entree(&tampon);
    entree.open(QIODevice::ReadOnly);
    std::vector<TVolcan> lus;
    if (!LireVolcansBinaire(entree, lus))
        qFatal("lecture refusée");
    return lus;
}

} // namespace

class TestFichiersVolcans : public QObject {
    Q_OBJECT

private slots:
    void codeType_data()
    {
        QTest::addColumn<QByteArray>("colonne");
        QTest::addColumn<int>("code");
        QTest::newRow("strato") << QByteArray("Stratovolcano") << 20;
        QTest::newRow("strato minuscules") << QByteArray("stratovolcano") << 20;
        QTest::newRow("strato majuscules") << QByteArray("STRATOVOLCANO") << 20;
        QTest::newRow("caldera puis strato") << QByteArray("Caldera stratovolcano") << 20;
        QTest::newRow("strato puis caldera") << QByteArray("Stratovolcano caldera") << 20;
        QTest::newRow("bouclier et fissure") << QByteArray("Shield volcano fissure vent") << 3;
        QTest::newRow("cone de cendres") << QByteArray("Cinder cone") << 15;
        QTest::newRow("sous-marin") << QByteArray("Submarine volcano") << 6;
        QTest::newRow("bouclier pyroclastique") << QByteArray("Pyroclastic shield") << 25;
        QTest::newRow("fumerolles") << QByteArray("Fumarole field") << 31;
        QTest::newRow("pluriel du catalogue") << QByteArray("Maars") << 10;
        QTest::newRow("inconnu") << QByteArray("Unknown") << 0;
        QTest::newRow("dome du catalogue") << QByteArray("Lava dome(s)") << 13;
        QTest::newRow("vide") << QByteArray() << 0;
    }

    void codeType()
    {
        QFETCH(QByteArray, colonne);
        QFETCH(int, code);
        QCOMPARE(int(CodeTypeVolcan(colonne)), code);
    }

    void codeActivite_data()
    {
        QTest::addColumn<QByteArray>("colonne");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("texte");
        QTest::newRow("D1") << QByteArray("D1") << 1 << QStringLiteral("actif depuis 1964");
        QTest::newRow("d1") << QByteArray("d1") << 1 << QStringLiteral("actif depuis 1964");
        QTest::newRow("D5") << QByteArray("D5") << 5 << QStringLiteral("actif au 16e ou au 17e siècle");
        QTest::newRow("D7") << QByteArray("D7") << 7 << QStringLiteral("actif au cours de l'Holocène");
        QTest::newRow("U blanc") << QByteArray("U ") << 8 << QStringLiteral("probablement actif à l'Holocène");
        QTest::newRow("u blanc") << QByteArray("u ") << 8 << QStringLiteral("probablement actif à l'Holocène");
        QTest::newRow("Q blanc") << QByteArray("Q ") << 9 << QStringLiteral("probablement actif au Quaternaire");
        QTest::newRow("U seul") << QByteArray("U") << 0 << QStringLiteral("dernière activité ?");
        QTest::newRow("blanc U") << QByteArray(" U") << 0 << QStringLiteral("dernière activité ?");
        QTest::newRow("D8") << QByteArray("D8") << 0 << QStringLiteral("dernière activité ?");
        QTest::newRow("vide") << QByteArray() << 0 << QStringLiteral("dernière activité ?");
    }

    void codeActivite()
    {
        QFETCH(QByteArray, colonne);
        QFETCH(int, code);
        QFETCH(QString, texte);
        QCOMPARE(int(CodeActivite(colonne)), code);
        QCOMPARE(TexteActiviteVolcan(code), texte);
    }

    void textes()
    {
        QCOMPARE(TexteTypeVolcan(20), QStringLiteral("Strato-volcan"));
        QCOMPARE(TexteTypeVolcan(7), QStringLiteral("Volcan sous un glacier"));
        QCOMPARE(TexteTypeVolcan(12), QStringLiteral("Cratère d'explosion"));
        QCOMPARE(TexteTypeVolcan(31), QStringLiteral("Champ de fumeroles"));
        for (int code : {0, 8, 9, 16, 28, 32, 255})
            QCOMPARE(TexteTypeVolcan(code), QString());
        for (int code : {0, 10, 255, -1})
            QCOMPARE(TexteActiviteVolcan(code), QStringLiteral("dernière activité ?"));
    }

    void dispositionDUnEnregistrement()
    {
        TVolcan v{QStringLiteral("Etna"), 1.0f, -2.0f, 3295.0f, 20, 1};
        QByteArray octets;
        RelireBinaire({v}, &octets);
        QCOMPARE(octets.size(), 39);
        QCOMPARE(octets.left(5), QByteArray("\x04" "Etna"));
        QCOMPARE(octets.mid(5, 20), QByteArray(20, '\0'));
        QCOMPARE(octets.mid(25, 8).toHex(), QByteArray("0000803f000000c0"));
        QCOMPARE(octets.mid(37, 2).toHex(), QByteArray("1401"));
    }

    void nomsEnregistresRelus_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("relu");
        const QString n25 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");
        QTest::newRow("25 caracteres") << n25 << n25.left(24) + QChar(0);
        QTest::newRow("24 caracteres dont blancs") << QStringLiteral("Etna                    ")
                                                   << QStringLiteral("Etna                    ");
        QTest::newRow("plus de 25") << n25 + QStringLiteral("Z") << n25.left(24) + QChar(0);
        QTest::newRow("cp1252") << QStringLiteral("Piton de la Fournaise é€") << QStringLiteral("Piton de la Fournaise é€");
        QTest::newRow("vide") << QString() << QString();
    }

    void nomsEnregistresRelus()
    {
        QFETCH(QString, nom);
        QFETCH(QString, relu);
        const std::vector<TVolcan> lus = RelireBinaire({TVolcan{nom, 1, 2, 3, 4, 5}});
        QCOMPARE(lus.size(), std::size_t(1));
        QCOMPARE(lus[0], (TVolcan{relu, 1, 2, 3, 4, 5}));
    }

    void enregistrerPuisRelire()
    {
        const std::vector<TVolcan> volcans = {
            {QStringLiteral("Etna"), 37.748f, 14.999f, 3295.0f, 20, 1},
            {QStringLiteral("Inconnu"), -10.5f, -179.5f, -10000.0f, 0, 0},
            {QStringLiteral("Kolumbo"), 36.52f, 25.49f, -512.0f, 6, 255},
        };
        QCOMPARE(RelireBinaire(volcans), volcans);
    }

    void dernierEnregistrementPartiel()
    {
        QByteArray octets;
        const TVolcan v{QStringLiteral("Etna"), 37.748f, 14.999f, 3295.0f, 20, 1};
        RelireBinaire({v}, &octets);
        QByteArray fichier = octets + octets.left(30);   // name, latitude, 1 byte of longitude
        QBuffer entree(&fichier);
        entree.open(QIODevice::ReadOnly);
        std::vector<TVolcan> lus;
        QVERIFY(LireVolcansBinaire(entree, lus));
        QCOMPARE(lus.size(), std::size_t(2));
        QCOMPARE(lus[1].Nom, v.Nom);
        QCOMPARE(lus[1].Latitude, v.Latitude);
        QCOMPARE(lus[1].Altitude, 0.0f);
        QCOMPARE(lus[1].TypeVolcan, 0);
    }

    void importTexte_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QChar>("decimal");
        QTest::addColumn<int>("nombre");
        QTest::addColumn<QString>("nom");   // of the last volcano
        QTest::addColumn<float>("latitude");
        QTest::addColumn<float>("altitude");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("activite");

        const QByteArray etna = Ligne("Etna", "37.734", "15.004", "3330", "Stratovolcano", "D1");
        const QByteArray vesuve = Ligne("Vesuvius", "40.821", "14.426", "1281", "Complex volcano", "D2");
        const QString nomVesuve = QStringLiteral("Vesuvius").leftJustified(25);
        QTest::newRow("export complet") << Entete + etna + vesuve + "</PRE>\r\n" << QChar(u',') << 2 << nomVesuve
                                        << 40.821f << 1281.0f << 27 << 2;
        QTest::newRow("</pre> minuscule") << Entete + etna + "</pre>\r\n" + vesuve << QChar(u',') << 1
                                          << QStringLiteral("Etna").leftJustified(25) << 37.734f << 3330.0f << 20 << 1;
        QTest::newRow("derniere ligne sans fin") << Entete + etna + vesuve.chopped(2) << QChar(u',') << 2 << nomVesuve
                                                 << 40.821f << 1281.0f << 27 << 2;
        QTest::newRow("virgules") << Entete + Ligne("Vesuvius", "40,821", "14,426", "1281", "Complex volcano", "D2")
                                  << QChar(u'.') << 1 << nomVesuve << 40.821f << 1281.0f << 27 << 2;
        // The line ends right after the U of column 132: the code is "U", not "U ".
        QTest::newRow("U en fin de ligne") << Entete + Ligne("Vesuvius", "40.821", "14.426", "1281", "Complex volcano", "U")
                                           << QChar(u',') << 1 << nomVesuve << 40.821f << 1281.0f << 27 << 0;
        QTest::newRow("U blanc") << Entete + Ligne("Vesuvius", "40.821", "14.426", "1281", "Complex volcano", "U ")
                                 << QChar(u',') << 1 << nomVesuve << 40.821f << 1281.0f << 27 << 8;
        QTest::newRow("ligne courte sans type")
            << Entete + Ligne("Vesuvius", "40.821", "14.426", "1281", "", "").left(85) + "\r\n" << QChar(u',') << 1
            << nomVesuve << 40.821f << 1281.0f << 0 << 0;
        QTest::newRow("ligne trop courte ignoree") << Entete + etna + vesuve.left(80) + "\r\n" << QChar(u',') << 1
                                                   << QStringLiteral("Etna").leftJustified(25) << 37.734f << 3330.0f
                                                   << 20 << 1;
        QTest::newRow("latitude illisible ignoree")
            << Entete + etna + Ligne("Vesuvius", "40.8x1", "14.426", "1281", "Complex volcano", "D2") << QChar(u',')
            << 1 << QStringLiteral("Etna").leftJustified(25) << 37.734f << 3330.0f << 20 << 1;
        QTest::newRow("altitude negative") << Entete + Ligne("Kolumbo", "36.52", "25.49", "-512", "Submarine volcano", "D2")
                                           << QChar(u',') << 1 << QStringLiteral("Kolumbo").leftJustified(25)
                                           << 36.52f << -512.0f << 6 << 2;
        QTest::newRow("export sans volcan") << Entete + "</PRE>\r\n" << QChar(u',') << 0 << QString() << 0.0f << 0.0f
                                            << 0 << 0;
        QByteArray crSeuls = Entete + etna + vesuve + "</PRE>\r\n";
        crSeuls.replace("\r\n", "\r");
        QTest::newRow("fins de ligne CR") << crSeuls << QChar(u',') << 2 << nomVesuve << 40.821f << 1281.0f << 27 << 2;
        QTest::newRow("altitude inconnue -1E4")
            << Entete + Ligne("Marsili", "39.28", "14.4", "-1E4", "Submarine volcano", "") << QChar(u',') << 1
            << QStringLiteral("Marsili").leftJustified(25) << 39.28f << -10000.0f << 6 << 0;
        // Values that no volcano has: the line is unreadable.
        const auto horsBornes = [&](const char *nom, const QByteArray &lat, const QByteArray &lon, const QByteArray &alt) {
            QTest::newRow(nom) << Entete + etna + Ligne("Vesuvius", lat, lon, alt, "Complex volcano", "D2")
                               << QChar(u',') << 1 << QStringLiteral("Etna").leftJustified(25) << 37.734f << 3330.0f
                               << 20 << 1;
        };
        horsBornes("latitude 91", "91", "14.426", "1281");
        horsBornes("longitude 361", "40.821", "361", "1281");
        horsBornes("longitude 3e38", "40.821", "3e38", "1281");
        horsBornes("altitude 9001", "40.821", "14.426", "9001");
        horsBornes("altitude 1e300", "40.821", "14.426", "1e300");
        horsBornes("altitude -2E4", "40.821", "14.426", "-2E4");
    }

    void importTexte()
    {
        QFETCH(QByteArray, texte);
        QFETCH(QChar, decimal);
        QFETCH(int, nombre);
        QFETCH(QString, nom);
        QFETCH(float, latitude);
        QFETCH(float, altitude);
        QFETCH(int, type);
        QFETCH(int, activite);
        QBuffer tampon(&texte);
        tampon.open(QIODevice::ReadOnly);
        std::vector<TVolcan> volcans = {TVolcan{QStringLiteral("ancien"), 1, 2, 3, 4, 5}};
        QVERIFY(ImporterVolcansTexte(tampon, SeparateursDe(decimal), volcans));
        QCOMPARE(int(volcans.size()), nombre);
        if (nombre == 0)
            return;
        const TVolcan &v = volcans.back();
        QCOMPARE(v.Nom, nom);
        QCOMPARE(v.Latitude, latitude);
        QCOMPARE(v.Altitude, altitude);
        QCOMPARE(int(v.TypeVolcan), type);
        QCOMPARE(int(v.Activite), activite);
    }

    void formatNonReconnu_data()
    {
        QTest::addColumn<QByteArray>("texte");
        const QByteArray etna = Ligne("Etna", "37.734", "15.004", "3330", "Stratovolcano", "D1");
        QTest::newRow("fichier vide") << QByteArray();
        QTest::newRow("sans tirets") << etna;
        // The first lines of the Smithsonian list of ../shared/realdata.
        QTest::newRow("liste CSV du Smithsonian")
            << QByteArray("Volcano Number,Volcano Name,Country,Primary Volcano Type,Activity Evidence,Last Known "
                          "Eruption,Region,Subregion,Latitude,Longitude,Elevation (m),Dominant Rock Type,Tectonic "
                          "Setting\r\n210010,West Eifel Volcanic Field,Germany,Maar(s),Eruption Dated,8300 BCE,"
                          "Mediterranean and Western Asia,Western Europe,50.17,6.85,600,Foidite,Rift zone / "
                          "Continental crust (>25 km)\r\n");
        QTest::newRow("tirets puis aucune ligne lisible") << Entete + "illisible\r\n</PRE>\r\n";
    }

    void formatNonReconnu()
    {
        QFETCH(QByteArray, texte);
        QBuffer tampon(&texte);
        tampon.open(QIODevice::ReadOnly);
        std::vector<TVolcan> volcans;
        const ResultatFichier r = ImporterVolcansTexte(tampon, SeparateursDe(u','), volcans);
        QVERIFY(!r.ok);
        QCOMPARE(r.erreur, TexteFormatVolcansNonReconnu());
        QVERIFY(r.erreur.contains(QStringLiteral(".fvo")));
    }

    void exportHorsColonnes()
    {
        // Values that cannot stand in their columns leave their volcano out, counted; an unknown
        // altitude is written -1E4 and reads back as the unknown altitude -10000.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        const QString nom = QStringLiteral("Etna").leftJustified(25);
        const std::vector<TVolcan> volcans = {
            {nom, 37.734f, 15.004f, 3330.0f, 20, 1},
            {nom, 3e38f, 15.004f, 3330.0f, 20, 1},
            {nom, -90.0f, 360.0f, -10000.0f, 6, 0},
            {nom, 37.734f, nan, 3330.0f, 20, 1},
            {nom, 90.0f, -180.0f, 9000.0f, 20, 1},
            {nom, 37.734f, 15.004f, 9001.0f, 20, 1},
            {nom, 37.734f, 15.004f, -20000.0f, 20, 1},
            {nom, 37.734f, 15.004f, inf, 20, 1},
        };
        QByteArray octets;
        QBuffer sortie(&octets);
        sortie.open(QIODevice::WriteOnly);
        const ResultatFichier r = EcrireVolcansTexte(sortie, volcans);
        QVERIFY(r.ok);
        QCOMPARE(r.omis, 4);
        QBuffer entree(&octets);
        entree.open(QIODevice::ReadOnly);
        std::vector<TVolcan> lus;
        const ResultatFichier relu = ImporterVolcansTexte(entree, SeparateursDe(u','), lus);
        QVERIFY(relu.ok);
        QCOMPARE(relu.lignesIgnorees, 0);
        TVolcan inconnue = volcans[6];
        inconnue.Altitude = -10000.0f;
        QCOMPARE(lus, (std::vector<TVolcan>{volcans[0], volcans[2], volcans[4], inconnue}));
    }

    void exportTexteRelu()
    {
        const std::vector<TVolcan> volcans = {
            {QStringLiteral("Etna").leftJustified(25), 37.734f, 15.004f, 3330.0f, 20, 1},
            {QStringLiteral("Kolumbo").leftJustified(25), 36.52f, -25.49f, -512.0f, 6, 9},
        };
        QByteArray octets;
        QBuffer sortie(&octets);
        sortie.open(QIODevice::WriteOnly);
        QVERIFY(EcrireVolcansTexte(sortie, volcans));
        QBuffer entree(&octets);
        entree.open(QIODevice::ReadOnly);
        std::vector<TVolcan> lus;
        QVERIFY(ImporterVolcansTexte(entree, SeparateursDe(u','), lus));
        QCOMPARE(lus, volcans);
    }
};

QTEST_GUILESS_MAIN(TestFichiersVolcans)
#include "tst_fichiersVolcans.moc"
