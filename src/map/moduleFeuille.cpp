#include "moduleFeuille.h"

#include "Feuille.h"
#include "contexteCarte.h"

#include <QMenu>

namespace plako {

ModuleFeuille::ModuleFeuille(ContexteCarte &contexte)
    : QObject(&contexte)
    , m_contexte(contexte)
{
    setObjectName(QStringLiteral("ModuleFeuille"));
    QAction *montrer = contexte.affichage->addAction(QStringLiteral("Fenêtre  de Dessin"));
    montrer->setObjectName(QStringLiteral("FentredeDessin1"));
    connect(montrer, &QAction::triggered, this, &ModuleFeuille::FentredeDessin1Click);
    connect(&contexte.modele, &ModeleCarte::imageVersFeuille, this, &ModuleFeuille::RecevoirImage);
    connect(&contexte, &ContexteCarte::documentVersFeuille, this, &ModuleFeuille::RecevoirDocument);
}

TFeuilleDessin *ModuleFeuille::Feuille()
{
    if (!m_feuille)
        m_feuille = new TFeuilleDessin(m_contexte.fenetre);
    return m_feuille;
}

void ModuleFeuille::FentredeDessin1Click()
{
    if (!m_feuille)
        return;   // nothing has been copied to the sheet yet
    m_feuille->show();
    m_feuille->raise();
    m_feuille->activateWindow();
}

void ModuleFeuille::RecevoirImage(const QImage &image)
{
    Feuille()->RecevoirImage(image);
    m_feuille->Activer();
}

void ModuleFeuille::RecevoirDocument(const TBitmapSIG &document, int largeur, int hauteur)
{
    Feuille()->RecevoirDocument(document, largeur, hauteur);
    m_feuille->Activer();
}

} // namespace plako
