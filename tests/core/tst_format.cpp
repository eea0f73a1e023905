// Picture and general number formats, in a "," setting (blank thousands separator) and a "." one.
// Expected texts are worked out by hand; where a value is not exact in binary its stored
// expansion decides (12.345 is held as 12.34500000000000064, 2.675 as 2.67499999999999982).
#include "format.h"

#include <QTest>

#include <limits>

using namespace plako;

namespace {

Separateurs Virgule()
{
    return Separateurs{QLatin1Char(','), QLatin1Char('.'), QLatin1Char(' ')};
}

Separateurs Point()
{
    return Separateurs{QLatin1Char('.'), QLatin1Char(','), QLatin1Char(',')};
}

} // namespace

class TstFormat : public QObject {
    Q_OBJECT

private slots:
    void image_data();
    void image();
    void general_data();
    void general();
    void nonFinis();
};

void TstFormat::image_data()
{
    QTest::addColumn<double>("valeur");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("virgule");
    QTest::addColumn<QString>("point");

    // Latitude and longitude readouts.
    QTest::newRow("demi exact vers le haut") << 45.25 << "#0.# °" << "45,3 °" << "45.3 °";
    QTest::newRow("demi exact négatif") << -45.25 << "#0.# °" << "-45,3 °" << "-45.3 °";
    QTest::newRow("zéro") << 0.0 << "#0.# °" << "0 °" << "0 °";
    QTest::newRow("décimale nulle omise") << 12.04 << "#0.# °" << "12 °" << "12 °";
    QTest::newRow("négatif arrondi à zéro") << -0.04 << "#0.# °" << "0 °" << "0 °";
    QTest::newRow("1,45 stocké sous la moitié") << 1.45 << "#0.# °" << "1,4 °" << "1.4 °";
    QTest::newRow("retenue") << 179.96 << "##0.# °" << "180 °" << "180 °";
    QTest::newRow("longitude") << 5.5 << "##0.# °" << "5,5 °" << "5.5 °";

    // Kept route points: no compulsory digit at all.
    QTest::newRow("###.## 12,345 au-dessus de la moitié") << 12.345 << "###.##" << "12,35" << "12.35";
    QTest::newRow("###.## zéro vide") << 0.0 << "###.##" << "" << "";
    QTest::newRow("###.## sans chiffre entier") << 0.125 << "###.##" << ",13" << ".13";
    QTest::newRow("###.## négatif sans chiffre entier") << -0.5 << "###.##" << "-,5" << "-.5";
    QTest::newRow("###.## plus de chiffres que de places") << -12345.678 << "###.##" << "-12345,68" << "-12345.68";

    // Halves go away from zero, not to the even neighbour.
    QTest::newRow("0,5") << 0.5 << "#0" << "1" << "1";
    QTest::newRow("1,5") << 1.5 << "#0" << "2" << "2";
    QTest::newRow("2,5") << 2.5 << "#0" << "3" << "3";
    QTest::newRow("-2,5") << -2.5 << "#0" << "-3" << "-3";
    QTest::newRow("2,675 stocké sous la moitié") << 2.675 << "##0.##" << "2,67" << "2.67";
    QTest::newRow("##0.## retenue") << 359.999 << "##0.##" << "360" << "360";

    // Grouped integers of the sea-level and volume windows.
    QTest::newRow("###,###,##0") << 1234567.0 << "###,###,##0" << "1 234 567" << "1,234,567";
    QTest::newRow("###,##0 zéro") << 0.0 << "###,##0" << "0" << "0";
    QTest::newRow("###,##0 centaine") << 100.0 << "###,##0" << "100" << "100";
    QTest::newRow("###,##0 arrondi") << 10999.5 << "###,##0" << "11 000" << "11,000";
    QTest::newRow("###,###,###,### zéro vide") << 0.0 << "###,###,###,###" << "" << "";
    QTest::newRow("###,###,###,### débordement")
        << 1234567890123.0 << "###,###,###,###" << "1 234 567 890 123" << "1,234,567,890,123";
    QTest::newRow("###,###,###,### négatif") << -98765.4 << "###,###,###,###" << "-98 765" << "-98,765";
    QTest::newRow("###,###,###,##0") << 4.0 << "###,###,###,##0" << "4" << "4";

    // Percentage with literal characters after the digits.
    QTest::newRow("pourcentage demi") << 12.5 << "#0 %)" << "13 %)" << "13 %)";
    QTest::newRow("pourcentage nul") << 0.4 << "#0 %)" << "0 %)" << "0 %)";
    QTest::newRow("pourcentage cent") << 100.0 << "#0 %)" << "100 %)" << "100 %)";

    // Rise of the sea level and the expansion coefficient.
    QTest::newRow("#,##0.## groupé") << 1234.5 << "#,##0.##" << "1 234,5" << "1,234.5";
    QTest::newRow("#,##0.## au-dessus de la moitié") << 1234.565 << "#,##0.##" << "1 234,57" << "1,234.57";
    QTest::newRow("#,##0.## millions négatifs") << -1234567.891 << "#,##0.##" << "-1 234 567,89" << "-1,234,567.89";
    QTest::newRow("#,##0.## petit négatif") << -0.001 << "#,##0.##" << "0" << "0";
    QTest::newRow(",0.##### coefficient") << 0.00024 << ",0.#####" << "0,00024" << "0.00024";
    QTest::newRow(",0.##### sous la moitié") << 0.000245 << ",0.#####" << "0,00024" << "0.00024";
    QTest::newRow(",0.##### groupé") << 1234.5 << ",0.#####" << "1 234,5" << "1,234.5";
    QTest::newRow("##0.## pôle") << -12.344 << "##0.##" << "-12,34" << "-12.34";

    // Compulsory digits and quoted text.
    QTest::newRow("zéros imposés") << 7.0 << "000" << "007" << "007";
    QTest::newRow("décimales imposées") << 3.1 << "0.00" << "3,10" << "3.10";
    QTest::newRow("décimale imposée puis facultative") << 2.0 << "0.0#" << "2,0" << "2.0";
    QTest::newRow("texte entre apostrophes") << 5.0 << "#0' #.0'" << "5 #.0" << "5 #.0";
}

