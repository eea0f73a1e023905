#include "nombreTexte.h"

#include <charconv>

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

} // namespace

std::optional<double> ConvertirNombre(QByteArrayView texte, const Separateurs &seps)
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

QByteArrayView Colonnes(QByteArrayView ligne, qsizetype premiere, qsizetype derniere)
{
    const qsizetype debut = premiere - 1;
    if (debut >= ligne.size() || derniere < premiere)
        return {};
    const qsizetype fin = std::min(derniere, ligne.size());
    return ligne.sliced(debut, fin - debut);
}

} // namespace plako
