#pragma once
// The section window "Coupe": one, two or four frames side by side, or two sections superposed,
// each frame showing a legend page or a section. Readouts under the mouse, drawing tools whose
// objects are kept in km so that they follow the section's scale, crust colourings, undo, and the
// commands of its menus and of each frame's pop-up menu.
#include "etatCoupes.h"
#include "outilsDessin.h"

#include <QMainWindow>
#include <QPoint>
#include <QVector>

#include <array>

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QMenu;
class QMouseEvent;
class QScrollBar;
class QToolButton;

namespace plako {
class TContLegEch;
class TSaisieTexte;
}

namespace plako {

class ImageView;
class PanneauStylo;

// The section window's own tools, beside the drawing tools.
enum OutilCoupe : int {
    OutilMesure = 5,
    OutilCroute = 6,
};

class TCoupe : public QMainWindow {
    Q_OBJECT
public:
    explicit TCoupe(QWidget *parent = nullptr);

    EtatCoupes &Etat() { return m_etat; }
    // A new section, the last document of the list, at position `position`: its menu items, the
    // frames moved on, the window shown.
    void AjouterCoupe(const QString &titre, int position);
    // Lays out and draws every shown frame.
    void RedessinerCoupes();
    int Outil() const { return m_outil; }

signals:
    // "Copier vers la feuille de dessin": the pressed frame's document, at the frame's size.
    void versFeuille(const plako::TBitmapSIG &document, int largeur, int hauteur);

public:

    ImageView *Profil;
    QLabel *PanXP;
    QLabel *Panpente;
    QScrollBar *ScrolC2;
    QToolButton *Annuler;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreerOutils();
    void CreerMenus();
    void ReconstruireMenusDocuments();
    void ReconstruireMenuTraces();
    void ChoisirOutil(int outil);
    void Disposition();
    // A new exaggeration for every section, unless a section shown could no longer be drawn.
    void ExagerationClick(int tag, QActionGroup *groupe);
    // The picture's size: the view's client area less a border.
    QSize TailleImage() const;
    void ApresAjout();

    void ProfilMouseDown(QMouseEvent *event);
    void ProfilMouseMove(QMouseEvent *event);
    void ProfilMouseUp(QMouseEvent *event);
    QPoint PointImage(QMouseEvent *event) const;
    bool DansImage(QPoint p) const;
    TBitmapSIG &DocumentCadre(int cadre);
    QPointF VersKm(const TBitmapSIG &d, QPoint pointCadre) const;
    void EffacerOutil();
    void CreerObjet(QPoint fin);
    void RepeindreOutil();

    void CommencerTexte(QPoint p);
    void DessinerTextePlace();
    void FinirTexte(bool ok);
    void CouleursClick();
    void ChoixClick();

    void AnnulerClick();
    void EffacerTraceClick(int entree);
    void SupprimerDocumentClick();
    void DerniereCoupeClick();
    // The menus follow a deletion; the window closes when no section is left.
    void ApresSuppression(bool reste);
    void InverserClick();
    void CopierCoupeClick();
    void CopierClick();
    void CopierVersFeuilleClick();
    void EnregistrerClick();
    void ImprimerClick();
    // The picture as shown, frames and layers included, without the blank rows below the sections.
    QImage ImageEntiere();
    // The text dialog, made when first needed; its font is the font of new texts.
    TSaisieTexte *Saisie();

    EtatCoupes m_etat;
    std::array<Bitmap32, 4> m_cadres;
    std::array<int, 4> m_couches{};
    int m_coucheOutil = 0;
    std::vector<QRect> m_rects;
    int m_largeurDecalage = 0;

    int m_outil = OutilMesure;
    int m_cadreActif = 0;
    QPoint m_decalageCadre;
    QPoint m_appui;        // press point in the picture
    bool m_glisse = false;
    QVector<QPoint> m_trace;   // freehand stroke in the picture
    TSaisieTexte *m_saisie = nullptr;
    TContLegEch *m_placement = nullptr;
    bool m_placementTexte = false;
    int m_documentTexte = 0;      // document of the frame where the text is placed
    QPoint m_decalageTexte;       // and that frame's offset
    QPoint m_coinTexte;           // top-left corner of the text in the picture
    Bitmap32 m_imageTexte;

    PanneauStylo *m_stylo = nullptr;
    QAction *m_choixFonte = nullptr;   // "Fonte", offered with the text tool
    QComboBox *m_style = nullptr;
    QComboBox *m_remplissage = nullptr;
    QComboBox *m_forme = nullptr;
    QComboBox *m_fleche = nullptr;
    std::array<QToolButton *, 8> m_boutonsOutils{};

    QMenu *m_afficher = nullptr;
    QMenu *m_cadreDessous = nullptr;
    QMenu *m_menuTraces = nullptr;
    QMenu *m_popup = nullptr;
    QActionGroup *m_groupeAfficher = nullptr;
    QActionGroup *m_groupeDessous = nullptr;
    QAction *m_superposer = nullptr;
    QAction *m_juxtaposer = nullptr;
    std::array<QAction *, 3> m_cadresJuxtaposes{};
    QAction *m_reliefAuDessus = nullptr;
    QAction *m_choix = nullptr;
};

} // namespace plako
