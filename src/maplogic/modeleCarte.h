#pragma once
// What the map's features share: the catalogues, the landmark sets, the kept traces with the
// state of the mouse work (mode, zone, section line, route), and whether the GPS points are
// shown, and the plate model. Features read and change it in place and tell the others through its signals.
#include "catalogues.h"
#include "etatTraces.h"
#include "modelePlaques.h"
#include "reperes.h"

#include <QImage>
#include <QObject>

namespace plako {

class ModeleCarte : public QObject {
    Q_OBJECT
public:
    explicit ModeleCarte(QObject *parent = nullptr) : QObject(parent) {}

    CatalogueGPS stations;
    CatalogueSeismes seismes;
    CatalogueVolcans volcans;
    EnsemblesReperes reperes;
    EtatTraces traces;
    bool pointsGPSAffiches = false;
    // Whether the population layer is shown, and the sum of the counts of its last drawing.
    bool populationAffichee = false;
    double populationTotale = 0.0;
    ModelePlaques plaques;
    bool plaquesChargees = false;

signals:
    // The landmark sets or the kept arcs changed: the trace layer is redrawn.
    void tracesModifiees();
    // One more arc on the trace layer (a kept great circle, a leg of a route).
    void arcTrace(const plako::TArcGrandCercle &arc);
    // The kept traces were erased: all of them (the route under way ends), or the last arc.
    void tracesEffacees(bool toutes);
    // "OK" after a zone was delimited: the zone's stations go to the station table.
    void zoneValidee();
    // A kept route starts a new landmark set, and adds its points one by one.
    void trajetCommence();
    void pointTrajetAjoute(int numero, double latitude, double longitude);
    // The landmark table became the map's sets (the route under way has ended); `relies` when
    // its points are joined, which shows the route's distance panel.
    void reperesValides(bool relies);
    // A section line was released in section mode: the ends of the line are in `traces`
    // (BorneLatA..BorneLongB in grid units, XAppui..YRelache in view pixels).
    void coupeTracee();
    // "OK" in section mode: the last section line is built again.
    void coupeRedemandee();
    // Another window took the zone over (the station table opened on it): "OK" is not offered.
    void zoneConsommee();
    // A copy of the map for the drawing sheet.
    void imageVersFeuille(const QImage &image);
    // The population layer was hidden: the people at risk are no longer shown on the map.
    void populationMasquee();
    // The earthquake catalogue shown changed (replaced, or grown by a download): the earthquake
    // layer, the open sections and whatever shows the catalogue follow.
    void seismesChanges();
};

} // namespace plako
