#pragma once
// The drawing sheet "Feuille de dessin": an A4 page on which copies of the map and documents of the
// section window are arranged and resized as layers with handle frames, and annotated with drawing
// objects (strokes, lines, rectangles, circles, texts). It is created once, hidden by "&Fermer"
// and shown again by whoever hands it a picture or a document.
//
// Layers of the page, bottom to top: the preview of the gesture under way, the sheet's drawing
// objects, for each document its layer and its handle frame, and the text being placed.
#include "dessinsFeuille.h"
#include "dessins.h"
#include "outilsDessin.h"
#include "poignees.h"

#include <QImage>
#include <QMainWindow>
#include <QPoint>

#include <memory>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QMouseEvent;
class QToolButton;

namespace plako {

class ImageView;
class PanneauStylo;
class TBitmapSIG;
class TContLegEch;
class TSaisieTexte;

// The sheet's own tool, beside the drawing tools.
enum OutilFeuille : int {
    OutilDeplacement = 6,
};

class TFeuilleDessin : public QMainWindow {
    Q_OBJECT
public:
    explicit TFeuilleDessin(QWidget *parent = nullptr);
    ~TFeuilleDessin() override;

    // A copy of the map becomes a document on the page, at half its size (smaller if the page
    // needs it), keeping its proportions when resized. An empty picture is ignored.
    void RecevoirImage(const QImage &image);
    // A copy of a section or legend document, shown at largeur x hauteur (at most the page).
    void RecevoirDocument(const TBitmapSIG &DocumentRecu, int Largeur, int Hauteur);
    // After a picture or a document has been handed over: drawing is allowed and the sheet shown.
    void Activer();

    // The page as printed or saved: the white page, the drawing objects and the documents.
    QImage ImageFeuille() const;

    // What the sheet shows and holds.
    ImageView *SupportGlobal() const { return m_vue; }
    QSize TaillePage() const;
    int OutilCourant() const { return m_outil; }
    bool FeuilleInactive() const { return m_inactive; }
    bool PlacementTexte() const { return m_placementTexte; }
    const TDessinsFeuille &DessinsFeuille() const { return m_dessins; }
    int NombreDocuments() const { return int(m_documents.size()); }
    const TBitmapSIG &Document(int i) const;
    QRectF PlaceDocument(int i) const;           // its layer on the page
    QSize TailleCalqueDocument(int i) const;     // the size it is drawn at
    int DocumentSelectionne() const { return m_documentSelectionne; }
    QMenu *MenuEffacer() const { return m_menuEffacer; }
    QMenu *MenuDocument() const { return m_menuDocument; }
    TContLegEch *ContLegEch() const { return m_contLegEch; }   // null before the first text

    // Tool change, as by the tool buttons.
    void ChangerOutil(int outil);
    // Redraws every document and object.
    void RedessinerFeuille();
    // Deletes drawing object i and its erase entry; the later entries follow.
    void SupprimerDessin(int i);

private:
    struct DocumentFeuille {
        std::unique_ptr<TBitmapSIG> document;
        TPoigneeDocument poignee;
    };
    // A document being moved or resized with its frame.
    struct Glissement {
        int index = -1;
        PrisePoignee prise = PrisePoignee::Aucune;
        QPoint depart;
        QRectF rectDepart;
    };
    struct Redimension {
        int index = -1;
        QSize taille;
    };

    void ConstruireMenus();
    void ConstruireBarres();

    void DocumentMouseDown(QMouseEvent *event);
    void DocumentMouseMove(QMouseEvent *event);
    void DocumentMouseUp(QMouseEvent *event);
    bool DansPage(QPoint p) const;
    void ViderApercu();
    void CreerDessin(std::unique_ptr<TDessin> dessin);
    void AnnulerClick();
    void EffacerClick(QAction *entree);

    void PreparerTexte(QPoint p);
    void PlacerTexte(QPoint p);
    void AppliquerTransparence();
    void FermerPlacement(int comment);
    void OterCalqueTexte();
    void RemettreCalqueTexte();

    void AjouterDocument(std::unique_ptr<TBitmapSIG> document, QSize taille, bool cotes);
    void RendreDocument(int i);
    void TracerPoignee(int i);
    void MontrerPoignees(bool montrer);
    int DocumentSous(QPoint p) const;
    void GlisserDocument(QPoint p);
    void AppliquerRedimension();
    void MenuDocumentPopup(int index, const QPoint &ecran);
    void MarquerCadreClick(bool coche);
    void OpaciteClick(int tag);
    void SupprimerDocumentClick();
    void DispositionClick(QAction *entree);

    static int CalqueDocument(int i) { return 2 + 2 * i; }
    static int CalquePoignee(int i) { return 3 + 2 * i; }

    ImageView *m_vue = nullptr;
    int m_outil = OutilDeplacement;
    int m_outilGeste = -1;   // tool of the gesture under way, -1 when none
    int m_styleTrait = 0;
    int m_remplissage = 0;
    int m_fleche = 0;
    bool m_inactive = true;
    bool m_placementTexte = false;
    TDessinsFeuille m_dessins;
    std::vector<DocumentFeuille> m_documents;
    int m_documentSelectionne = -1;
    TPolygone32 m_traceEnCours;
    QPoint m_appui;
    QPoint m_dernier;
    std::optional<Glissement> m_glissement;
    std::optional<Redimension> m_redimension;

    int m_calqueTexte = -1;
    Bitmap32 m_texteOpaque;
    Bitmap32 m_texteTransparent;
    QRectF m_placeTexte;
    TSaisieTexte *m_saisie = nullptr;
    TContLegEch *m_contLegEch = nullptr;

    QAction *m_portrait = nullptr;
    QAction *m_paysage = nullptr;
    QMenu *m_menuEffacer = nullptr;
    QAction *m_annuler = nullptr;
    QActionGroup *m_outils = nullptr;
    PanneauStylo *m_stylo = nullptr;
    QAction *m_choixStyle = nullptr;
    QAction *m_choixRemplis = nullptr;
    QAction *m_choixForme = nullptr;
    QAction *m_choixFleche = nullptr;
    QAction *m_choixFonte = nullptr;
    QAction *m_cercle = nullptr;
    QMenu *m_menuDocument = nullptr;
    QAction *m_marquerCadre = nullptr;
    QActionGroup *m_opacite = nullptr;
};

} // namespace plako
