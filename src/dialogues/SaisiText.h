#pragma once
// "Saisie d'un texte": the user types a text of several lines, chooses its alignment and its font,
// and marks parts of it with the style buttons (bold, italic, underline, superscript, subscript),
// which wrap or unwrap the selection with the markup tags. The dialog keeps its text, alignment,
// font and button states from one use to the next; the caller sets the colours before each use.
#include "couleur.h"
#include "texteBalise.h"

#include <QDialog>
#include <QFont>
#include <QStringList>

#include <array>

class QButtonGroup;
class QTextEdit;
class QToolButton;

namespace plako {

class TSaisieTexte : public QDialog {
    Q_OBJECT
public:
    explicit TSaisieTexte(QWidget *parent = nullptr);

    // Before showing: the text colour (the font's colour) and the background of the input area;
    // the input area takes the font of the font dialog.
    void Preparer(TColor32 couleurTexte, TColor32 couleurFond);

    QTextEdit *TexteSaisi() const { return m_texte; }
    // The typed lines (none for an empty text; a final line break adds no line).
    QStringList Lignes() const;
    int Alignement() const;   // 0 left, 1 centred, 2 right
    // The font chosen with "Fonte" (face, size, styles) and its colour: the stored text's font.
    const QFont &Police() const { return m_police; }
    void DefinirPolice(const QFont &police);
    // The font dialog over `parent`, preset to the chosen font; OK makes its font the chosen one.
    void ChoisirPolice(QWidget *parent);
    TFonte FonteChoisie() const { return TFonte::DepuisQFont(m_police, m_couleurTexte); }
    // The input area's font in its colour: the placement preview's font.
    TFonte FonteSaisie() const;

    // The style buttons, by the order of their tags (bold, italic, underline, superscript,
    // subscript).
    QToolButton *BoutonStyle(int style) const { return m_styles[std::size_t(style)]; }

private:
    void StyleClick(int style);
    void AlignementClick(int alignement);

    QTextEdit *m_texte = nullptr;
    QButtonGroup *m_alignement = nullptr;
    std::array<QToolButton *, 5> m_styles{};
    QFont m_police;
    TColor32 m_couleurTexte = 0xFF000000;
};

} // namespace plako
