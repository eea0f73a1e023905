// The plate model of the data set: the file read (and refused when damaged), the boundaries drawn
// in their colours with the subduction teeth on the overriding side and across the 180th
// meridian, the boundary under a point, and relative rotation poles.
#include "bitmap32.h"
#include "cp1252.h"
#include "dessinPlaques.h"
#include "geometrieCarte.h"
#include "modeleReel.h"

#include <QBuffer>
#include <QTest>

using namespace plako;

namespace {

GeometrieCarte Geometrie(int largeur)
{
    GeometrieCarte g;
    g.DefinirTaille(largeur, largeur / 2);
    return g;
}

QPointF Pixel(const GeometrieCarte &g, double latitude, double longitude)
{
    return {longitude / 360 * g.Largeur() + g.Largeur() / 2.0, g.Hauteur() / 2.0 - latitude / 180 * g.Hauteur()};
}

// Whether some pixel within `rayon` of `p` is drawn opaque enough in colour c.
bool CouleurPres(const Bitmap32 &b, QPointF p, int rayon, TColor32 c)
{
    for (int y = int(p.y()) - rayon; y <= int(p.y()) + rayon; ++y)
        for (int x = int(p.x()) - rayon; x <= int(p.x()) + rayon; ++x)
            if (const TColor32 v = b.Pixel(x, y); Alpha(v) > 128 && (v & 0x00FFFFFF) == (c & 0x00FFFFFF))
                return true;
    return false;
}

bool Lire(const QByteArray &texte, ModelePlaques &modele, QString &erreur)
{
    QByteArray octets = texte;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::ReadOnly);
    return LirePlaques(tampon, modele, erreur);
}

} // namespace

class TestPlaques : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void lecture();
    void fichiersRefuses_data();
    void fichiersRefuses();
    void limitesConnues_data();
    void limitesConnues();
    void dentsDuCoteChevauchant();
    void meridien180();
    void poles_data();
    void poles();

private:
    ModelePlaques m_modele;
};

void TestPlaques::initTestCase()
{
    m_modele = ModeleReel();
    QVERIFY(!m_modele.pas.empty());
}

void TestPlaques::lecture()
{
    QCOMPARE(m_modele.plaques.size(), size_t(52));
    QCOMPARE(m_modele.pas.size(), size_t(5819));
    QCOMPARE(m_modele.plaques[m_modele.Indice("PA")].nom, QStringLiteral("Pacifique"));
    QCOMPARE(m_modele.plaques[m_modele.Indice("NA")].nom, QStringLiteral("Amérique du Nord"));
    QCOMPARE(m_modele.plaques[m_modele.Indice("NA")].pole.degresParMa, 0.7486);
    QCOMPARE(m_modele.Indice("XX"), -1);

    // Lines ended by CR alone read the same.
    QByteArray cr = FichierPlaquesReel();
    cr.replace("\r\n", "\r");
    ModelePlaques modele;
    QString erreur;
    QVERIFY2(Lire(cr, modele, erreur), qPrintable(erreur));
    QCOMPARE(modele.plaques.size(), size_t(52));
    QCOMPARE(modele.pas.size(), size_t(5819));
}

