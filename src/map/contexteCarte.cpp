#include "contexteCarte.h"

#include "arrondi.h"
#include "couchesCarte.h"
#include "imageView.h"

#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalBlocker>

#include <cmath>

namespace plako {

namespace {

QScrollBar *Barre(const QString &nom)
{
    auto *barre = new QScrollBar(Qt::Horizontal);
    barre->setObjectName(nom);
    barre->setMinimumWidth(177);
    return barre;
}

QMenu *Menu(QMenuBar *barre, const QString &titre, const QString &nom)
{
    QMenu *menu = barre->addMenu(titre);
    menu->setObjectName(nom);
    return menu;
}

} // namespace

ContexteCarte::ContexteCarte(QWidget *fenetre_)
    : QObject(fenetre_)
    , fenetre(fenetre_)
    , policeReperes(QStringLiteral("Arial"), 10)
{
    barreModes = new QWidget(fenetre);
    barreModes->setObjectName(QStringLiteral("PanIcones"));
    auto *boutons = new QHBoxLayout(barreModes);
    boutons->setContentsMargins(2, 1, 2, 1);
    boutons->setSpacing(1);
    boutons->addStretch(1);

    vue = new ImageView(fenetre);
    vue->setObjectName(QStringLiteral("Document"));
    vue->setAccessibleName(QStringLiteral("Carte du monde"));
    vue->setAccessibleDescription(
        QStringLiteral("Planisphère avec ses couches ; la position sous le curseur est lue dans le panneau du bas"));
    vue->setMouseTracking(true);

    panneau = new QFrame(fenetre);
    panneau->setObjectName(QStringLiteral("Panel1"));
    panneau->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panneau->setMinimumHeight(92);
    // The panel is laid out for an 8-point sans-serif face; its columns grow with their texts.
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    panneau->setFont(police);
    auto *colonnes = new QHBoxLayout(panneau);
    colonnes->setContentsMargins(8, 4, 8, 4);
    colonnes->setSpacing(10);
    for (int z = 0; z < int(ZonePanneau::Nombre); ++z) {
        QLayout *colonne = z == int(ZonePanneau::Instructions) ? static_cast<QLayout *>(new QGridLayout)
                                                                : new QVBoxLayout;
        colonne->setSpacing(0);
        colonne->setContentsMargins(0, 0, 0, 0);
        colonnes->addLayout(colonne, z == int(ZonePanneau::Notes) ? 1 : 0);
        if (auto *boite = qobject_cast<QBoxLayout *>(colonne))
            boite->addStretch(1);
        m_zones[z] = colonne;
    }
    latitude = Etiquette(ZonePanneau::Lectures, QStringLiteral("Latitude"), QStringLiteral("Latitude : "));
    longitude = Etiquette(ZonePanneau::Lectures, QStringLiteral("Longitude"), QStringLiteral("Longitude : "));
    altitude = Etiquette(ZonePanneau::Lectures, QStringLiteral("labalt"), QStringLiteral("altitude"));
    // Room for the longest readouts, so that the columns stay in place while the mouse moves.
    const int largeur = altitude->fontMetrics().horizontalAdvance(QStringLiteral("Longitude : 179,9 ° O "));
    for (QLabel *l : {latitude, longitude, altitude})
        l->setMinimumWidth(largeur);
    zoom = Barre(QStringLiteral("Zoom"));
    decalage = Barre(QStringLiteral("decalage"));
    decalage->setRange(-180, 180);
    decalage->setSingleStep(5);
    decalage->setPageStep(1);
    decalage->setValue(0);
    for (const auto &[barre, legende] : {std::pair{zoom, QStringLiteral("Zoom")}, std::pair{decalage, QStringLiteral("Décalage")}}) {
        Etiquette(ZonePanneau::Vue, QStringLiteral("Label") + barre->objectName(), legende)
            ->setAlignment(Qt::AlignHCenter);
        barre->setAccessibleName(legende);
        Placer(ZonePanneau::Vue, barre);
    }

    barreMenus = new QMenuBar(fenetre);
    fichier = Menu(barreMenus, QStringLiteral("&Fichier"), QStringLiteral("Fichier"));
    edition = Menu(barreMenus, QStringLiteral("Edition"), QStringLiteral("Edition"));
    affichage = Menu(barreMenus, QStringLiteral("&Affichage"), QStringLiteral("Affichage"));
    mode = Menu(barreMenus, QStringLiteral("&Mode"), QStringLiteral("Mode"));
    imprimer = Menu(barreMenus, QStringLiteral("&Imprimer"), QStringLiteral("Imprimer"));
    aide = Menu(barreMenus, QStringLiteral("&Aide"), QStringLiteral("Aide"));
}

QAction *ContexteCarte::CaseAffichage(const QString &texte, const QString &nom)
{
    QAction *action = affichage->addAction(texte);
    action->setObjectName(nom);
    action->setCheckable(true);
    return action;
}

QMenu *ContexteCarte::AjouterMenu(const QString &titre, const QString &nom)
{
    auto *menu = new QMenu(titre, barreMenus);
    menu->setObjectName(nom);
    barreMenus->insertMenu(mode->menuAction(), menu);
    return menu;
}

void ContexteCarte::Placer(ZonePanneau zone, QWidget *widget, int position)
{
    QLayout *colonne = m_zones[int(zone)];
    if (auto *grille = qobject_cast<QGridLayout *>(colonne)) {
        QSizePolicy politique = widget->sizePolicy();
        politique.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(politique);
        grille->addWidget(widget, 0, 0, Qt::AlignTop | Qt::AlignLeft);
        return;
    }
    auto *boite = static_cast<QBoxLayout *>(colonne);
    const int avantLEspace = boite->count() - 1;   // the stretch stays last
    boite->insertWidget(position < 0 ? avantLEspace : std::min(position, avantLEspace), widget);
}

QLabel *ContexteCarte::Etiquette(ZonePanneau zone, const QString &nom, const QString &texte, int position)
{
    auto *label = new QLabel(texte);
    label->setObjectName(nom);
    Placer(zone, label, position);
    return label;
}

void ContexteCarte::CreerCouches()
{
    if (vue->LayerCount() > 0)
        return;
    for (int i = 0; i < NombreCouches; ++i)
        vue->AddLayer();
    // The rubber band and the legend being placed follow the mouse over the picture shown; the
    // rubber band's bitmap is made with the first rubber band, so that start-up does not clear a
    // picture-sized bitmap nobody looks at yet.
    vue->Layer(CoucheLegende).volatil = true;
    BitmapLayer &temporaire = vue->Layer(CoucheTemporaire);
    temporaire.volatil = true;
    temporaire.location = QRectF(0, 0, geometrie.Largeur(), geometrie.Hauteur());
}

void ContexteCarte::PreparerCouche(int indice)
{
    BitmapLayer &couche = vue->Layer(indice);
    if (couche.bitmap.Largeur() != geometrie.Largeur()) {
        couche.bitmap.Redimensionner(geometrie.Largeur(), geometrie.Hauteur());
        couche.location = QRectF(0, 0, geometrie.Largeur(), geometrie.Hauteur());
    }
}

void ContexteCarte::ZoomChange(int position)
{
    vue->SetScale(EchelleDepuisZoom(position, 100));
    emit echelleChange();
}

void ContexteCarte::AjusterEchelle(bool appliquer)
{
    const int largeur = geometrie.Largeur();
    if (largeur <= 0)
        return;
    plageZoom = CalculerPlageZoom(vue->maximumViewportSize().width(), largeur, 100);
    if (appliquer)
        vue->SetScale(plageZoom.echelleAjustee);
    {
        const QSignalBlocker bloque(zoom);
        zoom->setMaximum(plageZoom.maximum);
        zoom->setMinimum(plageZoom.minimum);
        zoom->setValue(zoom->minimum());
    }
    ZoomChange(zoom->value());
}

void ContexteCarte::MontrerFond(Bitmap32 &&fond)
{
    vue->Bitmap() = std::move(fond);
    geometrie.DefinirTaille(vue->Bitmap().Largeur(), vue->Bitmap().Hauteur());
    vue->BitmapChanged();
    vue->SetRoll(geometrie.RoulementPourDecalage());
    AjusterEchelle(true);
}

void ContexteCarte::RedessinerCouches()
{
    const int w = geometrie.Largeur();
    const int h = geometrie.Hauteur();
    for (CoucheCarte indice : CouchesRedimensionnees) {
        BitmapLayer &couche = vue->Layer(indice);
        if (couche.bitmap.Vide())
            continue;
        couche.bitmap.Redimensionner(w, h);
        couche.location = QRectF(0, 0, w, h);
        vue->LayerChanged(indice);
    }
    BitmapLayer &temporaire = vue->Layer(CoucheTemporaire);
    if (!temporaire.bitmap.Vide())
        temporaire.bitmap.Redimensionner(w, h);
    temporaire.location = QRectF(0, 0, w, h);
    vue->LayerChanged(CoucheTemporaire);
    emit fondChange();
}

void ContexteCarte::DefinirEchelle(double echelle)
{
    {
        const QSignalBlocker bloque(zoom);
        zoom->setValue(ArrondiInt(std::log(echelle) * 100));
    }
    vue->SetScale(echelle);
    emit echelleChange();
}

} // namespace plako
