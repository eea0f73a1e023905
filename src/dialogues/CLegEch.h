#pragma once
// "Positionner le texte": shown without blocking while the user drags a new text into place. It
// chooses whether the text's background is transparent and says how the placement ended: OK,
// Cancel, or closed without a button (which counts as a cancellation).
#include <QDialog>

class QButtonGroup;
class QLabel;

namespace plako {

class TContLegEch : public QDialog {
    Q_OBJECT
public:
    enum Fermeture { FermeOK, FermeAnnuler, FermeSansBouton };
    Q_ENUM(Fermeture)

    explicit TContLegEch(QWidget *parent = nullptr);

    // "Transparent ": "Oui" (at start) or "Non".
    bool Transparent() const;
    bool InstructionsVisibles() const;
    // The clickable label: shows or hides the instructions.
    QLabel *Voir() const { return m_voir; }
    void VoirInstructionsClick();

signals:
    // A click on a choice of "Transparent ".
    void TransparenceClick(bool transparent);
    // The dialog was closed, and how.
    void Ferme(plako::TContLegEch::Fermeture comment);

protected:
    void done(int resultat) override;

private:
    QButtonGroup *m_transparence = nullptr;
    QLabel *m_voir = nullptr;
    QLabel *m_instructions = nullptr;
    Fermeture m_bouton = FermeSansBouton;
};

} // namespace plako
