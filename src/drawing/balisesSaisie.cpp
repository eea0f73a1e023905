#include "balisesSaisie.h"

#include <QStringView>

#include <algorithm>
#include <array>

namespace plako {

namespace {
constexpr std::array<const char16_t *, NombreStylesBalise> Noms = {u"b", u"i", u"u", u"sup", u"sub"};

int StyleBorne(int style) { return std::clamp(style, 0, NombreStylesBalise - 1); }
}

QString BaliseOuvrante(int style)
{
    return QStringLiteral("<") + QString::fromUtf16(Noms[StyleBorne(style)]) + QStringLiteral(">");
}

QString BaliseFermante(int style)
{
    return QStringLiteral("</") + QString::fromUtf16(Noms[StyleBorne(style)]) + QStringLiteral(">");
}

TBasculeBalise BasculerBalise(const QString &texte, int debut, int longueur, int style, bool enfonce)
{
    const int s = std::clamp(debut, 0, int(texte.size()));
    const int n = std::clamp(longueur, 0, int(texte.size()) - s);
    const QString ouvrante = BaliseOuvrante(style);
    const QString fermante = BaliseFermante(style);
    const int lo = int(ouvrante.size());

    TBasculeBalise r;
    r.debutSelection = s;
    r.longueurSelection = n;
    if (!enfonce && n > 0) {
        const QStringView t(texte);
        if (s < lo || t.mid(s - lo, lo) != ouvrante)
            return r;   // the selection is not wrapped by this style: nothing changes
        r.editions.push_back({s - lo, lo, {}});
        if (t.mid(s + n, fermante.size()) == fermante)
            r.editions.push_back({s - lo + n, int(fermante.size()), {}});
        r.debutSelection = s - lo;
        return r;
    }
    const QString &balise = enfonce ? ouvrante : fermante;
    r.editions.push_back({s, 0, balise});
    r.debutSelection = s + int(balise.size());
    if (n > 0)
        r.editions.push_back({r.debutSelection + n, 0, fermante});
    return r;
}

void AppliquerEditions(QString &texte, const std::vector<TEditionTexte> &editions)
{
    for (const TEditionTexte &e : editions)
        texte.replace(e.position, e.retirer, e.inserer);
}

} // namespace plako
