#include "codesVolcans.h"

#include <QByteArray>

#include <array>

namespace plako {

namespace {

struct TypeVolcan {
    const char *mots;
    std::uint8_t code;
    const char16_t *texte;
};

constexpr std::array<TypeVolcan, 23> Types = {{
    {"FISSURE VENT", 1, u"Volcan fissure"},
    {"VOLCANIC FIELD", 2, u"Champ volcanique"},
    {"SHIELD VOLCANO", 3, u"Volcan bouclier"},
    {"LAVA CONE", 4, u"Cône de lave"},
    {"CRATER ROW", 5, u"Ligne de cratères"},
    {"SUBMARINE VOLCANO", 6, u"Volcan sous-marin"},
    {"SUBGLACIAL VOLCANO", 7, u"Volcan sous un glacier"},
    {"MAAR", 10, u"Maar"},
    {"CALDERA", 11, u"Caldera"},
    {"EXPLOSION CRATER", 12, u"Cratère d'explosion"},
    {"LAVA DOME", 13, u"Dôme de lave"},
    {"PUMICE CONE", 14, u"Cône de ponce"},
    {"CINDER CONE", 15, u"Cône de cendres"},
    {"STRATOVOLCANO", 20, u"Strato-volcan"},
    {"TUFF CONE", 21, u"Cône de tuff"},
    {"TUFF RING", 22, u"Anneau de tuff"},
    {"SCORIA CONE", 23, u"Cône de scories"},
    {"PYROCLASTIC CONE", 24, u"Cône pyroclastique"},
    {"PYROCLASTIC SHIELD", 25, u"Bouclier pyroclastique"},
    {"COMPOUND VOLCANO", 26, u"Volcan composé"},
    {"COMPLEX VOLCANO", 27, u"Volcan complexe"},
    {"HYDROTHERMAL FIELD", 30, u"Champ hydrothermal"},
    {"FUMAROLE FIELD", 31, u"Champ de fumeroles"},
}};

constexpr std::array<const char16_t *, 9> Activites = {
    u"actif depuis 1964",
    u"actif au 20e siècle",
    u"actif au 19e siècle",
    u"actif au 18e siècle",
    u"actif au 16e ou au 17e siècle",
    u"actif du 1er au 15e siècle",
    u"actif au cours de l'Holocène",
    u"probablement actif à l'Holocène",
    u"probablement actif au Quaternaire",
};

constexpr std::array<const char *, 9> CodesDatation = {"D1", "D2", "D3", "D4", "D5", "D6", "D7",
                                                       "U ", "Q "};

// ASCII upper case: the words and codes compared are ASCII, and no other cp1252 letter has an
// ASCII capital.
QByteArray Majuscules(QByteArrayView texte)
{
    QByteArray resultat(texte.data(), texte.size());
    for (char &c : resultat)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return resultat;
}

} // namespace

std::uint8_t CodeTypeVolcan(QByteArrayView colonne)
{
    const QByteArray texte = Majuscules(colonne);
    std::uint8_t code = 0;
    for (const TypeVolcan &t : Types)
        if (texte.contains(t.mots))
            code = t.code;
    return code;
}

std::uint8_t CodeActivite(QByteArrayView colonne)
{
    const QByteArray texte = Majuscules(colonne);
    for (std::size_t i = 0; i < CodesDatation.size(); ++i)
        if (texte == CodesDatation[i])
            return static_cast<std::uint8_t>(i + 1);
    return 0;
}

QString TexteTypeVolcan(int code)
{
    for (const TypeVolcan &t : Types)
        if (t.code == code)
            return QString::fromUtf16(t.texte);
    return {};
}

QString TexteActiviteVolcan(int code)
{
    if (code >= 1 && code <= 9)
        return QString::fromUtf16(Activites[static_cast<std::size_t>(code - 1)]);
    return QStringLiteral("dernière activité ?");
}

QByteArrayView MotsTypeVolcan(int code)
{
    for (const TypeVolcan &t : Types)
        if (t.code == code)
            return t.mots;
    return {};
}

} // namespace plako
