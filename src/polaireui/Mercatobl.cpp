#include "Mercatobl.h"

#include "arrondi.h"
#include "imageView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace plako {

double EchelleAjustee(const ImageView &vue)
{
    const int largeur = vue.Bitmap().Largeur();
    const int hauteur = vue.Bitmap().Hauteur();
    if (largeur <= 0 || hauteur <= 0)
        return 1.0;
    const QSize place = vue.maximumViewportSize();
    // A scale whose picture would round up past the view by a fraction of a pixel brings scroll
    // bars: a hair less than the exact fit.
    return std::min(static_cast<double>(place.width()) / largeur, static_cast<double>(place.height()) / hauteur)
        * (1.0 - 1e-9);
}

void MontrerAgrandie(QWidget *fenetre)
{
    if (!fenetre->isVisible())
        if (const QScreen *ecran = fenetre->screen())
            fenetre->setGeometry(ecran->availableGeometry());
    fenetre->showMaximized();
}

TMercatorOblique::TMercatorOblique(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MercatorOblique"));
    setWindowTitle(QStringLiteral("Projection Mercator oblique"));
    auto *colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    m_vue = new ImageView(this);
    m_vue->setObjectName(QStringLiteral("VueMercaObl"));
    colonne->addWidget(m_vue, 1);
    auto *panneau = new QHBoxLayout;
    panneau->setContentsMargins(6, 2, 6, 2);
    panneau->addWidget(new QLabel(QStringLiteral("Zoom"), this));
    m_valeurZoom = new QScrollBar(Qt::Horizontal, this);
    m_valeurZoom->setObjectName(QStringLiteral("ValeurZoom"));
    m_valeurZoom->setRange(20, 100);
    m_valeurZoom->setValue(90);
    m_valeurZoom->setMinimumWidth(200);
    panneau->addWidget(m_valeurZoom);
    panneau->addStretch(1);
    colonne->addLayout(panneau);
    connect(m_valeurZoom, &QScrollBar::valueChanged, this, [this](int position) { m_vue->SetScale(position / 100.0); });
}

void TMercatorOblique::Afficher(Bitmap32 image)
{
    m_vue->Bitmap() = std::move(image);
    m_vue->BitmapChanged();
    const double echelle = EchelleAjustee(*m_vue);
    m_vue->SetScale(echelle);
    const QSignalBlocker bloque(m_valeurZoom);
    m_valeurZoom->setValue(ArrondiInt(echelle * 100));
}

} // namespace plako
