#include "panneauStylo.h"

#include "bitmap32.h"
#include "couleurs.h"
#include "primitives.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSpinBox>

namespace plako {

PanneauStylo::PanneauStylo(QWidget *parent)
    : QWidget(parent)
    , m_couleur(new QLabel(this))
    , m_epais(new QLabel(this))
    , m_spin(new QSpinBox(this))
{
    auto *ligne = new QHBoxLayout(this);
    ligne->setContentsMargins(4, 0, 4, 0);
    m_couleur->setObjectName(QStringLiteral("PanCouleur"));
    m_couleur->setFixedSize(25, 25);
    m_couleur->setAccessibleName(QStringLiteral("Couleur du trait"));
    m_couleur->setToolTip(QStringLiteral("Couleur du trait (double clic pour la changer)"));
    m_couleur->installEventFilter(this);
    m_epais->setObjectName(QStringLiteral("epais"));
    m_epais->setFixedSize(TaillePastille, TaillePastille);
    m_epais->setAccessibleName(QStringLiteral("Épaisseur du trait"));
    m_spin->setObjectName(QStringLiteral("SpinButton1"));
    m_spin->setRange(0, EpaisseurMax);
    m_spin->setToolTip(QStringLiteral("choix de l'épaisseur"));
    m_spin->setStatusTip(QStringLiteral("choix de l'épaisseur du trait"));
    m_spin->setAccessibleName(QStringLiteral("choix de l'épaisseur"));
    connect(m_spin, &QSpinBox::valueChanged, this, [this](int v) {
        Rafraichir();
        emit epaisseurChangee(v);
    });
    ligne->addWidget(m_couleur);
    ligne->addWidget(m_epais);
    ligne->addWidget(m_spin);
    Rafraichir();
}

int PanneauStylo::Epaisseur() const
{
    return m_spin->value();
}

void PanneauStylo::Rafraichir()
{
    const QColor c = VersQColor(CouleurCourante);
    m_couleur->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(c.name()));
    m_couleur->setAccessibleDescription(c.name());
    Bitmap32 tuile(TaillePastille, TaillePastille);
    DessinerPastille(tuile, m_spin->value(), CouleurCourante);
    m_epais->setPixmap(QPixmap::fromImage(tuile.Image()));
}

bool PanneauStylo::eventFilter(QObject *objet, QEvent *event)
{
    if (objet == m_couleur && event->type() == QEvent::MouseButtonDblClick) {
        TColor32 choisie;
        if (ChoisirCouleur(window(), CouleurCourante, choisie)) {
            CouleurCourante = choisie;
            Rafraichir();
        }
        return true;
    }
    return QWidget::eventFilter(objet, event);
}

void PanneauStylo::changeEvent(QEvent *event)
{
    // The other window may have changed the shared colour meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Rafraichir();
    QWidget::changeEvent(event);
}

} // namespace plako
