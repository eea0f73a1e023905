#include "moduleReperes.h"

#include "contexteCarte.h"
#include "geodesie.h"
#include "Tab_sup.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QMenu>

namespace plako {

ModuleReperes::ModuleReperes(ContexteCarte &contexte)
    : QObject(&contexte)
    , m_contexte(contexte)
{
    setObjectName(QStringLiteral("ModuleReperes"));

    QAction *charger = contexte.fichier->addAction(QStringLiteral("Charger des reperes"));
    charger->setObjectName(QStringLiteral("Chargerdesreperes1"));
    connect(charger, &QAction::triggered, this, &ModuleReperes::Chargerdesreperes1Click);
    contexte.fichier->addSeparator();
    QAction *fenetre = contexte.affichage->addAction(QStringLiteral("Fenêtre Repères"));
    fenetre->setObjectName(QStringLiteral("Fentrerepres1"));
    connect(fenetre, &QAction::triggered, this, &ModuleReperes::Fentrerepres1Click);
    contexte.affichage->addSeparator();

    // A kept route becomes a set of joined points, shown in the table as it grows.
    ModeleCarte &modele = contexte.modele;
    connect(&modele, &ModeleCarte::trajetCommence, this, [this] {
        Tableau()->Relier()->setChecked(true);
        Tableau()->GC()->setChecked(true);
    });
    connect(&modele, &ModeleCarte::pointTrajetAjoute, this, [this](int numero, double latitude, double longitude) {
        Tableau()->AjouterPointTrajet(numero, latitude, longitude, m_contexte.separateurs);
    });
}

TTableau_reperes *ModuleReperes::Tableau()
{
    if (!m_tableau) {
        m_tableau = new TTableau_reperes(m_contexte.fenetre);
        m_tableau->setWindowFlag(Qt::Window);
        m_tableau->setAttribute(Qt::WA_QuitOnClose, false);   // closing the map ends the program
        connect(m_tableau, &TTableau_reperes::valider, this, &ModuleReperes::ValiderReperes);
    }
    return m_tableau;
}

void ModuleReperes::ValiderReperes()
{
    ModeleCarte &modele = m_contexte.modele;
    EtatTraces &t = modele.traces;
    const bool relier = Tableau()->Relier()->isChecked();
    if (relier) {
        t.DistanceCumulee = 0;
        t.DistanceTrace = 0;
    }
    // The sets may be replaced: a route under way must not go on writing into them.
    t.TrajetEnCours = false;
    const ResultatValidation r = m_tableau->Valider(m_contexte.separateurs, modele.reperes);
    if (r.aDesPoints) {
        emit modele.tracesModifiees();
        const QVector<TRepere> &dernier = modele.reperes.Reperes.last();
        if (t.mode == ModeTrajet && dernier.size() > 1) {
            std::int64_t somme = 0;
            for (qsizetype i = 1; i < dernier.size(); ++i) {
                t.DistanceTrace = DistanceKm(dernier[i - 1].Latitude, dernier[i - 1].Longitude,
                                             dernier[i].Latitude, dernier[i].Longitude);
                somme += t.DistanceTrace;
            }
            t.DistanceCumulee = somme;
        }
    }
    emit modele.reperesValides(relier);
}

bool ModuleReperes::ChargerReperes(const QString &fichier)
{
    if (!Tableau()->ChargerFichier(fichier))
        return false;
    ValiderReperes();
    return true;
}

void ModuleReperes::Chargerdesreperes1Click()
{
    const QString fichier = QFileDialog::getOpenFileName(m_contexte.fenetre, QStringLiteral("Charger des reperes"),
                                                         m_contexte.repertoireDonnees,
                                                         QStringLiteral("fichier plakostra (*.pkm)"));
    if (!fichier.isEmpty())
        ChargerReperes(fichier);
}

void ModuleReperes::Fentrerepres1Click()
{
    Tableau()->show();
    Tableau()->raise();
}

} // namespace plako
