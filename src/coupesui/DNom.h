#pragma once
// The dialog "Nom de la coupe ?": the name of a new section and the angular width of its band.
#include <QDialog>

class QLineEdit;
class QSpinBox;

namespace plako {

class TDemNom : public QDialog {
    Q_OBJECT
public:
    explicit TDemNom(QWidget *parent = nullptr);

    QSpinBox *LargAng;   // whole degrees, 1 to 12
    QLineEdit *Nom;
};

} // namespace plako