void TestPlaques::fichiersRefuses_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QString>("erreur");
    const QByteArray entete = "PLAQUES PB2002 2 1\r\nP PA 0 0 0 Pacifique\r\nP NA 48.709 -78.167 0.7486 Amérique du Nord\r\n";
    const QString pasUnFichier = QStringLiteral("ce n'est pas un fichier de plaques (la première ligne doit être "
                                                "« PLAQUES modèle plaques pas »)");
    QTest::newRow("vide") << QByteArray() << "fichier vide";
    QTest::newRow("autre fichier") << QByteArray("S PA NA OTF - 46 -122 37 -121 36\r\n") << pasUnFichier;
    QTest::newRow("en-tête sans les nombres") << QByteArray("PLAQUES PB2002\r\nP PA 0 0 0 Pacifique\r\n") << pasUnFichier;
    // A file cut at a line end, down to its header: how much of it is there is said.
    QTest::newRow("en-tête seul") << QByteArray("PLAQUES PB2002 2 1\r\n")
                                  << "fichier incomplet, 0 plaques lues sur 2 et 0 pas de limites sur 1";
    QTest::newRow("coupé après les plaques") << entete
                                             << "fichier incomplet, 2 plaques lues sur 2 et 0 pas de limites sur 1";
    QTest::newRow("plus de pas qu'annoncés")
        << entete + "S PA NA OTF - 46 -122 37 -121 36\r\nS PA NA OTF - 46 -121 36 -120 35\r\n"
        << "ligne 5 : plus de plaques ou de pas de limites que les 2 et 1 annoncés";
    // Values no plate has: the relative rotation of two plates would be infinite.
    QTest::newRow("rotation de 1e308 degrés par Ma")
        << QByteArray("PLAQUES PB2002 2 1\r\nP PA 0 0 1e308 Pacifique\r\n") << "ligne 2 illisible";
    QTest::newRow("vitesse de 1e308 mm/an") << entete + "S PA NA OTF - 1e308 -122 37 -121 36\r\n" << "ligne 4 illisible";
    QTest::newRow("pôle NaN") << QByteArray("PLAQUES PB2002 2 1\r\nP PA nan 0 0 Pacifique\r\n") << "ligne 2 illisible";
    QTest::newRow("plaque inconnue") << entete + "S PA XX OTF - 46 -122 37 -121 36\r\n" << "ligne 4 illisible";
    QTest::newRow("classe inconnue") << entete + "S PA NA ABC - 46 -122 37 -121 36\r\n" << "ligne 4 illisible";
    QTest::newRow("latitude hors limites") << entete + "S PA NA OTF - 46 -122 97 -121 36\r\n" << "ligne 4 illisible";
    QTest::newRow("vitesse négative") << entete + "S PA NA OTF - -4 -122 37 -121 36\r\n" << "ligne 4 illisible";
    QTest::newRow("nombre manquant") << entete + "S PA NA OTF - 46 -122 37 -121\r\n" << "ligne 4 illisible";
    QTest::newRow("subduction sans plaque chevauchante")
        << entete + "S PA NA SUB - 46 -122 37 -121 36\r\n" << "ligne 4 illisible";
    QTest::newRow("plaque en double") << entete + "P PA 1 2 3 Pacifique\r\n" << "ligne 4 illisible";
}

void TestPlaques::fichiersRefuses()
{
    QFETCH(QByteArray, texte);
    QFETCH(QString, erreur);
    ModelePlaques modele = m_modele;
    QString message;
    QVERIFY(!Lire(TexteVersCp1252(QString::fromUtf8(texte)), modele, message));
    QCOMPARE(message, erreur);
    QCOMPARE(modele.pas.size(), m_modele.pas.size());   // left as it was
}

void TestPlaques::limitesConnues_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("plaques");
    QTest::addColumn<int>("largeur");
    QTest::newRow("dorsale médio-atlantique, 30° N 42° W")
        << 30.0 << -42.0 << int(TypeLimite::Dorsale) << QStringList{"AF", "NA"} << 3600;
    QTest::newRow("faille de San Andreas")
        << 36.0 << -120.6 << int(TypeLimite::Transformante) << QStringList{"NA", "PA"} << 3600;
    QTest::newRow("fosse du Japon") << 38.5 << 143.9 << int(TypeLimite::Subduction) << QStringList{"OK", "PA"} << 3600;
    QTest::newRow("fosse du Japon, grande image")
        << 38.5 << 143.9 << int(TypeLimite::Subduction) << QStringList{"OK", "PA"} << 7200;
}

void TestPlaques::limitesConnues()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(int, type);
    QFETCH(QStringList, plaques);
    QFETCH(int, largeur);
    const GeometrieCarte g = Geometrie(largeur);
    const QPointF p = Pixel(g, latitude, longitude);
    const double rayon = largeur / 360.0;   // one degree
    const std::optional<int> pas = PasProche(m_modele, g, p, rayon);
    QVERIFY(pas);
    const PasLimite &limite = m_modele.pas[size_t(*pas)];
    QCOMPARE(int(limite.type), type);
    QStringList deux = {m_modele.plaques[size_t(limite.gauche)].code, m_modele.plaques[size_t(limite.droite)].code};
    deux.sort();
    QCOMPARE(deux, plaques);
    QVERIFY(limite.vitesse > 0);

    Bitmap32 couche(largeur, largeur / 2);
    DessinerLimites(couche, m_modele, g);
    QVERIFY(CouleurPres(couche, p, int(rayon), CouleurLimite(TypeLimite(type))));
    QVERIFY(!PasProche(m_modele, g, Pixel(g, 10, -30), rayon));   // the open Atlantic floor
}

