#include "texteBalise.h"

#include "arrondi.h"
#include "primitives.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>

namespace plako {

TFonte TFonte::DepuisQFont(const QFont &police, TColor32 couleur)
{
    TFonte f;
    f.Nom = police.family();
    f.Taille = police.pointSizeF() > 0 ? police.pointSizeF() : police.pixelSize() * 72.0 / PixelsParPouce();
    f.Style = static_cast<std::uint8_t>((police.bold() ? FonteGras : 0) | (police.italic() ? FonteItalique : 0)
                                        | (police.underline() ? FonteSouligne : 0)
                                        | (police.strikeOut() ? FonteBarre : 0));
    f.Couleur = couleur;
    return f;
}

int PixelsParPouce()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (const QScreen *ecran = QGuiApplication::primaryScreen()) {
            const int ppp = ArrondiInt(ecran->logicalDotsPerInchY());
            if (ppp > 0)
                return ppp;
        }
    }
    return 96;
}

int NiveauQualiteTexte(double taillePoints)
{
    const auto s = static_cast<long long>(std::abs(taillePoints));
    return static_cast<int>(std::min<long long>(s / 12, 4));
}

QFont PoliceQt(const QString &nom, double taillePoints, std::uint8_t style, int niveauQualite, int ppp)
{
    QFont police(nom);
    police.setPixelSize(std::max(1, ArrondiInt(std::abs(taillePoints) * ppp / 72.0)));
    police.setBold(style & FonteGras);
    police.setItalic(style & FonteItalique);
    police.setUnderline(style & FonteSouligne);
    police.setStrikeOut(style & FonteBarre);
    if (niveauQualite <= 0)
        police.setStyleStrategy(QFont::NoAntialias);
    else if (niveauQualite >= 3)
        police.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferQuality));
    else
        police.setStyleStrategy(QFont::PreferAntialias);
    return police;
}

namespace {

enum class Effet { Gras, FinGras, Italique, FinItalique, Souligne, FinSouligne, Exposant, FinExposant, Indice, FinIndice };

struct Balise {
    QLatin1StringView texte;
    Effet effet;
};

constexpr Balise Balises[] = {
    {QLatin1StringView("<b>"), Effet::Gras},       {QLatin1StringView("</b>"), Effet::FinGras},
    {QLatin1StringView("<i>"), Effet::Italique},   {QLatin1StringView("</i>"), Effet::FinItalique},
    {QLatin1StringView("<u>"), Effet::Souligne},   {QLatin1StringView("</u>"), Effet::FinSouligne},
    {QLatin1StringView("<sup>"), Effet::Exposant}, {QLatin1StringView("</sup>"), Effet::FinExposant},
    {QLatin1StringView("<sub>"), Effet::Indice},   {QLatin1StringView("</sub>"), Effet::FinIndice},
};

// Everything the two passes share: the starting size, the raise and drop of the small size, and
// the fonts by state.
class Contexte {
public:
    Contexte(const TFonte &fonte, int ppp)
        : m_nom(fonte.Nom), m_ppp(ppp), m_s(std::abs(fonte.Taille)), m_d(static_cast<double>(Arrondi(m_s / 6.0))),
          m_niveau(NiveauQualiteTexte(fonte.Taille))
    {
    }

    TEtatFonte Depart(std::uint8_t style) const { return {style, m_s, 0}; }
    int Niveau() const { return m_niveau; }
    int Ppp() const { return m_ppp; }

    void Appliquer(Effet effet, TEtatFonte &etat) const
    {
        switch (effet) {
        case Effet::Gras: etat.Style |= FonteGras; break;
        case Effet::FinGras: etat.Style &= ~FonteGras; break;
        case Effet::Italique: etat.Style |= FonteItalique; break;
        case Effet::FinItalique: etat.Style &= ~FonteItalique; break;
        case Effet::Souligne: etat.Style |= FonteSouligne; break;
        case Effet::FinSouligne: etat.Style &= ~FonteSouligne; break;
        case Effet::Exposant:
            etat.Taille = m_s - m_d;
            etat.Decalage = -ArrondiInt(m_d * m_ppp / 72.0);
            break;
        case Effet::Indice:
            etat.Taille = m_s - m_d;
            etat.Decalage = ArrondiInt(2.0 * m_d * m_ppp / 72.0);
            break;
        case Effet::FinExposant:
        case Effet::FinIndice:
            etat.Taille = m_s;
            etat.Decalage = 0;
            break;
        }
    }

    QFont Police(const TEtatFonte &etat) const { return PoliceQt(m_nom, etat.Taille, etat.Style, m_niveau, m_ppp); }

