#pragma once
// The window "Télécharger des séismes": the service (chosen in a short list or typed), the period
// (UTC days, the last 30 by default), the minimum magnitude, optionally the zone delimited on the
// map, whether the earthquakes replace the catalogue shown or are added to it, and the name of the
// ".fse" file written in the data folder. While the download runs, a progress bar, the number of
// earthquakes received and "Annuler"; after it, what happened, in a sentence.
//
// What is received is read, written in the data folder (the ".fse" and the service's answers), then
// handed to the caller's `appliquer`, which puts it in the catalogue shown. A failure, a
// cancellation or an empty answer hands nothing: the catalogue shown stays as it was.
#include "reponsesFDSN.h"
#include "telechargementFDSN.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTemporaryDir;

namespace plako {

class TTelechargementSeismes : public QDialog {
    Q_OBJECT
public:
    // `dossierDonnees`: where the files are written.
    TTelechargementSeismes(const QString &dossierDonnees, QWidget *parent = nullptr);
    ~TTelechargementSeismes() override;

    // Puts the events in the catalogue shown (added when `ajouter`); returns how many of them it
    // held already.
    std::function<qint64(SeismesTelecharges &&seismes, bool ajouter)> appliquer;

    // The zone delimited on the map, offered as a choice; none: the choice is not offered.
    void DefinirZone(const std::optional<ZoneFDSN> &zone);
    // The download, for its settings.
    TelechargementFDSN &Telechargement() { return m_telechargement; }
    // The name of the ".fse" file for a period and a magnitude: "seismes-20240101-20240131-M4.5.fse".
    static QString NomParDefaut(const QDate &debut, const QDate &fin, double magnitude);

public slots:
    void TelechargerClick();
    void AnnulerClick();
    void GarderClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void Construire();
    void ServiceChoisi(int index);
    void AdresseModifiee(const QString &texte);
    void CriteresModifies();
    void Progression(qint64 seismes, int faites, int prevues);
    void Termine();
    void Recevoir();
    void Saisie(bool active);
    void Dire(const QString &texte, bool erreur = false);

    QString m_dossierDonnees;
    TelechargementFDSN m_telechargement;
    std::unique_ptr<QTemporaryDir> m_reponses;
    std::optional<ZoneFDSN> m_zone;
    bool m_ajouter = false;        // of the download under way
    QString m_nomFse;              // of the download under way
    bool m_nomSaisi = false;       // the user typed the file name: it no longer follows the criteria

    QComboBox *m_service = nullptr;
    QLineEdit *m_adresse = nullptr;
    QDateEdit *m_debut = nullptr;
    QDateEdit *m_fin = nullptr;
    QDoubleSpinBox *m_magnitude = nullptr;
    QCheckBox *m_zoneCase = nullptr;
    QRadioButton *m_remplacer = nullptr;
    QRadioButton *m_ajout = nullptr;
    QLineEdit *m_nom = nullptr;
    QProgressBar *m_barre = nullptr;
    QLabel *m_recus = nullptr;
    QLabel *m_etat = nullptr;
    QPushButton *m_telecharger = nullptr;
    QPushButton *m_annuler = nullptr;
    QPushButton *m_garder = nullptr;
    QPushButton *m_fermer = nullptr;
};

} // namespace plako
