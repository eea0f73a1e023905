#pragma once
// The print dialog "Choix de l'impression": the printer (the system's printers, and always a PDF
// file), the orientation, colour or grey levels, the margins, a grid of rows x columns of copies
// with their spacing, and the number of pages. Each showing lays the copies out; "Vérifier" lies
// over OK until the layout holds. OK prints the picture the caller handed.
#include "miseEnPage.h"

#include <QDialog>
#include <QImage>

#include <memory>

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;

namespace plako {

// Shows the print dialog for `image`, whose height / width is `proportion`, and prints it on OK.
// The choices made are kept for the next print, from any window. True when something was printed.
bool ImprimerImage(QWidget *parent, const QImage &image, double proportion);

class Tgestimp : public QDialog {
    Q_OBJECT
public:
    // Starts with the choices of the last print of the run.
    explicit Tgestimp(QWidget *parent = nullptr);
    ~Tgestimp() override;

    // The picture to print (the dialog keeps its own copy) and its height / width.
    void DefinirImage(const QImage &image, double proportion);
    const QImage &ImageAImprimer() const { return m_image; }
    const MiseEnPage &Mise() const { return m_mise; }
    // Name of the entry of the printer list that prints to a PDF file.
    static QString EntreePDF();

public slots:
    void verifierClick();
    void RAZClick();
    void centrevertClick();
    void CentreHrzClick();
    void OKClick();
    void ApercuClick();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int resultat) override;

private:
    void Construire();
    void Calculer();
    void MargesChangees();
    void GrilleChangee();
    void AppliquerOrientation();   // the paper and the preview follow the orientation chosen
    void OrientationChangee();
    void ImprimanteChangee();
    void MontrerMarges();
    void MontrerVerifier(bool visible);
    // The printer of the choices made, set up for the page; null when the PDF file is not named.
    std::unique_ptr<QPrinter> PreparerImprimante(bool pourApercu);

    MiseEnPage m_mise;
    QImage m_image;
    bool m_calculEnCours = false;

    QComboBox *m_imprimante = nullptr;
    QLineEdit *m_fichierPDF = nullptr;
    QToolButton *m_choisirPDF = nullptr;
    QButtonGroup *m_orientation = nullptr;
    QButtonGroup *m_couleur = nullptr;
    QSpinBox *m_margehaut = nullptr;
    QSpinBox *m_margebas = nullptr;
    QSpinBox *m_margegauche = nullptr;
    QSpinBox *m_margedroite = nullptr;
    QSpinBox *m_nblig = nullptr;
    QSpinBox *m_nbcol = nullptr;
    QSpinBox *m_espaces = nullptr;
    QSpinBox *m_nombrecopies = nullptr;
    QLabel *m_taillim = nullptr;
    QLabel *m_avertis = nullptr;
    QFrame *m_apercu = nullptr;
    QLabel *m_cadre = nullptr;
    QStackedWidget *m_boutonOK = nullptr;   // OK, and "Vérifier" over it
    QPushButton *m_ok = nullptr;
    QPushButton *m_verifier = nullptr;
};

} // namespace plako
