// Start-up settings: separators of the locale, the program and data folders, config.pks.
#include "parametres.h"

#include <QBuffer>
#include <QLocale>
#include <QTest>

using namespace plako;

class TstParametres : public QObject {
    Q_OBJECT

private slots:
    void separateurs_data();
    void separateurs();
    void repertoires_data();
    void repertoires();
    void fichierComplet_data();
    void fichierComplet();
    void fichierCourt();
    void ligneTropLongue_data();
    void ligneTropLongue();
    void fichierAbsent_data();
    void fichierAbsent();
    void lignesLuesTelles();
    void jointureAuRepertoire_data();
    void jointureAuRepertoire();
    void resolution_data();
    void resolution();
};

void TstParametres::separateurs_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("autre");
    QTest::addColumn<QChar>("milliers");   // null: only "some blank" is known

    QTest::newRow("français") << QLocale(QLocale::French, QLocale::France) << QChar(u',') << QChar(u'.') << QChar();
    QTest::newRow("allemand") << QLocale(QLocale::German, QLocale::Germany) << QChar(u',') << QChar(u'.') << QChar(u'.');
    QTest::newRow("anglais US") << QLocale(QLocale::English, QLocale::UnitedStates) << QChar(u'.') << QChar(u',') << QChar(u',');
    QTest::newRow("C") << QLocale::c() << QChar(u'.') << QChar(u',') << QChar(u',');
}

void TstParametres::separateurs()
{
    QFETCH(QLocale, locale);
    QFETCH(QChar, decimal);
    QFETCH(QChar, autre);
    QFETCH(QChar, milliers);

    const Separateurs seps = DetecterSeparateurs(locale);
    QCOMPARE(seps.decimal, decimal);
    QCOMPARE(seps.autre, autre);
    if (milliers.isNull())
        QVERIFY2(seps.milliers.isSpace(), qPrintable(QString::number(seps.milliers.unicode(), 16)));
    else
        QCOMPARE(seps.milliers, milliers);
}

void TstParametres::repertoires_data()
{
    QTest::addColumn<QString>("courant");
    QTest::addColumn<QString>("programme");
    QTest::addColumn<QString>("donnees");

    QTest::newRow("dossier") << "/home/eleve/plako" << "/home/eleve/plako/" << "/home/eleve/plako";
    QTest::newRow("dossier avec /") << "/home/eleve/plako/" << "/home/eleve/plako/" << "/home/eleve/plako";
    QTest::newRow("racine") << "/" << "/" << "/";
    QTest::newRow("lecteur") << "C:/data" << "C:/data/" << "C:/data";
    QTest::newRow("racine de lecteur") << "C:/" << "C:/" << "C:/";
}

void TstParametres::repertoires()
{
    QFETCH(QString, courant);
    QFETCH(QString, programme);
    QFETCH(QString, donnees);

    QCOMPARE(RepertoireProgrammeDepuis(courant), programme);
    QCOMPARE(RepertoireDonneesDepuis(courant), donnees);
}

namespace {

const char neufLignes[] =
    "carte.jpg|carte_nb.jpg|carte_fine.jpg|carte_fine_nb.jpg|table2.txt|s.fse|volcans.fvo|etopo10.bil|Pop9515.tdp";

QByteArray Fichier(const char *fin)
{
    QByteArray octets(neufLignes);
    octets.replace('|', fin);
    return octets + fin;
}

} // namespace

void TstParametres::fichierComplet_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::newRow("CR LF") << Fichier("\r\n");
    QTest::newRow("LF") << Fichier("\n");
    QTest::newRow("CR seul") << Fichier("\r");
    QTest::newRow("sans fin de la dernière ligne") << Fichier("\r\n").chopped(2);
}

