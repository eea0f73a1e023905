#include "nombreTexte.h"

#include <charconv>
#include <cstdint>

namespace plako {

namespace {

char Latin1(QChar c)
{
    return c.unicode() < 0x100 ? static_cast<char>(c.unicode()) : '\0';
}

bool Chiffre(char c)
{
    return c >= '0' && c <= '9';
}

// Powers of ten that a double holds exactly.
constexpr double PuissancesExactes[23] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The common case of the catalogues: at most 32 characters, blanks, a sign, at most 15 digits
// around one decimal mark, blanks, and no exponent. Then mantissa / 10^k with both exact gives the
// correctly rounded value in one division. Anything else (false) goes the general way.
bool ConversionRapide(QByteArrayView texte, const Separateurs &seps, double &valeur)
{
    if (texte.size() > 32)
        return false;
    const char decimal = Latin1(seps.decimal);
    const char autre = Latin1(seps.autre);
    const auto *p = reinterpret_cast<const unsigned char *>(texte.data());
    const auto *const bout = p + texte.size();
    while (p < bout && *p == ' ')
        ++p;
    bool negatif = false;
    if (p < bout && (*p == '+' || *p == '-')) {
        negatif = *p == '-';
        ++p;
    }
    std::uint64_t mantisse = 0;
    const unsigned char *const chiffresDebut = p;
    while (p < bout && unsigned(*p - '0') <= 9)
        mantisse = mantisse * 10 + unsigned(*p++ - '0');
    qsizetype chiffres = p - chiffresDebut;
    qsizetype decimales = 0;
    if (p < bout && *p != 0 && (*p == static_cast<unsigned char>(decimal) || *p == static_cast<unsigned char>(autre))) {
        const unsigned char *const decimalesDebut = ++p;
        while (p < bout && unsigned(*p - '0') <= 9)
            mantisse = mantisse * 10 + unsigned(*p++ - '0');
        decimales = p - decimalesDebut;
        chiffres += decimales;
    }
    while (p < bout && *p == ' ')
        ++p;
    if (p != bout || chiffres == 0 || chiffres > 15)
        return false;
    const double v = static_cast<double>(mantisse) / PuissancesExactes[decimales];
    valeur = negatif ? -v : v;
    return true;
}

std::optional<double> ConversionGenerale(QByteArrayView texte, const Separateurs &seps)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && texte[debut] == ' ')
        ++debut;
    while (fin > debut && texte[fin - 1] == ' ')
        --fin;
    // A number of a line is at most 250 characters; anything longer is not one.
    constexpr qsizetype Max = 256;
    if (fin == debut || fin - debut > Max)
        return std::nullopt;

    const char decimal = Latin1(seps.decimal);
    const char autre = Latin1(seps.autre);
    char tampon[Max];
    qsizetype n = 0;
    qsizetype i = debut;
    bool negatif = false;
    if (texte[i] == '+' || texte[i] == '-') {
        negatif = texte[i] == '-';
        ++i;
    }
    int chiffres = 0;
    bool marque = false;
    for (; i < fin; ++i) {
        const char c = texte[i];
        if (Chiffre(c)) {
            tampon[n++] = c;
            ++chiffres;
        } else if (!marque && c != '\0' && (c == decimal || c == autre)) {
            tampon[n++] = '.';
            marque = true;
        } else {
            break;
        }
    }
    if (chiffres == 0)
        return std::nullopt;
    bool exposantNegatif = false;
    if (i < fin) {
        if (texte[i] != 'E' && texte[i] != 'e')
            return std::nullopt;
        tampon[n++] = 'e';
        ++i;
        if (i < fin && (texte[i] == '+' || texte[i] == '-')) {
            exposantNegatif = texte[i] == '-';
            tampon[n++] = texte[i++];
        }
        int exposant = 0;
        for (; i < fin && Chiffre(texte[i]); ++i) {
            tampon[n++] = texte[i];
            ++exposant;
        }
        if (exposant == 0 || i < fin)
            return std::nullopt;
    }
    double valeur = 0.0;
    const auto [fin_lue, code] = std::from_chars(tampon, tampon + n, valeur);
    if (code == std::errc::result_out_of_range) {
        // A mantissa of at most 256 characters stays within the range of a double, so only the
        // exponent can leave it: a negative one gives a value too small (read as zero), a
        // positive one a value too large (no number).
        if (!exposantNegatif)
            return std::nullopt;
        valeur = 0.0;
    } else if (code != std::errc() || fin_lue != tampon + n) {
        return std::nullopt;
    }
    return negatif ? -valeur : valeur;
}

} // namespace

bool LireNombre(QByteArrayView texte, const Separateurs &seps, double &valeur)
{
    if (ConversionRapide(texte, seps, valeur))
        return true;
    const std::optional<double> v = ConversionGenerale(texte, seps);
    if (v)
        valeur = *v;
    return v.has_value();
}

std::optional<QByteArray> ChampNombre(double valeur, const BornesValeur &bornes, int decimales, int largeur)
{
    if (!bornes.Contient(valeur))
        return std::nullopt;
    for (int d = decimales; d >= 0; --d) {
        const QByteArray texte = QByteArray::number(valeur, 'f', d);
        if (texte.size() <= largeur)
            return texte.rightJustified(largeur, ' ');
    }
    return std::nullopt;
}

QByteArrayView Colonnes(QByteArrayView ligne, qsizetype premiere, qsizetype derniere)
{
    const qsizetype debut = premiere - 1;
    if (debut >= ligne.size() || derniere < premiere)
        return {};
    const qsizetype fin = std::min(derniere, ligne.size());
    return ligne.sliced(debut, fin - debut);
}

} // namespace plako
