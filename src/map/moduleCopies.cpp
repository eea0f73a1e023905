#include "moduleCopies.h"

#include "contexteCarte.h"
#include "couchesCarte.h"
#include "imageView.h"
#include "priseCarte.h"
#include "sauvegardeImage.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include <optional>

namespace plako {

ModuleCopies::ModuleCopies(ContexteCarte &contexte)
    : QObject(&contexte)
    , m_contexte(contexte)
{
    setObjectName(QStringLiteral("ModuleCopies"));
    QMenu *edition = contexte.edition;
    auto *copier = new QMenu(QStringLiteral("&Copier"), edition);
    copier->setObjectName(QStringLiteral("Copier1"));
    QAction *a = copier->addAction(QStringLiteral("&Vers le presse-papier"));
    a->setObjectName(QStringLiteral("Couleur1"));
    connect(a, &QAction::triggered, this, &ModuleCopies::Couleur1Click);
    a = copier->addAction(QStringLiteral("Copier vers la feuille de dessin"));
    a->setObjectName(QStringLiteral("CopierVerslafeuillededessin1"));
    connect(a, &QAction::triggered, this, &ModuleCopies::CopierVerslafeuillededessin1Click);
    // The copies of the delimited zone are made by the modes, which enable them once a zone is
    // drawn; they join the other copies here.
    const std::pair<const char *, void (ModuleCopies::*)()> zones[] = {
        {"Copierlapartiedlimiteverslepressepapier1", &ModuleCopies::Copierlapartiedlimiteverslepressepapier1Click},
        {"Copierlapartiedlimiteverslafeuillededessin1", &ModuleCopies::Copierlapartiedlimiteverslafeuillededessin1Click},
    };
    for (const auto &[nom, commande] : zones)
        if (QAction *zone = edition->findChild<QAction *>(QLatin1String(nom))) {
            edition->removeAction(zone);
            copier->addAction(zone);
            connect(zone, &QAction::triggered, this, commande);
        }
    QAction *avant = edition->actions().value(0);
    edition->insertMenu(avant, copier);

    auto *fonds = new QActionGroup(this);
    m_fondNB = new QAction(QStringLiteral("Copie avec fond N/B"), edition);
    m_fondNB->setObjectName(QStringLiteral("CopieavecfondNB1"));
    auto *fondCouleur = new QAction(QStringLiteral("Copie avec fond couleur"), edition);
    fondCouleur->setObjectName(QStringLiteral("Copieavecfondcouleur1"));
    for (QAction *fond : {m_fondNB, fondCouleur}) {
        fond->setCheckable(true);
        fonds->addAction(fond);
        edition->insertAction(avant, fond);
    }
    m_fondNB->setChecked(true);

    QAction *enregistrer = contexte.fichier->addAction(QStringLiteral("Enregistrer l'image sous..."));
    enregistrer->setObjectName(QStringLiteral("Enregistrerlimagesous1"));
    connect(enregistrer, &QAction::triggered, this, &ModuleCopies::Enregistrerlimagesous1Click);
}

void ModuleCopies::Couleur1Click()
{
    CopierCarte(Destination::PressePapier);
}

void ModuleCopies::CopierVerslafeuillededessin1Click()
{
    CopierCarte(Destination::Feuille);
}

void ModuleCopies::Copierlapartiedlimiteverslepressepapier1Click()
{
    CopierZone(Destination::PressePapier);
}

void ModuleCopies::Copierlapartiedlimiteverslafeuillededessin1Click()
{
    CopierZone(Destination::Feuille);
}

void ModuleCopies::Livrer(const QImage &image, Destination destination)
{
    if (image.isNull())
        return;
    if (destination == Destination::PressePapier)
        QGuiApplication::clipboard()->setImage(image);
    else
        emit m_contexte.modele.imageVersFeuille(image);
}

void ModuleCopies::CopierCarte(Destination destination)
{
    if (const std::optional<QImage> image = PrendreImageCarte(m_contexte, m_fondNB->isChecked()))
        Livrer(*image, destination);
}

void ModuleCopies::CopierZone(Destination destination)
{
    const std::optional<QRect> zone = ZoneDelimitee(m_contexte.modele.traces);
    if (!zone)
        return;
    const std::optional<QImage> image = PrendreImageCarte(m_contexte, m_fondNB->isChecked(), zone);
    if (!image)
        return;
    // The zone has been taken: its rectangle goes, and "OK" is no longer offered for it.
    BitmapLayer &temporaire = m_contexte.vue->Layer(CoucheTemporaire);
    if (!temporaire.bitmap.Vide()) {
        temporaire.bitmap.Effacer(NoirTransparent);
        m_contexte.vue->LayerChanged(CoucheTemporaire);
    }
    emit m_contexte.modele.zoneConsommee();
    Livrer(*image, destination);
}

void ModuleCopies::Enregistrerlimagesous1Click()
{
    const QString fichier = NomFichierImage(m_contexte.fenetre, m_contexte.repertoireDonnees, QStringLiteral("jpg"));
    if (fichier.isEmpty())
        return;
    // The picture as it is shown, over the background shown.
    const std::optional<QImage> image = PrendreImageCarte(m_contexte, false);
    if (image && !image->isNull())
        EnregistrerImageSignalee(m_contexte.fenetre, *image, fichier);
}

} // namespace plako
