// The documents of the drawing sheet: received copies of the map and of the section window's
// documents, each a layer with a handle frame, moved and resized with the move tool, with its own
// pop-up menu; and the page's orientation and picture.
#include "Feuille.h"

#include "arrondi.h"
#include "boitesMessages.h"
#include "document.h"
#include "imageView.h"

#include <QActionGroup>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace plako {

namespace {

// Largest size of a document's frame: the page less 10 pixels.
QSizeF TailleMaxi(QSize page)
{
    return QSizeF(page.width() - 10, page.height() - 10);
}

} // namespace

const TBitmapSIG &TFeuilleDessin::Document(int i) const
{
    return *m_documents.at(std::size_t(i)).document;
}

QRectF TFeuilleDessin::PlaceDocument(int i) const
{
    return m_vue->Layer(CalqueDocument(i)).location;
}

QSize TFeuilleDessin::TailleCalqueDocument(int i) const
{
    return m_vue->Layer(CalqueDocument(i)).bitmap.Image().size();
}

void TFeuilleDessin::RecevoirImage(const QImage &image)
{
    if (image.width() < 1 || image.height() < 1)
        return;
    ChangerOutil(OutilDeplacement);
    // Half the picture's size; a copy larger than the page is brought within it, proportions
    // kept, so that all its handles can be reached.
    QSizeF taille(std::max(1, image.width() / 2), std::max(1, image.height() / 2));
    const QSizeF maxi = TailleMaxi(TaillePage());
    if (taille.width() > maxi.width() || taille.height() > maxi.height())
        taille = taille.scaled(maxi, Qt::KeepAspectRatio);
    auto document = std::make_unique<TBitmapSIG>();
    document->Genre = DocumentCarte;
    document->ImageCarte = std::make_shared<const Bitmap32>(image);
    document->Cadre = 0;
    AjouterDocument(std::move(document),
                    QSize(std::max(1, ArrondiInt(taille.width())), std::max(1, ArrondiInt(taille.height()))), false);
}

void TFeuilleDessin::RecevoirDocument(const TBitmapSIG &DocumentRecu, int Largeur, int Hauteur)
{
    auto document = std::make_unique<TBitmapSIG>();
    document->CopierDocument(DocumentRecu);
    const QSize page = TaillePage();
    AjouterDocument(std::move(document),
                    QSize(std::clamp(Largeur, 1, page.width()), std::clamp(Hauteur, 1, page.height())), true);
}

void TFeuilleDessin::Activer()
{
    m_inactive = false;
    if (isHidden())
        showMaximized();
    raise();
    activateWindow();
}

void TFeuilleDessin::AjouterDocument(std::unique_ptr<TBitmapSIG> document, QSize taille, bool cotes)
{
    // The text being placed stays above every document.
    const bool texte = m_calqueTexte >= 0;
    OterCalqueTexte();
    ChangerOutil(OutilDeplacement);
    const int i = NombreDocuments();
    DocumentFeuille d;
    d.document = std::move(document);
    d.poignee.rect = QRectF(QPointF(0, 0), QSizeF(taille));
    d.poignee.cotes = cotes;
    d.poignee.maxi = TailleMaxi(TaillePage());
    m_documents.push_back(std::move(d));
    BitmapLayer &calque = m_vue->Layer(m_vue->AddLayer());
    calque.bitmap.Redimensionner(taille.width(), taille.height());
    calque.location = m_documents.back().poignee.rect;
    m_vue->AddLayer();
    RendreDocument(i);
    TracerPoignee(i);
    MontrerPoignees(m_outil == OutilDeplacement);
    if (texte)
        RemettreCalqueTexte();
}

void TFeuilleDessin::RendreDocument(int i)
{
    BitmapLayer &calque = m_vue->Layer(CalqueDocument(i));
    calque.bitmap.Effacer(BlancTransparent);
    DessinerDocument(*m_documents[std::size_t(i)].document, calque.bitmap);
    m_vue->LayerChanged(CalqueDocument(i));
}

void TFeuilleDessin::TracerPoignee(int i)
{
    const TPoigneeDocument &p = m_documents[std::size_t(i)].poignee;
    BitmapLayer &cadre = m_vue->Layer(CalquePoignee(i));
    DessinerPoignee(cadre.bitmap, p);
    const double m = p.Marge();
    cadre.location = QRectF(p.rect.left() - m, p.rect.top() - m, cadre.bitmap.Largeur(), cadre.bitmap.Hauteur());
    m_vue->LayerChanged(CalquePoignee(i));
}

void TFeuilleDessin::MontrerPoignees(bool montrer)
{
    for (int i = 0; i < NombreDocuments(); ++i) {
        BitmapLayer &cadre = m_vue->Layer(CalquePoignee(i));
        if (cadre.visible != montrer) {
            cadre.visible = montrer;
            m_vue->LayerChanged(CalquePoignee(i));
        }
    }
}

int TFeuilleDessin::DocumentSous(QPoint p) const
{
    for (int i = NombreDocuments() - 1; i >= 0; --i) {
        if (PlaceDocument(i).contains(p))
            return i;
        const BitmapLayer &cadre = m_vue->Layer(CalquePoignee(i));
        if (cadre.visible && cadre.location.contains(p))
            return i;
    }
    return -1;
}

