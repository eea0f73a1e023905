#include "cp1252.h"

#include <array>

namespace plako {

namespace {

// Characters of bytes 0x80 to 0x9F; the others are their Latin-1 code points.
constexpr std::array<char16_t, 32> Haut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QString Cp1252VersTexte(QByteArrayView octets)
{
    QString texte(octets.size(), Qt::Uninitialized);
    QChar *sortie = texte.data();
    for (qsizetype i = 0; i < octets.size(); ++i) {
        const auto o = static_cast<unsigned char>(octets[i]);
        sortie[i] = (o >= 0x80 && o < 0xA0) ? QChar(Haut[o - 0x80]) : QChar(o);
    }
    return texte;
}

char CaractereVersCp1252(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (std::size_t i = 0; i < Haut.size(); ++i)
        if (Haut[i] == u)
            return static_cast<char>(0x80 + i);
    return '?';
}

QByteArray TexteVersCp1252(const QString &texte)
{
    QByteArray octets(texte.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texte.size(); ++i)
        octets[i] = CaractereVersCp1252(texte[i]);
    return octets;
}

} // namespace plako
