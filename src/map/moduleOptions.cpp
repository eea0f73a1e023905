#include "moduleOptions.h"

#include "ChcoulCarte.h"
#include "contexteCarte.h"
#include "messages.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QSignalBlocker>

namespace plako {

ModuleOptions::ModuleOptions(ContexteCarte &contexte)
    : QObject(&contexte)
    , m_contexte(contexte)
{
    setObjectName(QStringLiteral("ModuleOptions"));
    contexte.affichage->addSeparator();
    QAction *choix = contexte.affichage->addAction(QStringLiteral("&Choix..."));
    choix->setObjectName(QStringLiteral("Choix1"));
    connect(choix, &QAction::triggered, this, &ModuleOptions::Choix1Click);
    // Not offered in the menu: the dialog sets it.
    m_pointsEpais = contexte.affichage->addAction(QStringLiteral("Points épais"));
    m_pointsEpais->setObjectName(QStringLiteral("Pointsepais"));
    m_pointsEpais->setCheckable(true);
    m_pointsEpais->setChecked(contexte.reglages.pointsEpais);
    m_pointsEpais->setVisible(false);
    connect(m_pointsEpais, &QAction::toggled, this, &ModuleOptions::PointsepaisClick);
}

TChoixCouleursCarte *ModuleOptions::ChoixCouleurs()
{
    if (!m_choix)
        m_choix = new TChoixCouleursCarte(m_contexte.fenetre);
    return m_choix;
}

void ModuleOptions::PointsepaisClick(bool coche)
{
    // Every layer drawn with points follows.
    m_contexte.reglages.pointsEpais = coche;
    m_contexte.RedessinerCouches();
}

void ModuleOptions::Choix1Click()
{
    TChoixCouleursCarte *choix = ChoixCouleurs();
    choix->Charger(OptionsDepuis(m_contexte.reglages), m_contexte.policeReperes);
    choix->adjustSize();
    if (const QScreen *ecran = m_contexte.fenetre->screen())
        choix->move(ecran->availableGeometry().center() - choix->rect().center());
    if (choix->exec() == QDialog::Accepted)
        Appliquer(choix->Options(), choix->Police());
}

void ModuleOptions::Appliquer(const OptionsCarte &options, const QFont &police)
{
    ContexteCarte &c = m_contexte;
    AppliquerOptions(options, c.reglages);
    {
        const QSignalBlocker bloque(m_pointsEpais);
        m_pointsEpais->setChecked(options.pointsEpais);
    }
    c.policeReperes = police;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (const std::optional<ChoixFond> choix = ChoisirFond(options.fondNB, options.cartePrecise, c.reglages, c.parametres)) {
        Bitmap32 fond;
        if (fond.Charger(choix->fichier)) {
            c.MontrerFond(std::move(fond));
            c.reglages.fondNBAffiche = choix->fondNB;
            c.reglages.cartePreciseAffichee = choix->precise;
        } else {
            QApplication::restoreOverrideCursor();
            MessageErreur(c.fenetre, choix->message);
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
    }
    c.RedessinerCouches();
    QApplication::restoreOverrideCursor();
}

} // namespace plako