void TstFormat::image()
{
    QFETCH(double, valeur);
    QFETCH(QString, image);
    QFETCH(QString, virgule);
    QFETCH(QString, point);

    QCOMPARE(FormatImage(valeur, image, Virgule()), virgule);
    QCOMPARE(FormatImage(valeur, image, Point()), point);
}

void TstFormat::general_data()
{
    QTest::addColumn<double>("valeur");
    QTest::addColumn<int>("chiffres");
    QTest::addColumn<int>("chiffresExposant");
    QTest::addColumn<QString>("virgule");
    QTest::addColumn<QString>("point");

    // Speed readout, 3 digits: sqrt(20² + 15²) = 25.
    QTest::newRow("vitesse 25") << std::sqrt(20.0 * 20.0 + 15.0 * 15.0) << 3 << 0 << "25" << "25";
    QTest::newRow("1,23") << 1.23456 << 3 << 0 << "1,23" << "1.23";
    QTest::newRow("12,3") << 12.345 << 3 << 0 << "12,3" << "12.3";
    QTest::newRow("123") << 123.456 << 3 << 0 << "123" << "123";
    QTest::newRow("trop de chiffres entiers") << 1234.5 << 3 << 0 << "1,23E3" << "1.23E3";
    QTest::newRow("négatif") << -12.5 << 3 << 0 << "-12,5" << "-12.5";
    QTest::newRow("zéro") << 0.0 << 3 << 0 << "0" << "0";
    QTest::newRow("moins zéro") << -0.0 << 3 << 0 << "0" << "0";

    // Rounding of the last significant digit: halves away from zero.
    QTest::newRow("demi à 1 chiffre") << 2.5 << 1 << 0 << "3" << "3";
    QTest::newRow("demi à 2 chiffres") << 0.125 << 2 << 0 << "0,13" << "0.13";
    QTest::newRow("retenue fixe") << 999.96 << 4 << 0 << "1000" << "1000";
    QTest::newRow("retenue vers scientifique") << 9999.6 << 4 << 0 << "1E4" << "1E4";

    // Small values: fixed down to 0.0001, scientific below.
    QTest::newRow("0,0001") << 0.0001 << 3 << 0 << "0,0001" << "0.0001";
    QTest::newRow("0,000123") << 0.00012345 << 3 << 0 << "0,000123" << "0.000123";
    QTest::newRow("1E-5") << 0.00001 << 3 << 0 << "1E-5" << "1E-5";
    QTest::newRow("1,23E-5") << 0.000012345 << 3 << 0 << "1,23E-5" << "1.23E-5";
    QTest::newRow("négatif scientifique") << -1.5e-7 << 3 << 0 << "-1,5E-7" << "-1.5E-7";
    QTest::newRow("grand") << 1e20 << 3 << 0 << "1E20" << "1E20";

    // Station table: at least four exponent digits.
    QTest::newRow("tableau grand") << 123456789.0 << 4 << 4 << "1,235E0008" << "1.235E0008";
    QTest::newRow("tableau petit") << 0.0000123 << 4 << 4 << "1,23E-0005" << "1.23E-0005";
    QTest::newRow("tableau fixe") << 45.25 << 12 << 4 << "45,25" << "45.25";
    QTest::newRow("tableau altitude") << -1234.5678 << 10 << 4 << "-1234,5678" << "-1234.5678";
    QTest::newRow("tableau exposant de trois chiffres") << 1e-300 << 4 << 4 << "1E-0300" << "1E-0300";
}

void TstFormat::general()
{
    QFETCH(double, valeur);
    QFETCH(int, chiffres);
    QFETCH(int, chiffresExposant);
    QFETCH(QString, virgule);
    QFETCH(QString, point);

    QCOMPARE(FormatGeneral(valeur, chiffres, Virgule(), chiffresExposant), virgule);
    QCOMPARE(FormatGeneral(valeur, chiffres, Point(), chiffresExposant), point);
}

void TstFormat::nonFinis()
{
    const double inf = std::numeric_limits<double>::infinity();
    QCOMPARE(FormatGeneral(inf, 3, Virgule()), QStringLiteral("INF"));
    QCOMPARE(FormatGeneral(-inf, 3, Virgule()), QStringLiteral("-INF"));
    QCOMPARE(FormatImage(std::numeric_limits<double>::quiet_NaN(), QStringLiteral("#0.#"), Virgule()),
             QStringLiteral("NAN"));
}

QTEST_GUILESS_MAIN(TstFormat)
#include "tst_format.moc"
