#include "moduleCoupes.h"

#include "DNom.h"
#include "Fcoupe.h"
#include "arrondi.h"
#include "contexteCarte.h"
#include "couchesCarte.h"
#include "imageView.h"
#include "messages.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>

namespace plako {

namespace {

bool Coche(const ContexteCarte &contexte, const char *nom)
{
    const auto *action = contexte.fenetre->findChild<QAction *>(QLatin1String(nom));
    return action && action->isChecked();
}

} // namespace

ModuleCoupes::ModuleCoupes(ContexteCarte &contexte)
    : QObject(&contexte)
    , m_contexte(contexte)
    , m_demiLargeur(contexte.reglages.demiLargeurCoupe)
{
    setObjectName(QStringLiteral("ModuleCoupes"));
    connect(&contexte.modele, &ModeleCarte::coupeTracee, this, &ModuleCoupes::RelacheCoupe);
    connect(&contexte.modele, &ModeleCarte::coupeRedemandee, this, [this] {
        if (m_ligne)
            ConstruireCoupe(m_nomCoupe);
    });
    // The band is drawn as the map is shown: a new press or a new shift takes it away.
    connect(&contexte, &ContexteCarte::sourisAppuyee, this, &ModuleCoupes::EffacerBande);
    connect(&contexte, &ContexteCarte::decalageChange, this, &ModuleCoupes::EffacerBande);
    connect(&contexte, &ContexteCarte::fondChange, this, [this] { m_zoneBande = QRect(); });

    // Another earthquake catalogue: the sections built with the earthquakes show its own.
    connect(&contexte.modele, &ModeleCarte::seismesChanges, this, [this] {
        if (!m_fenetre)
            return;
        for (const auto &document : m_fenetre->Etat().DocumentsCoupe)
            ReprojeterSeismes(*document, m_contexte.modele.seismes.Seismes);
        m_fenetre->RedessinerCoupes();
    });

    QAction *fenetre = contexte.affichage->addAction(QStringLiteral("Fenêtre Coupes"));
    fenetre->setObjectName(QStringLiteral("Fen1"));
    connect(fenetre, &QAction::triggered, this, &ModuleCoupes::Fen1Click);
}

void ModuleCoupes::Fen1Click()
{
    if (!m_fenetre)
        return;   // no section has been built yet
    m_fenetre->show();
    m_fenetre->raise();
    m_fenetre->activateWindow();
}

ModuleCoupes::~ModuleCoupes() = default;

TCoupe *ModuleCoupes::FenetreCoupe()
{
    if (!m_fenetre) {
        m_fenetre = std::make_unique<TCoupe>(m_contexte.fenetre);
        connect(m_fenetre.get(), &TCoupe::versFeuille, &m_contexte, &ContexteCarte::documentVersFeuille);
    }
    return m_fenetre.get();
}

void ModuleCoupes::EffacerBande()
{
    if (m_zoneBande.isEmpty())
        return;
    BitmapLayer &temporaire = m_contexte.vue->Layer(CoucheTemporaire);
    temporaire.bitmap.RemplirRect(m_zoneBande, BlancTransparent);
    m_contexte.vue->LayerChanged(CoucheTemporaire, m_zoneBande);
    m_zoneBande = QRect();
}

std::optional<std::pair<BoutCoupe, BoutCoupe>> ModuleCoupes::BoutsSurCarte() const
{
    const EtatTraces &t = m_contexte.modele.traces;
    BoutCoupe a{t.BorneLatA, t.BorneLongA, QPoint(t.XAppui, t.YAppui)};
    BoutCoupe b{t.BorneLatB, t.BorneLongB, QPoint(t.XRelache, t.YRelache)};
    // An end released off the map (in the view's margin) is brought back to the map's edge
    // along the line: no part of a section lies beyond the pole or the picture's side.
    const ImageView *vue = m_contexte.vue;
    const GeometrieCarte &g = m_contexte.geometrie;
    const auto image = [vue](QPoint controle) { return (QPointF(controle) - vue->Offset()) / vue->Scale(); };
    const auto surCarte = SegmentSurCarte(image(a.controle), image(b.controle), QSize(g.Largeur(), g.Hauteur()));
    if (!surCarte)
        return std::nullopt;
    const auto bout = [&](BoutCoupe &bout, QPointF pixel) {
        if (pixel == image(bout.controle))
            return;
        const QPoint p(ArrondiInt(pixel.x()), ArrondiInt(pixel.y()));
        const Maille m = g.PixelVersMaille(p.x(), p.y());
        bout = {m.ligne, m.colonne, (vue->Offset() + QPointF(p) * vue->Scale()).toPoint()};
    };
    bout(a, surCarte->first);
    bout(b, surCarte->second);
    return std::pair{a, b};
}

void ModuleCoupes::RelacheCoupe()
{
    const auto bouts = BoutsSurCarte();
    if (!bouts) {
        MessageErreur(m_contexte.fenetre, QStringLiteral("La coupe doit être tracée sur la carte : cette ligne "
                                                         "n'en touche aucune partie."));
        return;
    }
    auto [a, b] = *bouts;
    if (CoupeTropCourte(a, b))
        return;
    const QString nomParDefaut = QStringLiteral("Coupe ") + QString::number(m_numeroCoupe);
    TDemNom dialogue(m_contexte.fenetre);
    dialogue.Nom->setText(nomParDefaut);
    dialogue.LargAng->setValue(ArrondiInt(2 * m_demiLargeur));
    const bool ok = dialogue.exec() == QDialog::Accepted;
    m_demiLargeur = dialogue.LargAng->value() / 2.0;
    m_nomCoupe = dialogue.Nom->text();
    if (!ok)
        return;
    if (m_nomCoupe.trimmed().isEmpty())
        m_nomCoupe = nomParDefaut;

    const bool conserver = Coche(m_contexte, "conserverlestraces");
    if (conserver) {
        // Degrees of the press and release points, the release following the segment as drawn.
        const GeometrieCarte &g = m_contexte.geometrie;
        const QPoint appui = m_contexte.vue->ControlToPicture(QPointF(a.controle));
        const QPoint relache = m_contexte.vue->ControlToPicture(QPointF(b.controle));
        const PointGeo p1 = g.PixelVersGeo(appui.x(), appui.y());
        const PointGeo p2 = g.PixelVersGeo(relache.x(), relache.y());
        TTraceCoupe trace;
        trace.Lat1 = p1.latitude;
        trace.Long1 = p1.longitude;
        trace.Lat2 = p2.latitude;
        trace.Long2 = p1.longitude + double(relache.x() - appui.x()) / g.Largeur() * 360;
        trace.DemiLargeur = m_demiLargeur;
        trace.Nom = m_nomCoupe.left(LongueurNomTrace);
        m_contexte.modele.traces.TracesCoupes.append(trace);
        emit m_contexte.modele.tracesModifiees();
    }
    ++m_numeroCoupe;
    OrdonnerBoutsCoupe(a, b, m_contexte.geometrie.UnitesParDegre());
    m_a = a;
    m_b = b;
    m_ligne = true;
    ConstruireCoupe(m_nomCoupe);
    if (conserver) {
        BitmapLayer &temporaire = m_contexte.vue->Layer(CoucheTemporaire);
        temporaire.bitmap.Effacer(NoirTransparent);
        m_contexte.vue->LayerChanged(CoucheTemporaire);
        m_zoneBande = QRect();
    }
}

void ModuleCoupes::ConstruireCoupe(const QString &nom)
{
    TCoupe *fenetre = FenetreCoupe();
    EtatCoupes &etat = fenetre->Etat();
    TBitmapSIG &document = etat.NouvelleCoupe(nom, m_contexte.reglages.pointsEpais);

    ContexteCarte &c = m_contexte;
    DonneesCoupe donnees;
    donnees.a = m_a;
    donnees.b = m_b;
    donnees.demiLargeur = m_demiLargeur;
    donnees.geometrie = c.geometrie;
    ImageView *vue = c.vue;
    donnees.altitude = [&c, vue](QPoint controle) {
        return AltitudePixel(c.altitudes, c.geometrie, vue->ControlToPicture(QPointF(controle)));
    };
    if (Coche(c, "Seismes1"))
        donnees.seismes = &c.modele.seismes.Seismes;
    donnees.magnitudeMini = c.reglages.magnitudeMini;
    if (Coche(c, "Volcans1"))
        donnees.volcans = &c.modele.volcans.Volcans;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const BandeCoupe bande = plako::ConstruireCoupe(donnees, document);
    QApplication::restoreOverrideCursor();

    // The band on the rubber-band layer, as the map is shown.
    EffacerBande();
    Bitmap32 &temporaire = vue->Layer(CoucheTemporaire).bitmap;
    const GeometrieCarte &g = c.geometrie;
    if (temporaire.Largeur() != g.Largeur() || temporaire.Hauteur() != g.Hauteur())
        temporaire.Redimensionner(g.Largeur(), g.Hauteur());
    m_zoneBande = DessinerBandeCoupe(temporaire, g, bande, c.reglages.couleurCoupe).adjusted(-1, -1, 1, 1)
        & temporaire.Rect();
    vue->LayerChanged(CoucheTemporaire, m_zoneBande);

    fenetre->AjouterCoupe(document.Titre, document.Rang);
}

} // namespace plako
