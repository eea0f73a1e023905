#include "champsTexte.h"

#include "nombreTexte.h"

#include <QIODevice>

namespace plako {

ResultatFichier LireSource(QIODevice &source, QByteArray &contenu)
{
    contenu = source.readAll();
    // A random-access source read to its end has no byte left; one that stopped early failed.
    if (!source.isSequential() && source.pos() < source.size())
        return ResultatFichier::Echec(QStringLiteral("Erreur de lecture : %1").arg(source.errorString()));
    return {};
}

bool CommencePar(QByteArrayView texte, char c)
{
    for (const char x : texte) {
        if (x == ' ' || x == '\t' || x == '\r' || x == '\n')
            continue;
        return x == c;
    }
    return false;
}

QByteArrayView SansBOM(QByteArrayView texte)
{
    return texte.startsWith("\xEF\xBB\xBF") ? texte.sliced(3) : texte;
}

bool DecouperChampsCSV(QByteArrayView ligne, QList<QByteArray> &champs)
{
    champs.clear();
    qsizetype i = 0;
    const qsizetype n = ligne.size();
    while (true) {
        QByteArray champ;
        qsizetype debut = i;
        while (i < n && ligne[i] == ' ')
            ++i;
        if (i < n && ligne[i] == '"') {
            ++i;
            while (true) {
                if (i >= n)
                    return false;   // quote left open
                if (ligne[i] == '"') {
                    if (i + 1 < n && ligne[i + 1] == '"') {
                        champ += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                champ += ligne[i++];
            }
            while (i < n && ligne[i] == ' ')
                ++i;
            if (i < n && ligne[i] != ',')
                return false;
        } else {
            i = debut;
            while (i < n && ligne[i] != ',')
                ++i;
            champ = ligne.sliced(debut, i - debut).toByteArray();
        }
        champs.append(std::move(champ));
        if (i >= n)
            return true;
        ++i;   // the comma
    }
}

QList<QByteArrayView> DecouperBlancs(QByteArrayView ligne)
{
    QList<QByteArrayView> champs;
    qsizetype i = 0;
    const qsizetype n = ligne.size();
    while (i < n) {
        while (i < n && (ligne[i] == ' ' || ligne[i] == '\t'))
            ++i;
        const qsizetype debut = i;
        while (i < n && ligne[i] != ' ' && ligne[i] != '\t')
            ++i;
        if (i > debut)
            champs.append(ligne.sliced(debut, i - debut));
    }
    return champs;
}

std::optional<double> NombrePoint(QByteArrayView champ)
{
    static const Separateurs point{QLatin1Char('.'), QLatin1Char('.'), QLatin1Char(' ')};
    return ConvertirNombre(champ, point);
}

} // namespace plako
