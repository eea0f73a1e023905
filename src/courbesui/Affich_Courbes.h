#pragma once
// The window "Affichage des courbes des données GPS": the picture of a station's time series, the
// calibration of its three graphs with reference lines ("Echelles"), kept in the station's ".etl"
// file, the date and displacement under the pointer and the velocity along a line drawn with the
// mouse over a graph.
#include "etalonnageCourbes.h"

#include <QWidget>

class QAction;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QMouseEvent;
class QPushButton;
class QRadioButton;

namespace plako {

class ImageView;

class TAfCourbes : public QWidget {
    Q_OBJECT
public:
    explicit TAfCourbes(const Separateurs &seps, QWidget *parent = nullptr);

    // Loads the station's picture and the calibration `base` + ".etl". False, with the reason and
    // where the picture belongs in `erreur`, when the picture cannot be read; nothing changes then.
    bool ChargerStation(const QString &image, const QString &base, QString &erreur);

    const Etalonnage &EtalonnageCourant() const { return m_etalonnage; }
    bool Etalonne() const { return m_etalonne; }
    bool ModeEtalonnage() const { return m_modeEtalonnage; }
    QString NomBaseStation() const { return m_nomBase; }

    ImageView *Courbes() const { return m_courbes; }
    QFrame *Instructetal() const { return m_instructetal; }
    QFrame *Panaffich() const { return m_panaffich; }
    QLabel *Etidate() const { return m_etidate; }
    QLabel *EtiY() const { return m_etiY; }
    QLabel *Etipente() const { return m_etipente; }
    QRadioButton *Repere(int axe) const { return m_reperes[std::size_t(axe)]; }
    QDoubleSpinBox *Valeur1(int axe) const { return m_valeur1[std::size_t(axe)]; }
    QDoubleSpinBox *Valeur2(int axe) const { return m_valeur2[std::size_t(axe)]; }
    QPushButton *BoutonOK() const { return m_ok; }
    QPushButton *BoutonAbandon() const { return m_abandon; }
    QLabel *ConseilEtalonnage() const { return m_conseil; }
    QAction *ActionFermer() const { return m_fermer; }
    QAction *ActionDefinir() const { return m_definir; }
    QAction *ActionEffacer() const { return m_effacer; }
    QAction *ActionEnregistrer() const { return m_enregistrer; }

public slots:
    void Definir1Click();
    void Effacer1Click();
    // False when the file could not be written (a message says so).
    bool Enregistrer1Click();
    void RadioButtonClick(int axe);
    void BitBtn2Click();

private:
    void courbesMouseDown(QMouseEvent *e);
    void courbesMouseMove(QMouseEvent *e);
    void courbesMouseUp(QMouseEvent *e);
    QPoint PointImage(QMouseEvent *e) const;
    void EffacerCouche();
    void LigneCouche(QPoint a, QPoint b, QRgb couleur);
    // A reference line of the axis being calibrated at a position.
    void LigneRepere(int position, QRgb couleur);
    void MontrerLectures(bool montrees);

    Separateurs m_seps;
    Etalonnage m_etalonnage;
    ReperesEtalonnage m_positions;
    bool m_etalonne = false;
    bool m_modeEtalonnage = false;
    int m_axeEtalonne = AxeTemps;
    QPoint m_depart;   // start of the measuring line, (0, 0) when none
    QString m_nomBase;
    int m_couche = -1;

    ImageView *m_courbes = nullptr;
    QFrame *m_instructetal = nullptr;
    QFrame *m_panaffich = nullptr;
    QLabel *m_etidate = nullptr;
    QLabel *m_etiY = nullptr;
    QLabel *m_etipente = nullptr;
    std::array<QRadioButton *, 4> m_reperes{};
    std::array<QDoubleSpinBox *, 4> m_valeur1{}, m_valeur2{};
    QPushButton *m_ok = nullptr;
    QPushButton *m_abandon = nullptr;
    QLabel *m_conseil = nullptr;   // the hint after a click that placed no reference line
    QAction *m_fermer = nullptr;
    QAction *m_definir = nullptr;
    QAction *m_effacer = nullptr;
    QAction *m_enregistrer = nullptr;
};

} // namespace plako
