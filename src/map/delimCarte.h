#pragma once
// The map window: the world map with its layers, zoom and longitude shift, and the position
// readouts. Its state lives in small parts (settings, grid, geometry, colours); the window wires
// events to them.
#include "altitudes.h"
#include "geometrieCarte.h"
#include "lecturePosition.h"
#include "parametres.h"
#include "reglagesCarte.h"

#include <QMainWindow>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QScrollBar;

namespace plako {

class ImageView;

class TCarte : public QMainWindow {
    Q_OBJECT
public:
    explicit TCarte(QWidget *parent = nullptr);

    // Start-up of the window in the working folder: settings, grid, background, layers and
    // placement. False when the background picture is missing: the message has been shown and
    // the window closed.
    bool FormCreate();

    // Refits the view to the picture: fitted scale, zoom bar range, zoom at its minimum.
    void AjusterEchelle(bool appliquer);
    // Refits the layers to the picture after a change of background and redraws those shown.
    void RedessinerCouches();

    const ParametresDemarrage &Parametres() const { return m_parametres; }
    const Separateurs &SeparateursDecimaux() const { return m_separateurs; }
    const GrilleAltitudes &Altitudes() const { return m_altitudes; }
    const GeometrieCarte &Geometrie() const { return m_geometrie; }
    const ReglagesCarte &Reglages() const { return m_reglages; }
    const LecturePosition &Curseur() const { return m_curseur; }
    const QString &RepertoireDonnees() const { return m_repertoireDonnees; }
    double EchelleAjustee() const { return m_plageZoom.echelleAjustee; }
    double EchelleMax() const { return m_plageZoom.echelleMax; }
    bool FondNBAffiche() const { return m_fondNBAffiche; }
    bool CartePreciseAffichee() const { return m_cartePreciseAffichee; }

    ImageView *Document() const { return m_document; }
    QScrollBar *Zoom() const { return m_zoom; }
    QScrollBar *Decalage() const { return m_decalage; }
    QLabel *LabelLatitude() const { return m_latitude; }
    QLabel *LabelLongitude() const { return m_longitude; }
    QLabel *LabelAltitude() const { return m_labalt; }
    QFrame *Apropos() const { return m_apropos; }

    // Loads a picture file as the new background (the command without its dialog).
    bool ChargerFond(const QString &fichier);

public slots:
    void Chargerunecartedefond1Click();
    void QuitterClick();
    void Aproposde1Click();
    void Button3Click();

private slots:
    void ZoomChange(int position);
    void decalageChange(int position);
    void DocumentMouseMove(QMouseEvent *event);

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    void CreerMenus();
    QWidget *CreerPanel1();
    QFrame *CreerApropos(QWidget *parent);
    void CreerCouches();
    void PlacerFenetre();

    ParametresDemarrage m_parametres;
    Separateurs m_separateurs;
    GrilleAltitudes m_altitudes;
    GeometrieCarte m_geometrie;
    ReglagesCarte m_reglages;
    LecturePosition m_curseur;
    PlageZoom m_plageZoom;
    QString m_repertoireDonnees;
    bool m_fondNBAffiche = false;
    bool m_cartePreciseAffichee = false;
    bool m_couchesCreees = false;

    ImageView *m_document = nullptr;
    QWidget *m_panIcones = nullptr;
    QScrollBar *m_zoom = nullptr;
    QScrollBar *m_decalage = nullptr;
    QLabel *m_labdistance = nullptr;
    QLabel *m_latitude = nullptr;
    QLabel *m_longitude = nullptr;
    QLabel *m_labalt = nullptr;
    QFrame *m_apropos = nullptr;
};

} // namespace plako
