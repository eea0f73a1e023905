#include "moduleAgeFonds.h"

#include "ageFonds.h"
#include "contexteCarte.h"
#include "couchesCarte.h"
#include "echelage.h"
#include "imageView.h"
#include "messages.h"

#include <QAction>
#include <QApplication>
#include <QImageReader>
#include <QMenu>

namespace plako {

namespace {

const QString ImageAge = QStringLiteral("age_unavcob.png");
const QString EchelleAge = QStringLiteral("echelle_age.png");

} // namespace

ModuleAgeFonds::ModuleAgeFonds(ContexteCarte &contexte)
    : QObject(&contexte)
    , m_contexte(contexte)
    , m_echage(new TEchage(contexte.fenetre))
{
    setObjectName(QStringLiteral("ModuleAgeFonds"));
    m_agefonds = contexte.CaseAffichage(QStringLiteral("age des fonds océaniques"), QStringLiteral("agefonds"));
    connect(m_agefonds, &QAction::triggered, this, &ModuleAgeFonds::agefondsClick);
    // A new background: the layer is made again at the new size.
    connect(&contexte, &ContexteCarte::fondChange, this, [this] {
        BitmapLayer &couche = m_contexte.vue->Layer(CoucheAge);
        if (couche.bitmap.Largeur() > 0) {
            couche.bitmap = Bitmap32();
            DessinerAgeFonds();
        }
    });
}

bool ModuleAgeFonds::DessinerAgeFonds()
{
    BitmapLayer &couche = m_contexte.vue->Layer(CoucheAge);
    if (couche.bitmap.Largeur() == 0) {
        const QString fichier = m_contexte.parametres.repertoireProgramme + ImageAge;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QImageReader lecteur(fichier);
        const QImage age = lecteur.read();
        const int w = m_contexte.geometrie.Largeur();
        const int h = m_contexte.geometrie.Hauteur();
        if (!age.isNull())
            couche.bitmap = CoucheAgeDepuisImage(age, w, h);
        QApplication::restoreOverrideCursor();
        if (age.isNull()) {
            ErreurApplication(TexteImageIllisible(fichier, lecteur.errorString()));
            return false;
        }
        couche.location = QRectF(0, 0, w, h);
    }
    couche.visible = true;
    m_contexte.vue->LayerChanged(CoucheAge);
    if (m_echage->ALegende()) {
        m_echage->PlacerContre(*m_contexte.fenetre);
        m_echage->show();
    }
    return true;
}

void ModuleAgeFonds::agefondsClick()
{
    BitmapLayer &couche = m_contexte.vue->Layer(CoucheAge);
    if (!m_agefonds->isChecked()) {
        couche.visible = false;
        couche.bitmap = Bitmap32();
        m_contexte.vue->LayerChanged(CoucheAge);
        m_echage->close();
        return;
    }
    if (!DessinerAgeFonds())
        return;
    const QString echelle = m_contexte.parametres.repertoireProgramme + EchelleAge;
    QString erreur;
    if (!m_echage->ChargerLegende(echelle, &erreur)) {
        ErreurApplication(TexteImageIllisible(echelle, erreur));
        return;
    }
    m_echage->PlacerContre(*m_contexte.fenetre);
    m_echage->show();
}

} // namespace plako
