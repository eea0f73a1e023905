#pragma once
// The drawing sheet's own drawing objects, in the order they were made, each with the name shown by
// the erase menu: the kind's word and a running number that never decreases, so a name is never
// given twice even after deletions.
#include "bitmap32.h"
#include "dessins.h"

#include <QString>

#include <memory>
#include <vector>

namespace plako {

// Sheet pages, A4 at 4 pixels per mm.
constexpr int LargeurPaysage = 1188;
constexpr int HauteurPaysage = 840;
// Page x of the sheet objects' origin: objects are stored as (page x - 30, page y), scale 1.
constexpr int OrigineDessinsX = 30;

// "Dessin libre ", "Ligne ", "Rectangle ", "Cercle ", "Texte " for the kinds of drawing object.
QString PrefixeNomDessin(const TDessin &dessin);

class TDessinsFeuille {
public:
    struct Entree {
        QString nom;
        std::unique_ptr<TDessin> dessin;
    };

    int Nombre() const { return int(m_dessins.size()); }
    bool Vide() const { return m_dessins.empty(); }
    const Entree &operator[](int i) const { return m_dessins.at(std::size_t(i)); }
    int NumeroDessin() const { return m_numero; }

    // Appends an object and returns its name (its kind's word and the increased running number).
    const QString &Ajouter(std::unique_ptr<TDessin> dessin);
    // Frees object i; the later objects move down one place. Out of range: nothing.
    void Supprimer(int i);
    // Draws every object into cible with the sheet's origin, in list order.
    void Dessiner(Bitmap32 &cible) const;

private:
    std::vector<Entree> m_dessins;
    int m_numero = 0;
};

// A document's opacity entry ("0 %" .. "100 %", tag t) shows round(alpha / 255 x 10) x 10 of its
// background; choosing entry t makes the background white with alpha round(t x 255 / 100).
int TagOpacite(TColor32 fond);
TColor32 FondOpacite(int tag);

// In the text being placed, every pixel of the background colour (alpha ignored) becomes that
// colour fully transparent.
void RendreFondTransparent(Bitmap32 &bitmap, TColor32 fond);

} // namespace plako