void TstParametres::fichierComplet()
{
    QFETCH(QByteArray, contenu);
    QBuffer tampon(&contenu);
    QVERIFY(tampon.open(QIODevice::ReadOnly));

    const ParametresDemarrage p = LireParametres(&tampon, QStringLiteral("/plako/"));
    QVERIFY(p.configLue);
    QCOMPARE(p.repertoireProgramme, QStringLiteral("/plako/"));
    QCOMPARE(p.fichierFondCouleur, QStringLiteral("/plako/carte.jpg"));
    QCOMPARE(p.fichierFondNB, QStringLiteral("/plako/carte_nb.jpg"));
    QCOMPARE(p.fichierFondCouleurPrecis, QStringLiteral("/plako/carte_fine.jpg"));
    QCOMPARE(p.fichierFondNBPrecis, QStringLiteral("/plako/carte_fine_nb.jpg"));
    QCOMPARE(p.fichierGPS, QStringLiteral("/plako/table2.txt"));
    QCOMPARE(p.fichierSeismes, QStringLiteral("/plako/s.fse"));
    QCOMPARE(p.fichierVolcans, QStringLiteral("/plako/volcans.fvo"));
    QCOMPARE(p.fichierAltitudes, QStringLiteral("etopo10.bil"));   // used as written
    QCOMPARE(p.fichierPopulation, QStringLiteral("/plako/Pop9515.tdp"));
    QCOMPARE(p.resolutionMinutes, 10);
    QCOMPARE(p.unitesParDegre, 6);
    QCOMPARE(p.pasKm, 18.5185);
}

void TstParametres::fichierCourt()
{
    QByteArray contenu("fond.jpg\r\nfond_nb.jpg\r\nfin.jpg\r\n");
    QBuffer tampon(&contenu);
    QVERIFY(tampon.open(QIODevice::ReadOnly));

    const ParametresDemarrage p = LireParametres(&tampon, QStringLiteral("C:/data/"));
    QVERIFY(p.configLue);
    QCOMPARE(p.fichierFondCouleur, QStringLiteral("C:/data/fond.jpg"));
    QCOMPARE(p.fichierFondCouleurPrecis, QStringLiteral("C:/data/fin.jpg"));
    // Lines 4 to 9 are missing: the folder alone, and an empty grid name.
    QCOMPARE(p.fichierFondNBPrecis, QStringLiteral("C:/data/"));
    QCOMPARE(p.fichierGPS, QStringLiteral("C:/data/"));
    QCOMPARE(p.fichierVolcans, QStringLiteral("C:/data/"));
    QCOMPARE(p.fichierAltitudes, QString());
    QCOMPARE(p.fichierPopulation, QStringLiteral("C:/data/"));
    QCOMPARE(p.resolutionMinutes, 0);
    QCOMPARE(p.unitesParDegre, 0);
    QCOMPARE(p.pasKm, 0.0);
}

