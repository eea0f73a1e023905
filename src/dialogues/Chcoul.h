#pragma once
// "Choix des couleurs": the colours of a section (earthquakes, volcanoes, topographic profile,
// zero level), each on a small panel that opens the colour dialog when clicked, and the
// transparency of its background. Shown modally; the caller reads the values back after OK only.
#include "couleur.h"

#include <QDialog>
#include <QPushButton>

class QSpinBox;

namespace plako {

// A 25 x 25 panel showing a colour; a click opens the colour dialog preset to it and takes the
// colour chosen there.
class TPanneauCouleur : public QPushButton {
    Q_OBJECT
public:
    explicit TPanneauCouleur(QWidget *parent = nullptr);
    TColor32 Couleur() const { return m_couleur; }
    void DefinirCouleur(TColor32 couleur);   // shown opaque, kept opaque

private:
    TColor32 m_couleur = 0xFF000000;
};

class TChoixCouleurs : public QDialog {
    Q_OBJECT
public:
    explicit TChoixCouleurs(QWidget *parent = nullptr);

    TPanneauCouleur *CouleurS() const { return m_seismes; }   // "Couleur des séismes"
    TPanneauCouleur *CouleurV() const { return m_volcans; }   // "Couleur des volcans"
    TPanneauCouleur *CouleurPr() const { return m_profil; }   // "Couleur du profil topographique"
    TPanneauCouleur *CoulNiv0() const { return m_niveau0; }   // "Couleur du niveau zéro"
    QSpinBox *Transpar() const { return m_transpar; }         // 0..255, 255 at start

private:
    TPanneauCouleur *m_seismes;
    TPanneauCouleur *m_volcans;
    TPanneauCouleur *m_profil;
    TPanneauCouleur *m_niveau0;
    QSpinBox *m_transpar;
};

} // namespace plako
