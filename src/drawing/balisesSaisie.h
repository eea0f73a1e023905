#pragma once
// The style buttons of the text entry: pressing one with text selected wraps the selection in the
// style's markup tags, releasing it with the same selection unwraps it, and without a selection
// each press or release types the opening or closing tag at the cursor. The change is given as a
// list of edits, so that an editor applies them in place and keeps its undo history.
#include <QString>

#include <vector>

namespace plako {

// Styles of the buttons, in the order of their tags: bold, italic, underline, superscript,
// subscript.
enum StyleBalise : int { BaliseGras = 0, BaliseItalique, BaliseSouligne, BaliseExposant, BaliseIndice };
constexpr int NombreStylesBalise = 5;

QString BaliseOuvrante(int style);   // "<b>", "<i>", "<u>", "<sup>", "<sub>"
QString BaliseFermante(int style);   // "</b>", ...

// Remove `retirer` characters at `position`, then insert `inserer` there.
struct TEditionTexte {
    int position = 0;
    int retirer = 0;
    QString inserer;
    bool operator==(const TEditionTexte &) const = default;
};

struct TBasculeBalise {
    std::vector<TEditionTexte> editions;   // applied in order, each on the result of the previous
    int debutSelection = 0;
    int longueurSelection = 0;
};

// The button of `style` has just gone down (enfonce) or up, with the selection [debut, debut +
// longueur) of texte. Out-of-range selections are brought into the text.
TBasculeBalise BasculerBalise(const QString &texte, int debut, int longueur, int style, bool enfonce);

// Applies the edits to a string.
void AppliquerEditions(QString &texte, const std::vector<TEditionTexte> &editions);

} // namespace plako