void TFeuilleDessin::GlisserDocument(QPoint p)
{
    const Glissement &g = *m_glissement;
    DocumentFeuille &d = m_documents[std::size_t(g.index)];
    QRectF nouveau = d.poignee.Proposer(g.prise, g.rectDepart, QPointF(p - g.depart));
    if (g.prise != PrisePoignee::Deplacer) {
        // The coordinate that decides is the one the pointer has moved more since the drag began,
        // so that the frame does not jump between the two readings while the corner is dragged.
        if (d.document->Genre == DocumentCarte) {
            const QSize t = TailleCalqueDocument(g.index);
            nouveau = GarderProportions(g.rectDepart, nouveau, double(t.height()) / t.width(), g.prise);
        }
        m_redimension = Redimension{g.index, QSize(ArrondiInt(nouveau.width()), ArrondiInt(nouveau.height()))};
    }
    d.poignee.rect = nouveau;
    m_vue->Layer(CalqueDocument(g.index)).location = nouveau;
    m_vue->LayerChanged(CalqueDocument(g.index));
    TracerPoignee(g.index);
}

void TFeuilleDessin::AppliquerRedimension()
{
    if (!m_redimension)
        return;
    const Redimension r = *m_redimension;
    m_redimension.reset();
    if (r.index >= NombreDocuments() || r.taille.width() <= 20 || r.taille.height() <= 20)
        return;
    const QSize page = TaillePage();
    const QSize taille(std::min(r.taille.width(), page.width()), std::min(r.taille.height(), page.height()));
    DocumentFeuille &d = m_documents[std::size_t(r.index)];
    d.poignee.rect.setSize(QSizeF(taille));
    BitmapLayer &calque = m_vue->Layer(CalqueDocument(r.index));
    calque.bitmap.Redimensionner(taille.width(), taille.height());
    calque.location = d.poignee.rect;
    RendreDocument(r.index);
    TracerPoignee(r.index);
}

void TFeuilleDessin::MenuDocumentPopup(int index, const QPoint &ecran)
{
    m_documentSelectionne = index;
    if (index < 0)
        return;
    const int tag = TagOpacite(m_documents[std::size_t(index)].document->Fond);
    for (QAction *a : m_opacite->actions())
        a->setChecked(a->data().toInt() == tag);
    m_menuDocument->popup(ecran);
}

void TFeuilleDessin::MarquerCadreClick(bool coche)
{
    if (m_documentSelectionne >= 0 && m_documentSelectionne < NombreDocuments()) {
        m_documents[std::size_t(m_documentSelectionne)].document->Cadre = coche ? 1 : 0;
        RendreDocument(m_documentSelectionne);
    }
    m_documentSelectionne = -1;
}

void TFeuilleDessin::OpaciteClick(int tag)
{
    if (m_documentSelectionne >= 0 && m_documentSelectionne < NombreDocuments()) {
        m_documents[std::size_t(m_documentSelectionne)].document->Fond = FondOpacite(tag);
        RendreDocument(m_documentSelectionne);
    }
    m_documentSelectionne = -1;
}

void TFeuilleDessin::SupprimerDocumentClick()
{
    const int i = m_documentSelectionne;
    m_documentSelectionne = -1;
    if (i < 0 || i >= NombreDocuments())
        return;
    if (!Confirmer(this, QStringLiteral("Supprimer ce document ?")))
        return;
    m_glissement.reset();
    m_redimension.reset();
    const bool texte = m_calqueTexte >= 0;
    OterCalqueTexte();
    m_vue->RemoveLayer(CalquePoignee(i));
    m_vue->RemoveLayer(CalqueDocument(i));
    m_documents.erase(m_documents.begin() + i);
    if (texte)
        RemettreCalqueTexte();
    if (m_documents.empty())
        close();
    else
        RedessinerFeuille();
}

// "Portrait" and "Paysage": a click toggles the entry and unchecks the other one; the page is in
// landscape while "Paysage" is checked, in portrait otherwise.
void TFeuilleDessin::DispositionClick(QAction *entree)
{
    QAction *autre = entree == m_paysage ? m_portrait : m_paysage;
    if (entree->isChecked())
        autre->setChecked(false);
    const QSize page = m_paysage->isChecked() ? QSize(LargeurPaysage, HauteurPaysage)
                                              : QSize(HauteurPaysage, LargeurPaysage);
    if (page == TaillePage())
        return;
    m_vue->Bitmap().Redimensionner(page.width(), page.height(), 0xFFFFFFFF);
    m_vue->BitmapChanged();
    for (int c = 0; c < 2; ++c) {
        BitmapLayer &calque = m_vue->Layer(c);
        calque.bitmap.Redimensionner(page.width(), page.height());
        calque.location = QRectF(QPointF(0, 0), QSizeF(page));
    }
    m_dessins.Dessiner(m_vue->Layer(1).bitmap);
    m_vue->LayerChanged(0);
    m_vue->LayerChanged(1);
    for (DocumentFeuille &d : m_documents)
        d.poignee.maxi = TailleMaxi(page);
}

QImage TFeuilleDessin::ImageFeuille() const
{
    QImage image = m_vue->Bitmap().Image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    auto poser = [&](int c) {
        const BitmapLayer &calque = m_vue->Layer(c);
        if (calque.visible && !calque.bitmap.Vide())
            peintre.drawImage(calque.location, calque.bitmap.Image());
    };
    poser(1);
    for (int i = 0; i < NombreDocuments(); ++i)
        poser(CalqueDocument(i));
    peintre.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace plako
