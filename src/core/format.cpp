#include "format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace plako {

namespace {

// A finite value as sign, significant digits and decimal exponent: |value| = 0.d1d2d3... x 10^exposant.
// No digits means zero.
struct Decimal {
    bool negatif = false;
    std::string chiffres;
    int exposant = 0;

    bool Nul() const { return chiffres.empty(); }
};

// Forty significant digits of the binary value: enough for every rounding decision made here to
// be taken on the value's own decimal expansion.
Decimal Decomposer(double valeur)
{
    Decimal d;
    d.negatif = std::signbit(valeur);
    if (valeur == 0.0)
        return d;
    char tampon[80];
    std::snprintf(tampon, sizeof tampon, "%.39e", std::fabs(valeur));
    // "d.ddd...e+XX"
    const char *e = tampon;
    while (*e && *e != 'e')
        ++e;
    d.chiffres.push_back(tampon[0]);
    for (const char *c = tampon + 2; c < e; ++c)
        d.chiffres.push_back(*c);
    d.exposant = std::atoi(e + 1) + 1;
    while (!d.chiffres.empty() && d.chiffres.back() == '0')
        d.chiffres.pop_back();
    return d;
}

// Keeps `nombre` significant digits, the dropped part rounding half away from zero.
// `nombre` may be 0 or less: the value then rounds to zero or to one unit of the first kept place.
void Arrondir(Decimal &d, int nombre)
{
    if (d.Nul())
        return;
    if (nombre < 0) {
        d.chiffres.clear();
        return;
    }
    if (static_cast<std::size_t>(nombre) >= d.chiffres.size())
        return;
    const bool hausse = d.chiffres[nombre] >= '5';
    d.chiffres.resize(nombre);
    if (hausse) {
        int i = nombre - 1;
        while (i >= 0 && d.chiffres[i] == '9') {
            d.chiffres[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.chiffres[i];
        } else {
            d.chiffres.insert(d.chiffres.begin(), '1');
            ++d.exposant;
        }
    }
    while (!d.chiffres.empty() && d.chiffres.back() == '0')
        d.chiffres.pop_back();
}

// Keeps `decimales` digits after the decimal point.
void ArrondirDecimales(Decimal &d, int decimales)
{
    Arrondir(d, d.exposant + decimales);
}

QString NonFini(double valeur)
{
    if (std::isnan(valeur))
        return QStringLiteral("NAN");
    return valeur < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// Integer digits of a rounded decimal ("" for a value below 1) and its fraction digits.
std::string PartieEntiere(const Decimal &d)
{
    if (d.Nul() || d.exposant <= 0)
        return {};
    std::string e = d.chiffres.substr(0, std::min<std::size_t>(d.chiffres.size(), d.exposant));
    e.append(d.exposant - e.size(), '0');
    return e;
}

std::string PartieDecimale(const Decimal &d)
{
    if (d.Nul() || d.exposant >= static_cast<int>(d.chiffres.size()))
        return {};
    if (d.exposant >= 0)
        return d.chiffres.substr(d.exposant);
    return std::string(-d.exposant, '0') + d.chiffres;
}

// What a picture asks for, read once before the value is laid out.
struct Image {
    int placesEntieres = 0;     // "#" and "0" before the decimal point
    int entieresRequises = 0;   // from the first "0" of the integer part to the point
    int placesDecimales = 0;    // "#" and "0" after the point
    int decimalesRequises = 0;  // up to the last "0" after the point
    bool milliers = false;
    bool point = false;
};

bool EstGuillemet(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

Image Analyser(const QString &image)
{
    Image im;
    int premierZero = -1;
    QChar guillemet;
    for (QChar c : image) {
        if (!guillemet.isNull()) {
            if (c == guillemet)
                guillemet = QChar();
            continue;
        }
        if (EstGuillemet(c)) {
            guillemet = c;
        } else if (c == QLatin1Char('#') || c == QLatin1Char('0')) {
            if (!im.point) {
                if (c == QLatin1Char('0') && premierZero < 0)
                    premierZero = im.placesEntieres;
                ++im.placesEntieres;
            } else {
                ++im.placesDecimales;
                if (c == QLatin1Char('0'))
                    im.decimalesRequises = im.placesDecimales;
            }
        } else if (c == QLatin1Char('.')) {
            im.point = true;
        } else if (c == QLatin1Char(',')) {
            im.milliers = true;
        }
    }
    if (premierZero >= 0)
        im.entieresRequises = im.placesEntieres - premierZero;
    return im;
}

} // namespace

QString FormatImage(double valeur, const QString &image, const Separateurs &seps)
{
    if (!std::isfinite(valeur))
        return NonFini(valeur);

    const Image im = Analyser(image);
    Decimal d = Decomposer(valeur);
    ArrondirDecimales(d, im.placesDecimales);

    std::string entiers = PartieEntiere(d);
    if (static_cast<int>(entiers.size()) < im.entieresRequises)
        entiers.insert(0, im.entieresRequises - entiers.size(), '0');
    std::string decimales = PartieDecimale(d);
    if (static_cast<int>(decimales.size()) < im.decimalesRequises)
        decimales.append(im.decimalesRequises - decimales.size(), '0');

    const int nbEntiers = static_cast<int>(entiers.size());
    QString resultat;
    if (d.negatif && !d.Nul())
        resultat.append(QLatin1Char('-'));

    // Writes the integer digit that stands `rang` places left of the point (0 = units), followed
    // by a thousands separator when one belongs after it.
    auto chiffreEntier = [&](int rang) {
        resultat.append(QLatin1Char(entiers[nbEntiers - 1 - rang]));
        if (im.milliers && rang > 0 && rang % 3 == 0)
            resultat.append(seps.milliers);
    };
    // With no integer place in the picture the integer digits go before the point.
    bool entiersEcrits = im.placesEntieres > 0;
    auto ecrireTousEntiers = [&]() {
        if (!entiersEcrits) {
            for (int r = nbEntiers - 1; r >= 0; --r)
                chiffreEntier(r);
            entiersEcrits = true;
        }
    };

    int placeEntiere = 0;    // integer places met so far
    int placeDecimale = 0;   // decimal places met so far
    bool apresPoint = false;
    QChar guillemet;
    for (QChar c : image) {
        if (!guillemet.isNull()) {
            if (c == guillemet)
                guillemet = QChar();
            else
                resultat.append(c);
            continue;
        }
        if (EstGuillemet(c)) {
            guillemet = c;
        } else if (c == QLatin1Char('#') || c == QLatin1Char('0')) {
            if (!apresPoint) {
                const int rang = im.placesEntieres - 1 - placeEntiere;
                if (placeEntiere == 0) {
                    // The first place also takes every digit the picture has no room for.
                    for (int r = nbEntiers - 1; r > rang; --r)
                        chiffreEntier(r);
                }
                if (rang < nbEntiers)
                    chiffreEntier(rang);
                ++placeEntiere;
            } else {
                ecrireTousEntiers();
                if (placeDecimale < static_cast<int>(decimales.size()))
                    resultat.append(QLatin1Char(decimales[placeDecimale]));
                ++placeDecimale;
            }
        } else if (c == QLatin1Char('.')) {
            if (!apresPoint) {
                apresPoint = true;
                ecrireTousEntiers();
                if (!decimales.empty())
                    resultat.append(seps.decimal);
            }
        } else if (c != QLatin1Char(',')) {
            resultat.append(c);
        }
    }
    return resultat;
}

QString FormatGeneral(double valeur, int chiffres, const Separateurs &seps, int chiffresExposant)
{
    if (!std::isfinite(valeur))
        return NonFini(valeur);
    chiffres = std::clamp(chiffres, 1, 18);

    Decimal d = Decomposer(valeur);
    Arrondir(d, chiffres);
    if (d.Nul())
        return QStringLiteral("0");

    QString resultat;
    if (d.negatif)
        resultat.append(QLatin1Char('-'));

    if (d.exposant <= chiffres && d.exposant >= -3) {
        const std::string entiers = PartieEntiere(d);
        const std::string decimales = PartieDecimale(d);
        resultat.append(entiers.empty() ? QStringLiteral("0") : QString::fromLatin1(entiers));
        if (!decimales.empty()) {
            resultat.append(seps.decimal);
            resultat.append(QString::fromLatin1(decimales));
        }
        return resultat;
    }

    resultat.append(QLatin1Char(d.chiffres[0]));
    if (d.chiffres.size() > 1) {
        resultat.append(seps.decimal);
        resultat.append(QString::fromLatin1(d.chiffres.substr(1)));
    }
    resultat.append(QLatin1Char('E'));
    const int exposant = d.exposant - 1;
    if (exposant < 0)
        resultat.append(QLatin1Char('-'));
    resultat.append(QString::number(std::abs(exposant)).rightJustified(chiffresExposant, QLatin1Char('0')));
    return resultat;
}

} // namespace plako
