#pragma once
// Pieces of the program's forms.
#include <QSpinBox>
#include <QString>

class QDialog;
class QHBoxLayout;
class QWidget;

namespace plako {

// A field followed by its unit, as one row of a form (the caption goes before it).
QWidget *AvecUnite(QWidget *champ, const QString &unite);

// The closing row of a dialog: "OK" (the default button) and "Abandon" at the right, accepting
// and rejecting `dialogue`, named `nomOK` and `nomAbandon`.
QHBoxLayout *BoutonsOKAbandon(QDialog *dialogue, const QString &nomOK, const QString &nomAbandon);

// A whole-number field that tells when it refuses what is typed (a decimal point, a letter, a
// number out of its range), instead of dropping the keystroke without a word.
class ChampEntier : public QSpinBox {
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;
    QValidator::State validate(QString &texte, int &position) const override;

signals:
    // The text refused, without the field's prefix and suffix.
    void saisieRefusee(const QString &texte);
};

} // namespace plako
