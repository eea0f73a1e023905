#include "imageView.h"

#include "arrondi.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plako {

namespace {

// x (premultiplied, four bytes) times a / 255 per byte, rounded.
inline quint32 MulOctets(quint32 x, quint32 a)
{
    quint32 t = (x & 0xff00ffu) * a;
    t = ((t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a;
    x = (x + ((x >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
    return x | t;
}

// A straight-alpha source pixel "over" a premultiplied destination.
inline quint32 OverPremultiplie(quint32 d, quint32 s)
{
    const quint32 a = s >> 24;
    if (a == 0)
        return d;
    if (a == 255)
        return s;
    return qPremultiply(s) + MulOctets(d, 255 - a);
}

// Average of 2 x 2 premultiplied pixels, rounded, byte by byte.
inline quint32 Moyenne4(quint32 a, quint32 b, quint32 c, quint32 d)
{
    const quint32 rb = (a & 0xff00ffu) + (b & 0xff00ffu) + (c & 0xff00ffu) + (d & 0xff00ffu)
        + 0x00020002u;
    const quint32 ag = ((a >> 8) & 0xff00ffu) + ((b >> 8) & 0xff00ffu) + ((c >> 8) & 0xff00ffu)
        + ((d >> 8) & 0xff00ffu) + 0x00020002u;
    return ((rb >> 2) & 0xff00ffu) | (((ag >> 2) & 0xff00ffu) << 8);
}

// Premultiplied copy of a row of straight pixels; runs of eight transparent pixels become zeros
// in one go (a rubber band is mostly transparent).
void PremultiplierLigne(quint32 *d, const TColor32 *s, int n)
{
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        quint32 ou = 0;
        for (int i = 0; i < 8; ++i)
            ou |= s[x + i];
        if ((ou & 0xFF000000u) == 0)
            std::memset(d + x, 0, 8 * sizeof(quint32));
        else
            for (int i = 0; i < 8; ++i)
                d[x + i] = qPremultiply(s[x + i]);
    }
    for (; x < n; ++x)
        d[x] = qPremultiply(s[x]);
}

// Picture rectangle covered by the part `zone` of a bitmap of size `taille` stretched onto
// `location`, widened by a pixel for the rounding of nearest sampling.
QRect ZoneSurImage(const QRectF &location, QSize taille, const QRect &zone)
{
    const double fx = location.width() / taille.width();
    const double fy = location.height() / taille.height();
    const double x0 = location.x() + zone.x() * fx;
    const double y0 = location.y() + zone.y() * fy;
    const double x1 = location.x() + (zone.x() + zone.width()) * fx;
    const double y1 = location.y() + (zone.y() + zone.height()) * fy;
    const int l = static_cast<int>(std::floor(x0)) - 1;
    const int t = static_cast<int>(std::floor(y0)) - 1;
    return QRect(QPoint(l, t), QPoint(static_cast<int>(std::ceil(x1)), static_cast<int>(std::ceil(y1))));
}

// a mod w in [0, w), for w > 0.
int Modulo(int a, int w)
{
    return ((a % w) + w) % w;
}

bool Identite(const BitmapLayer &c)
{
    const QRectF &l = c.location;
    return l.x() == std::floor(l.x()) && l.y() == std::floor(l.y())
        && l.width() == c.bitmap.Largeur() && l.height() == c.bitmap.Hauteur();
}

// A picture and its reductions by 2, 4, 8...; level 0 is filled by its owner, the others follow
// it lazily where they are asked for. Dirty parts are kept in level-0 pixels.
class Pyramide {
public:
    void Reinitialiser(QSize taille, QImage::Format format, quint32 fond)
    {
        niveaux.assign(1, QImage());
        sales.assign(1, QRegion());
        if (taille.isEmpty())
            return;
        niveaux[0] = QImage(taille, format);
        niveaux[0].fill(fond);
    }
    QImage &Base() { return niveaux[0]; }
    QSize Taille() const { return niveaux.empty() ? QSize() : niveaux[0].size(); }
    QImage::Format Format() const { return niveaux.empty() ? QImage::Format_Invalid : niveaux[0].format(); }

    void Salir(const QRect &zone)
    {
        for (std::size_t k = 1; k < niveaux.size(); ++k)
            sales[k] += zone;
    }

    // Deepest useful level for a scale: the one drawn at a scale in (0.5, 1].
    int NiveauPour(double echelle) const
    {
        int k = 0;
        QSize t = Taille();
        while (echelle * (2 << k) <= 1.0 + 1e-9 && t.width() > 1 && t.height() > 1) {
            ++k;
            t = QSize((t.width() + 1) / 2, (t.height() + 1) / 2);
        }
        return k;
    }

    // Level k brought up to date over `zone` (level-0 pixels).
    const QImage &Niveau(int k, const QRect &zone)
    {
        if (k == 0)
            return niveaux[0];
        if (static_cast<int>(niveaux.size()) <= k) {
            Niveau(k - 1, QRect());   // make sure the level below exists
            const QImage &dessous = niveaux[k - 1];
            niveaux.emplace_back((dessous.width() + 1) / 2, (dessous.height() + 1) / 2, dessous.format());
            sales.emplace_back(QRect(QPoint(0, 0), Taille()));
        }
        const QRegion aFaire = zone.isEmpty() ? QRegion() : sales[k] & zone;
        for (const QRect &r : aFaire) {
            const int pas = 1 << k;
            // Rectangle of level k covering r, and the matching part of level k - 1.
            const QRect rk(QPoint(r.left() / pas, r.top() / pas), QPoint(r.right() / pas, r.bottom() / pas));
            const QRect rEnDessous(rk.topLeft() * pas, QSize(rk.width() * pas, rk.height() * pas));
            const QImage &src = Niveau(k - 1, rEnDessous);
            Reduire(src, niveaux[k], rk);
            sales[k] -= rEnDessous;
        }
        return niveaux[k];
    }

private:
    static void Reduire(const QImage &src, QImage &dst, const QRect &zone)
    {
        const QRect r = zone & dst.rect();
        const int xmax = src.width() - 1;
        const int ymax = src.height() - 1;
        // Columns whose two source pixels both exist, then the last one if the width is odd.
        const int xPlein = std::min(r.right(), (xmax - 1) / 2);
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto *l0 = reinterpret_cast<const quint32 *>(src.constScanLine(std::min(2 * y, ymax)));
            const auto *l1 = reinterpret_cast<const quint32 *>(src.constScanLine(std::min(2 * y + 1, ymax)));
            auto *d = reinterpret_cast<quint32 *>(dst.scanLine(y));
            int x = r.left();
            for (; x <= xPlein; ++x)
                d[x] = Moyenne4(l0[2 * x], l0[2 * x + 1], l1[2 * x], l1[2 * x + 1]);
            for (; x <= r.right(); ++x) {
                const int a = std::min(2 * x, xmax);
                const int b = std::min(2 * x + 1, xmax);
                d[x] = Moyenne4(l0[a], l0[b], l1[a], l1[b]);
            }
        }
    }

    std::vector<QImage> niveaux;
    std::vector<QRegion> sales;
};

// What the caches last saw of a layer.
struct EtatCouche {
    QRectF location;
    QSize taille;
    bool affichee = false;   // visible, with a bitmap and a location
    bool volatil = false;    // kept out of the picture cache, drawn on top from its own copy
};

// A thin slanting rubber band has a large bounding box: its content is kept band by band of
// rows, and only each band's bounds are drawn.
constexpr int HauteurBande = 64;

struct CacheVolatil {
    Pyramide copie;             // premultiplied copy of the layer's bitmap: zero outside `contenu`
    QRect contenu;              // bounds of the pixels that are not fully transparent, layer pixels
    std::vector<QRect> bandes;  // the same bounds within each band of HauteurBande rows
};

// Bounds of the pixels of `zone` whose alpha is not zero.
QRect BornesOpaques(const Bitmap32 &b, const QRect &zone)
{
    int gauche = zone.right() + 1, droite = zone.left() - 1, haut = -1, bas = -1;
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        const TColor32 *l = b.Ligne(y);
        int x = zone.left();
        while (x <= zone.right() && (l[x] >> 24) == 0)
            ++x;
        if (x > zone.right())
            continue;
        int xd = zone.right();
        while ((l[xd] >> 24) == 0)
            --xd;
        if (haut < 0)
            haut = y;
        bas = y;
        gauche = std::min(gauche, x);
        droite = std::max(droite, xd);
    }
    return haut < 0 ? QRect() : QRect(QPoint(gauche, haut), QPoint(droite, bas));
}

} // namespace

struct ImageView::Caches {
    // Background and the layers that are not volatile, in stored pixels: the roll is applied
    // when drawing it.
    Pyramide image;
    QRegion aComposer;     // stored pixels of `image` level 0 that are out of date
    std::vector<EtatCouche> etats;
    std::vector<std::unique_ptr<CacheVolatil>> volatils;

    // Level 0 of `image` over `zone`: the background, then every shown non-volatile layer "over".
    // Row by row, so that each row of the cache is blended by all layers while it is in the
    // processor's cache; a layer that is not drawn pixel for pixel goes through QPainter.
    void Composer(const Bitmap32 &fond, const std::vector<std::unique_ptr<BitmapLayer>> &couches,
                  const QRect &zone)
    {
        QImage &dst = image.Base();
        const QRect r = zone & dst.rect();
        if (r.isEmpty())
            return;
        std::vector<const BitmapLayer *> lot;   // consecutive layers drawn pixel for pixel
        bool fondPose = false;
        auto vider = [&] {
            if (!fondPose || !lot.empty())
                ComposerLignes(fond, !fondPose, lot, r);
            fondPose = true;
            lot.clear();
        };
        for (std::size_t i = 0; i < couches.size(); ++i) {
            const EtatCouche &e = etats[i];
            if (!e.affichee || e.volatil)
                continue;
            const BitmapLayer &c = *couches[i];
            if (Identite(c)) {
                lot.push_back(&c);
                continue;
            }
            vider();
            QPainter p(&dst);
            p.setClipRect(r);
            p.drawImage(c.location, c.bitmap.Image());
        }
        vider();
        image.Salir(r);
    }

    void ComposerLignes(const Bitmap32 &fond, bool avecFond, const std::vector<const BitmapLayer *> &lot,
                        const QRect &r)
    {
        QImage &dst = image.Base();
        const bool opaque = dst.format() == QImage::Format_RGB32;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto *ligne = reinterpret_cast<quint32 *>(dst.scanLine(y));
            if (avecFond) {
                const TColor32 *s = fond.Ligne(y) + r.left();
                quint32 *d = ligne + r.left();
                if (opaque)
                    std::memcpy(d, s, sizeof(quint32) * r.width());
                else
                    for (int i = 0; i < r.width(); ++i)
                        d[i] = qPremultiply(s[i]);
            }
            for (const BitmapLayer *c : lot) {
                const int ox = static_cast<int>(c->location.x());
                const int oy = static_cast<int>(c->location.y());
                if (y < oy || y >= oy + c->bitmap.Hauteur())
                    continue;
                const int x0 = std::max(r.left(), ox);
                const int x1 = std::min(r.right() + 1, ox + c->bitmap.Largeur());
                if (x0 < x1)
                    MelangerLigne(ligne + x0, c->bitmap.Ligne(y - oy) + (x0 - ox), x1 - x0);
            }
        }
    }

    // Straight-alpha pixels over a premultiplied row; blocks of eight fully transparent or fully
    // opaque pixels are skipped or copied whole.
    static void MelangerLigne(quint32 *d, const TColor32 *s, int n)
    {
        int x = 0;
        for (; x + 8 <= n; x += 8) {
            quint32 ou = 0, et = 0xFF000000u;
            for (int i = 0; i < 8; ++i) {
                ou |= s[x + i];
                et &= s[x + i];
            }
            if ((ou & 0xFF000000u) == 0)
                continue;
            if ((et & 0xFF000000u) == 0xFF000000u) {
                std::memcpy(d + x, s + x, 8 * sizeof(quint32));
                continue;
            }
            for (int i = 0; i < 8; ++i)
                d[x + i] = OverPremultiplie(d[x + i], s[x + i]);
        }
        for (; x < n; ++x)
            d[x] = OverPremultiplie(d[x], s[x]);
    }
};

ImageView::ImageView(QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_caches(std::make_unique<Caches>())
{
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    viewport()->setMouseTracking(true);
    setAccessibleName(QStringLiteral("Image"));
    setAccessibleDescription(QStringLiteral("Image et ses calques, avec zoom et défilement"));
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    m_caches->image.Reinitialiser(QSize(), QImage::Format_RGB32, 0);
}

ImageView::~ImageView() = default;

void ImageView::BitmapChanged(const QRect &zone)
{
    Caches &c = *m_caches;
    const QImage::Format voulu = [&] {
        if (m_fond.Vide())
            return QImage::Format_RGB32;
        // The cache keeps no alpha when the background has none: drawing it is then a plain copy.
        const QRect r = (zone.isEmpty() || c.image.Taille() != m_fond.Image().size()) ? m_fond.Rect()
                                                                                       : zone & m_fond.Rect();
        if (c.image.Format() == QImage::Format_ARGB32_Premultiplied && r != m_fond.Rect())
            return QImage::Format_ARGB32_Premultiplied;   // one part cannot make the whole opaque
        for (int y = r.top(); y <= r.bottom(); ++y) {
            // One AND over the row (the compiler runs it on whole vectors), then its alpha.
            const TColor32 *l = m_fond.Ligne(y);
            TColor32 et = 0xFFFFFFFFu;
            for (int x = r.left(); x <= r.right(); ++x)
                et &= l[x];
            if ((et >> 24) != 255)
                return QImage::Format_ARGB32_Premultiplied;
        }
        return QImage::Format_RGB32;
    }();
    const QSize taille = m_fond.Vide() ? QSize() : m_fond.Image().size();
    if (taille != c.image.Taille() || voulu != c.image.Format()) {
        m_roulement = m_fond.Vide() ? 0 : Modulo(m_roulement, m_fond.Largeur());
        c.image.Reinitialiser(taille, voulu, 0);
        c.aComposer = QRegion(QRect(QPoint(0, 0), taille));
        MettreAJourDefilement();
        viewport()->update();
        return;
    }
    const QRect r = zone.isEmpty() ? m_fond.Rect() : zone & m_fond.Rect();
    c.aComposer += r;
    viewport()->update(StockeeVersControle(r));
}

int ImageView::AddLayer()
{
    m_couches.push_back(std::make_unique<BitmapLayer>());
    m_caches->etats.emplace_back();
    m_caches->volatils.emplace_back();
    return static_cast<int>(m_couches.size()) - 1;
}

int ImageView::LayerCount() const
{
    return static_cast<int>(m_couches.size());
}

BitmapLayer &ImageView::Layer(int index)
{
    return *m_couches.at(static_cast<std::size_t>(index));
}

const BitmapLayer &ImageView::Layer(int index) const
{
    return *m_couches.at(static_cast<std::size_t>(index));
}

void ImageView::RemoveLayer(int index)
{
    if (index < 0 || index >= LayerCount())
        return;
    // Hide it first so that the caches forget it, then drop it.
    m_couches[index]->visible = false;
    LayerChanged(index);
    const auto i = static_cast<std::ptrdiff_t>(index);
    m_couches.erase(m_couches.begin() + i);
    m_caches->etats.erase(m_caches->etats.begin() + i);
    m_caches->volatils.erase(m_caches->volatils.begin() + i);
    LayerChanged(-1);   // volatility of the layers below may change
}

void ImageView::LayerChanged(int index, const QRect &zone)
{
    // Whether a layer may stay out of the picture cache depends on the layers above it: a volatile
    // layer under a shown ordinary layer is composed with the others.
    for (int i = 0; i < LayerCount(); ++i)
        SuivreCouche(i, i == index ? zone : QRect(), i == index && zone.isEmpty());
}

void ImageView::SuivreCouche(int index, const QRect &zone, bool touteLaCouche)
{
    Caches &c = *m_caches;
    const BitmapLayer &couche = *m_couches[index];
    EtatCouche n;
    n.location = couche.location;
    n.taille = couche.bitmap.Image().size();
    n.affichee = couche.visible && !couche.bitmap.Vide() && !couche.location.isEmpty();
    n.volatil = couche.volatil;
    for (int j = index + 1; j < LayerCount() && n.volatil; ++j) {
        const BitmapLayer &dessus = *m_couches[j];
        if (!dessus.volatil && dessus.visible && !dessus.bitmap.Vide() && !dessus.location.isEmpty())
            n.volatil = false;
    }
    const EtatCouche a = c.etats[index];
    const bool geometrie = a.location != n.location || a.taille != n.taille || a.affichee != n.affichee
        || a.volatil != n.volatil;
    if (!geometrie && zone.isEmpty() && !touteLaCouche)
        return;   // another layer changed and this one is as it was
    // Ordinary layers are composed in stored pixels and shown rolled; volatile ones are shown where
    // they are.
    const QRect image(QPoint(0, 0), c.image.Taille());
    const QRect rectA = a.affichee ? ZoneSurImage(a.location, a.taille, QRect(QPoint(0, 0), a.taille)) & image : QRect();
    const QRect rectN = n.affichee ? ZoneSurImage(n.location, n.taille, QRect(QPoint(0, 0), n.taille)) & image : QRect();
    const QRect zoneCouche = (geometrie || touteLaCouche) ? QRect(QPoint(0, 0), n.taille) : zone & QRect(QPoint(0, 0), n.taille);
    QRegion ecran;

    if (a.affichee && !a.volatil && geometrie) {
        c.aComposer += rectA;
        ecran += StockeeVersControle(rectA);
    }
    if (n.affichee && !n.volatil) {
        const QRect r = geometrie || touteLaCouche ? rectN : ZoneSurImage(n.location, n.taille, zoneCouche) & image;
        c.aComposer += r;
        ecran += StockeeVersControle(r);
    }
    auto &cache = c.volatils[index];
    if (cache && a.affichee && a.volatil)
        for (const QRect &b : cache->bandes)
            if (!b.isEmpty())
                ecran += ImageVersControle(ZoneSurImage(a.location, a.taille, b));
    if (n.affichee && n.volatil) {
        if (!cache || cache->copie.Taille() != n.taille || !a.volatil || !a.affichee) {
            if (!cache)
                cache = std::make_unique<CacheVolatil>();
            cache->copie.Reinitialiser(n.taille, QImage::Format_ARGB32_Premultiplied, 0);
            cache->contenu = QRect();
            cache->bandes.assign(static_cast<std::size_t>((n.taille.height() + HauteurBande - 1) / HauteurBande), QRect());
        }
        // Outside the old content and the changed zone the layer is transparent: only their union
        // is looked at again.
        const QRect regarde = (cache->contenu | zoneCouche) & QRect(QPoint(0, 0), n.taille);
        // Bands with content all meet `regarde`, which holds the old content.
        QRect contenu;
        for (int b = regarde.top() / HauteurBande; b <= regarde.bottom() / HauteurBande && !regarde.isEmpty(); ++b)
            cache->bandes[b] = BornesOpaques(couche.bitmap, regarde & QRect(0, b * HauteurBande, n.taille.width(), HauteurBande));
        for (const QRect &b : cache->bandes)
            contenu |= b;
        const QRect aCopier = regarde & (cache->contenu | contenu);
        QImage &copie = cache->copie.Base();
        for (int y = aCopier.top(); y <= aCopier.bottom(); ++y)
            PremultiplierLigne(reinterpret_cast<quint32 *>(copie.scanLine(y)) + aCopier.left(),
                               couche.bitmap.Ligne(y) + aCopier.left(), aCopier.width());
        cache->copie.Salir(aCopier);
        cache->contenu = contenu;
        for (const QRect &b : cache->bandes)
            if (!b.isEmpty())
                ecran += ImageVersControle(ZoneSurImage(n.location, n.taille, b));
    } else {
        cache.reset();
    }
    c.etats[index] = n;
    for (const QRect &r : ecran)
        viewport()->update(r);
}

void ImageView::SetScale(double echelle)
{
    if (!(echelle > 0) || !std::isfinite(echelle))
        return;
    const QSizeF vue = viewport()->size();
    const QPointF o = Offset();
    const QPointF centre((vue.width() / 2 - o.x()) / m_echelle, (vue.height() / 2 - o.y()) / m_echelle);
    m_echelle = echelle;
    MettreAJourDefilement();
    horizontalScrollBar()->setValue(ArrondiInt(centre.x() * echelle - vue.width() / 2));
    verticalScrollBar()->setValue(ArrondiInt(centre.y() * echelle - vue.height() / 2));
    viewport()->update();
    emit ScaleChanged(echelle);
}

void ImageView::SetRoll(int pixels)
{
    const int r = m_fond.Vide() ? 0 : Modulo(pixels, m_fond.Largeur());
    if (r == m_roulement)
        return;
    m_roulement = r;
    viewport()->update();
}

QPointF ImageView::Offset() const
{
    const QSize vue = viewport()->size();
    const double l = m_fond.Largeur() * m_echelle;
    const double h = m_fond.Hauteur() * m_echelle;
    const double ox = l <= vue.width() ? ArrondiInt((vue.width() - l) / 2) : -horizontalScrollBar()->value();
    const double oy = h <= vue.height() ? ArrondiInt((vue.height() - h) / 2) : -verticalScrollBar()->value();
    return QPointF(ox, oy);
}

QPoint ImageView::ControlToPicture(QPointF control) const
{
    const QPointF o = Offset();
    return QPoint(ArrondiInt((control.x() - o.x()) / m_echelle), ArrondiInt((control.y() - o.y()) / m_echelle));
}

QRect ImageView::ImageVersControle(const QRectF &image) const
{
    if (image.isEmpty())
        return QRect();
    const QPointF o = Offset();
    const double x0 = std::floor(o.x() + image.left() * m_echelle) - 1;
    const double y0 = std::floor(o.y() + image.top() * m_echelle) - 1;
    const double x1 = std::ceil(o.x() + image.right() * m_echelle) + 1;
    const double y1 = std::ceil(o.y() + image.bottom() * m_echelle) + 1;
    const QRectF r(QPointF(x0, y0), QPointF(x1, y1));
    return r.toAlignedRect() & viewport()->rect();
}

// Where a part of the stored picture is shown with the roll: the displayed columns [R, W) show
// stored [0, W - R) and [0, R) show [W - R, W), so a part may be shown in two pieces.
QRegion ImageView::StockeeVersControle(const QRect &stockee) const
{
    const int w = m_fond.Largeur();
    const QRect colonnes(0, stockee.top(), w, stockee.height());
    QRegion r;
    for (const int d : {m_roulement, m_roulement - w})
        r += ImageVersControle(stockee.translated(d, 0) & colonnes);
    return r;
}

void ImageView::MettreAJourDefilement()
{
    const QSize vue = viewport()->size();
    const double l = m_fond.Largeur() * m_echelle;
    const double h = m_fond.Hauteur() * m_echelle;
    QScrollBar *hb = horizontalScrollBar();
    QScrollBar *vb = verticalScrollBar();
    hb->setRange(0, std::max(0, static_cast<int>(std::ceil(l - vue.width()))));
    hb->setPageStep(std::max(1, vue.width()));
    vb->setRange(0, std::max(0, static_cast<int>(std::ceil(h - vue.height()))));
    vb->setPageStep(std::max(1, vue.height()));
}

namespace {

// Draws `source` (a bitmap shown at `echelle` control pixels per source pixel with its corner at
// `origine`), only its part `partie` (source pixels) and only inside `clip`.
void DessinerPartie(QPainter &p, const QImage &source, QPointF origine, double echelle,
                    const QRect &partie, const QRect &clip)
{
    const QRect r = partie & source.rect();
    if (r.isEmpty())
        return;
    p.save();
    p.setClipRect(clip);
    p.translate(origine);
    p.scale(echelle, echelle);
    // Shrinking goes through the reduced levels and ends at a scale of (0.5, 1]: bilinear there;
    // enlarged pixels stay sharp.
    p.setRenderHint(QPainter::SmoothPixmapTransform, echelle < 1.0);
    p.drawImage(QRectF(r), source, QRectF(r));
    p.restore();
}

} // namespace

void ImageView::RenderTo(QPainter &painter, const QRect &zone)
{
    Caches &c = *m_caches;
    const QPointF o = Offset();
    const QSizeF tailleEcran(m_fond.Largeur() * m_echelle, m_fond.Hauteur() * m_echelle);
    const QRect imageEcran = QRectF(o, tailleEcran).toAlignedRect();
    const QRect dedans = zone & imageEcran;
    const QRegion autour = QRegion(zone) - dedans;
    const QColor gris = palette().color(QPalette::Dark);
    for (const QRect &r : autour)
        painter.fillRect(r, gris);
    if (dedans.isEmpty() || m_fond.Vide())
        return;
    if (c.image.Format() == QImage::Format_ARGB32_Premultiplied)
        painter.fillRect(dedans, gris);   // under a background that has transparent parts

    // Displayed picture pixels shown in `dedans`, one more on each side for the samplers.
    const QRect image(QPoint(0, 0), c.image.Taille());
    const QRect vue = QRect(QPoint(static_cast<int>(std::floor((dedans.left() - o.x()) / m_echelle)) - 1,
                                   static_cast<int>(std::floor((dedans.top() - o.y()) / m_echelle)) - 1),
                            QPoint(static_cast<int>(std::ceil((dedans.right() + 1 - o.x()) / m_echelle)) + 1,
                                   static_cast<int>(std::ceil((dedans.bottom() + 1 - o.y()) / m_echelle)) + 1))
        & image;

    // The stored picture is drawn twice, with its corner at displayed column R - W and at R; only
    // the stored part that each piece shows in the view is composed and drawn. The piece at R
    // comes last: when 2^k does not divide the picture's width, reduced level k is slightly wider
    // than the picture, and the other piece's overhang past the seam is covered.
    const int k = c.image.NiveauPour(m_echelle);
    const int pas = 1 << k;
    for (const int d : {m_roulement - image.width(), m_roulement}) {
        const QRect stockee = vue.translated(-d, 0) & image;
        if (stockee.isEmpty())
            continue;
        const QRegion aFaire = c.aComposer & stockee;
        for (const QRect &r : aFaire)
            c.Composer(m_fond, m_couches, r);
        c.aComposer -= aFaire;
        const QImage &niveau = c.image.Niveau(k, stockee);
        const QRect partie(QPoint(stockee.left() / pas, stockee.top() / pas),
                           QPoint(stockee.right() / pas, stockee.bottom() / pas));
        DessinerPartie(painter, niveau, o + QPointF(d * m_echelle, 0), m_echelle * pas, partie, dedans);
    }

    // Volatile layers are in displayed pixels: not rolled.
    for (std::size_t i = 0; i < m_couches.size(); ++i) {
        const EtatCouche &e = c.etats[i];
        const CacheVolatil *v = c.volatils[i].get();
        if (!e.affichee || !e.volatil || !v || v->contenu.isEmpty())
            continue;
        const double fx = e.location.width() / e.taille.width();
        const double fy = e.location.height() / e.taille.height();
        // Layer pixels under the view, within the content.
        const QRect sousVue = QRect(QPoint(static_cast<int>(std::floor((vue.left() - e.location.x()) / fx)) - 1,
                                           static_cast<int>(std::floor((vue.top() - e.location.y()) / fy)) - 1),
                                    QPoint(static_cast<int>(std::ceil((vue.right() + 1 - e.location.x()) / fx)) + 1,
                                           static_cast<int>(std::ceil((vue.bottom() + 1 - e.location.y()) / fy)) + 1))
            & v->contenu;
        if (sousVue.isEmpty())
            continue;
        auto &copie = const_cast<Pyramide &>(v->copie);
        const int kv = copie.NiveauPour(m_echelle * std::min(fx, fy));
        const int pv = 1 << kv;
        const QImage &nv = copie.Niveau(kv, sousVue);
        painter.save();
        painter.setClipRect(dedans);
        painter.translate(o.x() + e.location.x() * m_echelle, o.y() + e.location.y() * m_echelle);
        painter.scale(m_echelle * fx * pv, m_echelle * fy * pv);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, m_echelle * std::min(fx, fy) * pv < 1.0);
        auto dessiner = [&](const QRect &r) {
            const QRect p(QPoint(r.left() / pv, r.top() / pv), QPoint(r.right() / pv, r.bottom() / pv));
            painter.drawImage(QRectF(p), nv, QRectF(p));
        };
        // While 2^k divides the band height, the bands fall on distinct rows of the reduced level
        // and no row is drawn twice.
        if (pv > HauteurBande) {
            dessiner(sousVue);
        } else {
            for (const QRect &b : v->bandes)
                if (const QRect r = b & sousVue; !r.isEmpty())
                    dessiner(r);
        }
        painter.restore();
    }
}

void ImageView::paintEvent(QPaintEvent *event)
{
    QPainter p(viewport());
    RenderTo(p, event->rect());
}

void ImageView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    MettreAJourDefilement();
}

void ImageView::scrollContentsBy(int, int)
{
    viewport()->update();
}

void ImageView::mousePressEvent(QMouseEvent *event)
{
    emit MousePressed(event);
}

void ImageView::mouseMoveEvent(QMouseEvent *event)
{
    emit MouseMoved(event);
}

void ImageView::mouseReleaseEvent(QMouseEvent *event)
{
    emit MouseReleased(event);
}

void ImageView::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit MouseDoubleClicked(event);
}

} // namespace plako