namespace {

// A settings file whose line 5 is `longueur` bytes of 'x', made up as it is read: the test holds
// none of it, so a reader that holds the line is the only one to need the memory.
class ConfigLigneLongue : public QIODevice {
public:
    ConfigLigneLongue(qint64 ligne, qint64 longueur, QByteArray fin)
        : m_debut(QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\netopo10.bil\r\n9\r\n")),
          m_longueur(longueur), m_fin(std::move(fin))
    {
        // The first `ligne - 1` lines, then the long one in place of line `ligne`.
        qsizetype coupure = 0;
        for (qint64 i = 1; i < ligne; ++i)
            coupure = m_debut.indexOf('\n', coupure) + 1;
        m_fin = m_fin + m_debut.mid(m_debut.indexOf('\n', coupure) + 1);
        m_debut.truncate(coupure);
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxlen) override
    {
        qint64 n = 0;
        const auto copier = [&](const char *source, qint64 debut, qint64 taille) {
            const qint64 k = std::clamp<qint64>(std::min(taille - (m_position - debut), maxlen - n), 0, taille);
            if (m_position < debut || k <= 0)
                return;
            if (source)
                memcpy(data + n, source + (m_position - debut), size_t(k));
            else
                memset(data + n, 'x', size_t(k));
            n += k;
            m_position += k;
        };
        copier(m_debut.constData(), 0, m_debut.size());
        copier(nullptr, m_debut.size(), m_longueur);
        copier(m_fin.constData(), m_debut.size() + m_longueur, m_fin.size());
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_debut;
    qint64 m_longueur;
    QByteArray m_fin;
    qint64 m_position = 0;
};

} // namespace

void TstParametres::ligneTropLongue_data()
{
    QTest::addColumn<int>("ligne");
    QTest::addColumn<qint64>("longueur");
    QTest::addColumn<QByteArray>("fin");   // line end of the long line
    QTest::addColumn<bool>("refusee");

    QTest::newRow("4096 octets, gardée") << 5 << qint64(LongueurMaxLigneConfig) << QByteArray("\r\n") << false;
    QTest::newRow("4097 octets, refusée") << 5 << qint64(LongueurMaxLigneConfig + 1) << QByteArray("\r\n") << true;
    QTest::newRow("4097 octets et CR seul") << 5 << qint64(LongueurMaxLigneConfig + 1) << QByteArray("\r") << true;
    QTest::newRow("64 Mo") << 5 << (qint64(64) << 20) << QByteArray("\n") << true;
    QTest::newRow("ligne 8 refusée") << 8 << qint64(LongueurMaxLigneConfig + 1) << QByteArray("\r\n") << true;
    QTest::newRow("première ligne refusée") << 1 << qint64(LongueurMaxLigneConfig + 1) << QByteArray("\n") << true;
}

void TstParametres::ligneTropLongue()
{
    QFETCH(int, ligne);
    QFETCH(qint64, longueur);
    QFETCH(QByteArray, fin);
    QFETCH(bool, refusee);

    ConfigLigneLongue config(ligne, longueur, fin);
    const ParametresDemarrage p = LireParametres(&config, QStringLiteral("/p/"));
    QVERIFY(p.configLue);
    const QString *const champs[9] = {&p.fichierFondCouleur, &p.fichierFondNB, &p.fichierFondCouleurPrecis,
                                      &p.fichierFondNBPrecis, &p.fichierGPS, &p.fichierSeismes,
                                      &p.fichierVolcans, &p.fichierAltitudes, &p.fichierPopulation};
    // The long line gives its default; every other line is read as written.
    const char *const defauts[9] = {"planisphere3600.jpg", "planisphere_nb2.jpg", "planisphere7200.jpg",
                                    "planispherenb.jpg", "table2.txt", "s.fse", "volcans.fvo", "", "Pop9515.tdp"};
    const char *const ecrites[9] = {"1", "2", "3", "4", "5", "6", "7", "etopo10.bil", "9"};
    for (int i = 0; i < 9; ++i) {
        QString attendu;
        if (i + 1 == ligne)
            attendu = refusee ? QString::fromLatin1(defauts[i]) : QString(qsizetype(longueur), u'x');
        else
            attendu = QString::fromLatin1(ecrites[i]);
        if (i != 7)
            attendu.prepend(QStringLiteral("/p/"));
        QCOMPARE(*champs[i], attendu);
    }
}

void TstParametres::fichierAbsent_data()
{
    QTest::addColumn<bool>("sansFichier");
    QTest::addColumn<int>("mode");
    QTest::newRow("aucun fichier") << true << int(QIODevice::NotOpen);
    QTest::newRow("fichier fermé") << false << int(QIODevice::NotOpen);
    QTest::newRow("fichier en écriture seule") << false << int(QIODevice::WriteOnly);
}

void TstParametres::fichierAbsent()
{
    QFETCH(bool, sansFichier);
    QFETCH(int, mode);
    QByteArray contenu = Fichier("\r\n");
    QBuffer tampon(&contenu);
    if (mode != QIODevice::NotOpen)
        QVERIFY(tampon.open(QIODevice::OpenMode(mode)));

    const ParametresDemarrage p = LireParametres(sansFichier ? nullptr : &tampon, QStringLiteral("/p/"));
    QVERIFY(!p.configLue);
    QCOMPARE(p.fichierFondCouleur, QStringLiteral("/p/planisphere3600.jpg"));
    QCOMPARE(p.fichierFondNB, QStringLiteral("/p/planisphere_nb2.jpg"));
    QCOMPARE(p.fichierFondCouleurPrecis, QStringLiteral("/p/planisphere7200.jpg"));
    QCOMPARE(p.fichierFondNBPrecis, QStringLiteral("/p/planispherenb.jpg"));
    QCOMPARE(p.fichierGPS, QStringLiteral("/p/table2.txt"));
    QCOMPARE(p.fichierSeismes, QStringLiteral("/p/s.fse"));
    QCOMPARE(p.fichierVolcans, QStringLiteral("/p/volcans.fvo"));
    QCOMPARE(p.fichierAltitudes, QString());
    QCOMPARE(p.fichierPopulation, QStringLiteral("/p/Pop9515.tdp"));
    QCOMPARE(p.resolutionMinutes, 0);
    QCOMPARE(p.unitesParDegre, 0);
}

void TstParametres::lignesLuesTelles()
{
    // Blanks are part of the names, absolute names are joined all the same, bytes are cp1252.
    QByteArray contenu(" fond.jpg \r\n/abs/nb.jpg\r\n\r\n\tfin.jpg\r\nr\xe9seau.txt\r\n\x80.fse\r\n");
    QBuffer tampon(&contenu);
    QVERIFY(tampon.open(QIODevice::ReadOnly));

    const ParametresDemarrage p = LireParametres(&tampon, QStringLiteral("/p/"));
    QCOMPARE(p.fichierFondCouleur, QStringLiteral("/p/ fond.jpg "));
    QCOMPARE(p.fichierFondNB, QStringLiteral("/p//abs/nb.jpg"));
    QCOMPARE(p.fichierFondCouleurPrecis, QStringLiteral("/p/"));
    QCOMPARE(p.fichierFondNBPrecis, QStringLiteral("/p/\tfin.jpg"));
    QCOMPARE(p.fichierGPS, QStringLiteral("/p/r\u00e9seau.txt"));
    QCOMPARE(p.fichierSeismes, QStringLiteral("/p/\u20ac.fse"));
}

void TstParametres::jointureAuRepertoire_data()
{
    QTest::addColumn<QString>("courant");
    QTest::addColumn<QString>("gps");
    QTest::newRow("dossier") << "C:/data" << "C:/data/table2.txt";
    QTest::newRow("racine de lecteur") << "C:/" << "C:/table2.txt";
    QTest::newRow("racine") << "/" << "/table2.txt";
}

void TstParametres::jointureAuRepertoire()
{
    QFETCH(QString, courant);
    QFETCH(QString, gps);
    QByteArray contenu("a\r\nb\r\nc\r\nd\r\ntable2.txt\r\n");
    QBuffer tampon(&contenu);
    QVERIFY(tampon.open(QIODevice::ReadOnly));

    QCOMPARE(LireParametres(&tampon, RepertoireProgrammeDepuis(courant)).fichierGPS, gps);
}

void TstParametres::resolution_data()
{
    QTest::addColumn<QString>("ligne8");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("unites");
    QTest::addColumn<double>("pasKm");

    QTest::newRow("etopo10") << "etopo10.bil" << 10 << 6 << 18.5185;
    QTest::newRow("etopo5") << "etopo5.bil" << 5 << 12 << 9.25925;
    QTest::newRow("etopo2") << "etopo2.bil" << 2 << 30 << 3.7037;
    QTest::newRow("zéro") << "etopo0.bil" << 0 << 0 << 0.0;
    QTest::newRow("vide") << "" << 0 << 0 << 0.0;
    QTest::newRow("trop court") << "a.bil" << 0 << 0 << 0.0;
    QTest::newRow("chemin devant") << "data/etopo10.bil" << 0 << 0 << 0.0;
    QTest::newRow("lettres") << "grilleXY.bil" << 0 << 0 << 0.0;
    QTest::newRow("blanc") << "etopo 10.bil" << 0 << 0 << 0.0;
}

void TstParametres::resolution()
{
    QFETCH(QString, ligne8);
    QFETCH(int, resolution);
    QFETCH(int, unites);
    QFETCH(double, pasKm);

    QCOMPARE(ResolutionDepuisLigne(ligne8), resolution);

    QByteArray contenu = "1\n2\n3\n4\n5\n6\n7\n" + ligne8.toLatin1() + "\n9\n";
    QBuffer tampon(&contenu);
    QVERIFY(tampon.open(QIODevice::ReadOnly));
    const ParametresDemarrage p = LireParametres(&tampon, QStringLiteral("/p/"));
    QCOMPARE(p.fichierAltitudes, ligne8);
    QCOMPARE(p.resolutionMinutes, resolution);
    QCOMPARE(p.unitesParDegre, unites);
    QCOMPARE(p.pasKm, pasKm);
}

QTEST_GUILESS_MAIN(TstParametres)
#include "tst_parametres.moc"
