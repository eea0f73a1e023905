#pragma once
// The section window's state without its widgets: the list of documents (four legend pages, then
// the sections), the frames showing them side by side or two sections superposed, the defaults
// given to new sections, and the list of drawn items that can be undone or erased one by one.
#include "document.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace plako {

// A drawn item of the section window: a drawing object or a crust colouring of a document. Entries
// follow the deletions so that each one keeps pointing at its own item.
struct TAnnulation {
    int Document = 0;         // position in DocumentsCoupe
    int Objet = 0;            // index among its drawing objects, or among its colourings
    bool EstColoration = false;
    QString Legende;          // caption of its "le tracé..." item
};

constexpr int NombreLegendes = 4;

class EtatCoupes {
public:
    EtatCoupes();

    std::vector<std::unique_ptr<TBitmapSIG>> DocumentsCoupe;
    std::array<int, 4> Cadres{0, 1, 2, 3};   // document shown by each frame
    int NbCadres = 1;                        // frames side by side: 1, 2 or 4
    bool Superposer = false;                 // two sections superposed
    int MargeGauche = 30, MargeDroite = 30, MargeHaut = 10, MargeBas = 5;
    int Exageration = 5;
    TColor32 CouleurSeismes = 0xFFFF00FF;
    TColor32 CouleurVolcans = 0xFFFF0000;
    TColor32 CouleurProfil = 0xFF007F00;
    TColor32 CouleurNiveauZero = 0xFF0000FF;
    TColor32 CouleurVoile = 0xA0FFFFFF;      // background of the lower section when superposed
    bool ReliefAuDessus = true;              // relief band above the depths, for every section shown
    bool Habillage = true;                   // every section shows its title, scales and legend
    int CompteurTraces = 0;
    std::vector<TAnnulation> Annulations;
    bool SansCoupe = true;

    int NombreSections() const { return int(DocumentsCoupe.size()) - NombreLegendes; }
    bool EstSection(int document) const;
    bool Superposition() const { return Superposer && NombreSections() >= 2; }

    // Appends a section document with the window's defaults; returns it.
    TBitmapSIG &NouvelleCoupe(const QString &titre, bool pointsEpais);
    // Shows the new section at position p in frame 0, the others moving one frame on; the first
    // three sections of a run show one, two and four frames.
    void AjouterCoupe(int p);

    // Superposes two sections (the first two shown), or shows nbCadres frames side by side.
    void Disposer(bool superposer, int nbCadres);

    // Whether every section shown keeps room to be drawn (LargeurMinCoupe pixels wide at least)
    // with this exaggeration in a picture of the given size.
    bool ExagerationPossible(int exageration, QSize image) const;

    // Frames of a picture of the given size: where each shown frame lies.
    std::vector<QRect> RectanglesCadres(QSize image) const;
    // Lays out and draws the shown frames into their bitmaps (sized here); returns their places.
    std::vector<QRect> Dessiner(QSize image, std::array<Bitmap32, 4> &bitmaps);
    // The frame under a point of the picture, with the frame's offset in the picture.
    int CadreSous(QPoint point, QSize image, QPoint *decalage) const;

    // A drawn object or colouring appended to a document, named, with its undo entry.
    void AjouterDessin(int document, std::unique_ptr<TDessin> dessin, const QString &nomGenre);
    void AjouterColoration(int document, const TColorationCroute &coloration);
    // Removes the item of undo entry i and the entry; later items of the same list move down.
    void RetirerEntree(int i);

    // Deletes document d: a legend loses its objects, a section goes. Frames showing it show
    // another document (cadreActif: the frame where it was asked). Returns false when no section
    // is left (the window closes).
    bool SupprimerDocument(int d, int cadreActif);
    // Deletes the last section (nothing when the last document is a legend). Returns false when
    // no section is left.
    bool SupprimerDerniereCoupe();

private:
    void OublierDocument(int d);
    // Two distinct sections superposed after a deletion, the last one below, while two remain.
    void RemettreSuperposition();
};

} // namespace plako