    const QFontMetrics &Mesures(const TEtatFonte &etat)
    {
        for (const auto &[style, taille, mesures] : m_mesures)
            if (style == etat.Style && taille == etat.Taille)
                return mesures;
        m_mesures.push_back({etat.Style, etat.Taille, QFontMetrics(Police(etat))});
        return m_mesures.back().mesures;
    }

private:
    struct Entree {
        std::uint8_t style;
        double taille;
        QFontMetrics mesures;
    };
    QString m_nom;
    int m_ppp;
    double m_s;
    double m_d;
    int m_niveau;
    std::deque<Entree> m_mesures;   // references stay valid as it grows
};

// Goes through one line, applying its tags to etat and handing each non-empty piece of text to
// sortie in order.
void ParcourirLigne(const QString &ligne, const Contexte &ctx, TEtatFonte &etat,
                    const std::function<void(const QString &)> &sortie)
{
    qsizetype debut = 0;
    while (debut < ligne.size()) {
        const qsizetype chevron = ligne.indexOf(QLatin1Char('<'), debut);
        if (chevron < 0)
            break;
        const QStringView reste = QStringView(ligne).mid(chevron);
        const Balise *trouvee = nullptr;
        for (const Balise &b : Balises) {
            if (reste.startsWith(b.texte)) {
                trouvee = &b;
                break;
            }
        }
        if (trouvee) {
            if (chevron > debut)
                sortie(ligne.mid(debut, chevron - debut));
            ctx.Appliquer(trouvee->effet, etat);
            debut = chevron + trouvee->texte.size();
        } else {
            sortie(ligne.mid(debut, chevron + 1 - debut));
            debut = chevron + 1;
        }
    }
    if (debut < ligne.size())
        sortie(ligne.mid(debut));
}

int DecalageAlignement(int alignement, int reference, int largeur)
{
    switch (alignement) {
    case 1: return (reference - largeur) / 2;
    case 2: return reference - largeur;
    default: return 0;
    }
}

TMiseEnPageTexte MiseEnPage(const QStringList &lignes, const TFonte &fonte, int alignement, bool marge,
                            Contexte &ctx)
{
    TMiseEnPageTexte mp;
    mp.NiveauQualite = ctx.Niveau();
    TEtatFonte etat = ctx.Depart(fonte.Style);
    // The cell height of a line of text such as "EAjp" (ascent plus descent, without the leading
    // between lines), plus 2.
    mp.HauteurLigne = ctx.Mesures(etat).height() + 2;

    // Measuring pass.
    for (const QString &ligne : lignes) {
        int largeur = 0;
        ParcourirLigne(ligne, ctx, etat, [&](const QString &morceau) {
            largeur += ctx.Mesures(etat).horizontalAdvance(morceau);
        });
        mp.LargeursLignes.push_back(largeur);
        mp.LargeurMax = std::max(mp.LargeurMax, largeur);
    }
    mp.LargeurBloc = mp.LargeurMax + 8;
    mp.LargeurReference = marge ? mp.LargeurBloc : mp.LargeurMax;
    mp.HauteurBloc = mp.HauteurLigne * static_cast<int>(lignes.size()) + 4;

    // Drawing pass, starting from the state the measuring pass ended in.
    mp.EtatDepart = etat;
    for (int i = 0; i < lignes.size(); ++i) {
        int x = DecalageAlignement(alignement, mp.LargeurReference, mp.LargeursLignes[static_cast<std::size_t>(i)]);
        ParcourirLigne(lignes[i], ctx, etat, [&](const QString &morceau) {
            const int largeur = ctx.Mesures(etat).horizontalAdvance(morceau);
            mp.Morceaux.push_back({morceau, i, x, mp.HauteurLigne * i + etat.Decalage + 1, largeur, etat});
            x += largeur;
        });
    }
    return mp;
}

// Writes the pieces with their top-left cell corners offset by (x, y).
void EcrireMorceaux(QPainter &peintre, const TMiseEnPageTexte &mp, Contexte &ctx, int x, int y)
{
    for (const TMorceauTexte &m : mp.Morceaux) {
        peintre.setFont(ctx.Police(m.Etat));
        const int ligneDeBase = y + m.Y + ctx.Mesures(m.Etat).ascent();
        peintre.drawText(QPoint(x + m.X, ligneDeBase), m.Texte);
    }
}

} // namespace

TMiseEnPageTexte MettreEnPageTexte(const QStringList &lignes, const TFonte &fonte, int alignement, bool marge,
                                   int ppp)
{
    Contexte ctx(fonte, ppp);
    return MiseEnPage(lignes, fonte, alignement, marge, ctx);
}

void DessinerTexteBalise(bool dimensionner, int x, int y, Bitmap32 &cible, const QStringList &lignes,
                         TColor32 couleur, TColor32 couleurFond, int alignement, const TFonte &fonte)
{
    Contexte ctx(fonte, PixelsParPouce());
    const TMiseEnPageTexte mp = MiseEnPage(lignes, fonte, alignement, dimensionner, ctx);
    if (dimensionner)
        cible.Redimensionner(mp.LargeurBloc, mp.HauteurBloc, couleurFond);
    if (mp.Morceaux.empty() || cible.Vide() || !DansLimites(x, y))
        return;
    // The cells of all pieces, widened by one em for italic overhangs and glyphs beyond their cell.
    QRect zone;
    for (const TMorceauTexte &m : mp.Morceaux) {
        const QFontMetrics &fm = ctx.Mesures(m.Etat);
        const int em = fm.height();
        zone |= QRect(x + m.X - em, y + m.Y - em, m.Largeur + 2 * em, fm.height() + 2 * em);
    }
    PeindreMasque(cible, QRectF(zone), couleur, mp.NiveauQualite > 0, [&](QPainter &peintre) {
        peintre.translate(-0.5, -0.5);   // glyphs sit on the pixel grid, not on pixel centres
        EcrireMorceaux(peintre, mp, ctx, x, y);
    });
}

void ImageTexteBalise(const TFonte &fonte, int alignement, const QColor &couleurFond, QImage &image,
                      const QStringList &lignes)
{
    Contexte ctx(fonte, PixelsParPouce());
    const TMiseEnPageTexte mp = MiseEnPage(lignes, fonte, alignement, true, ctx);
    image = QImage(mp.LargeurBloc, mp.HauteurBloc, QImage::Format_ARGB32);
    if (image.isNull())
        return;
    QColor fond = couleurFond;
    fond.setAlpha(255);
    image.fill(fond);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::TextAntialiasing, mp.NiveauQualite > 0);
    peintre.setPen(QColor(Rouge(fonte.Couleur), Vert(fonte.Couleur), Bleu(fonte.Couleur)));
    EcrireMorceaux(peintre, mp, ctx, 0, 0);
}

} // namespace plako