void TestPlaques::dentsDuCoteChevauchant()
{
    // The Japan trench, where the Pacific plate goes under the Okhotsk plate (north-east Japan):
    // blue on the Japan side of the line, beyond the line's own width, none on the ocean side.
    const GeometrieCarte g = Geometrie(3600);
    Bitmap32 couche(3600, 1800);
    DessinerLimites(couche, m_modele, g);
    const int w = EpaisseurLimites(3600);
    int cotejapon = 0, coteOcean = 0, etapes = 0;
    for (const PasLimite &pas : m_modele.pas) {
        const bool fosse = pas.type == TypeLimite::Subduction && m_modele.plaques[size_t(pas.gauche)].code == "PA"
                        && m_modele.plaques[size_t(pas.droite)].code == "OK" && pas.lat1 > 36 && pas.lat1 < 41;
        if (!fosse)
            continue;
        ++etapes;
        QVERIFY(!pas.chevauchanteAGauche);   // the Okhotsk plate, on the right going south
        const SegmentPixels s = PixelsDuPas(pas, g);
        const QPointF milieu = (s.debut + s.fin) / 2;
        for (double ecart = w + 1.0; ecart <= w + 4.0; ecart += 1.0) {
            const auto bleu = [&](double dx) {
                const TColor32 v = couche.Pixel(int(std::lround(milieu.x() + dx)), int(std::lround(milieu.y())));
                return Alpha(v) > 0 && (v & 0x00FFFFFF) == (CouleurLimite(TypeLimite::Subduction) & 0x00FFFFFF);
            };
            cotejapon += bleu(-ecart);
            coteOcean += bleu(ecart);
        }
    }
    QVERIFY(etapes > 10);
    QVERIFY2(cotejapon > etapes / 2, qPrintable(QString::number(cotejapon)));
    QCOMPARE(coteOcean, 0);
}

void TestPlaques::meridien180()
{
    // The Pacific-Antarctic ridge's transform faults cross the 180th meridian near 65.8° S: drawn
    // on both edges of the picture, and found from either edge.
    const GeometrieCarte g = Geometrie(3600);
    Bitmap32 couche(3600, 1800);
    DessinerLimites(couche, m_modele, g);
    const double y = Pixel(g, -65.74, 180).y();
    const TColor32 vert = CouleurLimite(TypeLimite::Transformante);
    QVERIFY(CouleurPres(couche, QPointF(1, y), 2, vert));
    QVERIFY(CouleurPres(couche, QPointF(3598, y), 2, vert));
    for (double x : {0.5, 3599.0}) {
        const std::optional<int> pas = PasProche(m_modele, g, QPointF(x, y), 3);
        QVERIFY(pas);
        QCOMPARE(int(m_modele.pas[size_t(*pas)].type), int(TypeLimite::Transformante));
    }
}

void TestPlaques::poles_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("Amérique du Nord / Pacifique") << "NA" << "PA";
    QTest::newRow("Nazca / Amérique du Sud") << "NZ" << "SA";
    QTest::newRow("Afrique / Amérique du Nord") << "AF" << "NA";
    QTest::newRow("Inde / Eurasie") << "IN" << "EU";
    QTest::newRow("Cocos / Caraïbes") << "CO" << "CA";
}

void TestPlaques::poles()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    const PoleEuler &pa = m_modele.plaques[size_t(m_modele.Indice(a))].pole;
    const PoleEuler &pb = m_modele.plaques[size_t(m_modele.Indice(b))].pole;
    const PoleEuler ab = PoleRelatif(pa, pb), ba = PoleRelatif(pb, pa);
    QVERIFY(ab.degresParMa > 0);
    QVERIFY(qAbs(ab.degresParMa - ba.degresParMa) < 1e-12);
    QVERIFY(qAbs(ab.latitude + ba.latitude) < 1e-9);
    QVERIFY(qAbs(std::remainder(ab.longitude - ba.longitude - 180, 360)) < 1e-9);
    if (b == "PA") {
        // Relative to the Pacific plate: the model's own pole (NUVEL-1A for North America,
        // 48.7° N 78.2° W, 0.75°/Ma).
        QVERIFY(qAbs(ab.latitude - pa.latitude) < 1e-9 && qAbs(ab.longitude - pa.longitude) < 1e-9);
        QVERIFY(qAbs(ab.degresParMa - pa.degresParMa) < 1e-12);
        QVERIFY(qAbs(ab.latitude - 48.7) < 0.05 && qAbs(ab.longitude + 78.2) < 0.05);
        QVERIFY(ab.degresParMa >= 0.74 && ab.degresParMa <= 0.78);
    }
    const PoleEuler meme = PoleRelatif(pa, pa);
    QCOMPARE(meme.degresParMa, 0.0);
}

QTEST_GUILESS_MAIN(TestPlaques)
#include "tst_plaques.moc"
