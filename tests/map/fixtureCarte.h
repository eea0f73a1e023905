#pragma once
// A small data folder for the map window (a 360 x 180 background whose colour encodes the
// column, a grid with two known cells, config.pks naming them), with the answerers of the
// window's modal boxes and dialogs.
#include "contexteCarte.h"
#include "delimCarte.h"
#include "repondeurs.h"

#include <QObject>
#include <QImage>
#include <array>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class QAction;
class QMessageBox;
class QWidget;

QImage FondDeTest(int largeur, int hauteur);

// The control point of the map view over a geographic position (a quarter of a picture pixel in,
// so that rounding back lands on the same pixel).
QPoint ControleDe(const plako::TCarte &carte, double latitude, double longitude);
// The mouse comes to a position, as a user's does before pressing there.
void Survoler(plako::TCarte &carte, double latitude, double longitude);
QWidget *VueDe(const plako::TCarte &carte);
// The colour the map shows at a picture pixel (shift included), read from the view's screen.
QRgb PixelMontre(const plako::TCarte &carte, int px, int py);

// A widget or action of the map window or of its features, by its name.
template<class T> T *Objet(const plako::TCarte &carte, const char *nom)
{
    return carte.findChild<T *>(QLatin1String(nom));
}
// The four commands that work on the delimited zone (copies and prints of the selection).
std::array<QAction *, 4> CommandesSelection(const plako::TCarte &carte);

class DossierCarte {
public:
    DossierCarte();   // creates the folder, its files, and makes it the working folder
    QString Chemin(const QString &nom) const;
    // A map window started in the folder, shown at 800 x 600.
    std::unique_ptr<plako::TCarte> Demarrer() const;

private:
    QTemporaryDir m_dossier;
};

// A test whose every function starts with the map window started afresh in a new data folder.
class TestCarteDemarree : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<DossierCarte> m_dossier;
    std::unique_ptr<plako::TCarte> m_carte;

private slots:
    void init();
    void cleanup();
};
