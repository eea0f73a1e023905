#include "moduleAide.h"

#include "Tab_sup.h"
#include "configurationAide.h"
#include "contexteCarte.h"
#include "couchesCarte.h"
#include "imageView.h"
#include "messagesDonnees.h"
#include "moduleCatalogues.h"
#include "moduleGPS.h"
#include "moduleReperes.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QUrl>
#include <functional>

namespace plako {

namespace {

void Avertir(QWidget *parent, const QString &texte)
{
    QMessageBox::warning(parent, QStringLiteral("Avertissement"), texte, QMessageBox::Ok);
}

} // namespace

ModuleAide::ModuleAide(ContexteCarte &contexte)
    : QObject(&contexte)
    , m_contexte(contexte)
{
    setObjectName(QStringLiteral("ModuleAide"));

    QAction *charger = contexte.fichier->addAction(QStringLiteral("Charger un fichier de configuration"));
    charger->setObjectName(QStringLiteral("Chargerunichierdeconfiguration1"));
    connect(charger, &QAction::triggered, this, &ModuleAide::Chargerunichierdeconfiguration1Click);

    // "&Fichier d'aide" comes first, before "&A propos de...".
    QMenu *aide = contexte.aide;
    auto *fichierAide = new QAction(QStringLiteral("&Fichier d'aide"), aide);
    fichierAide->setObjectName(QStringLiteral("Fichierdaide1"));
    aide->insertAction(aide->actions().value(0), fichierAide);
    connect(fichierAide, &QAction::triggered, this, &ModuleAide::Fichierdaide1Click);
    aide->addSeparator();
    QAction *vider = aide->addAction(QStringLiteral("Vider la mémoire"));
    vider->setObjectName(QStringLiteral("Viderlammoire1"));
    connect(vider, &QAction::triggered, this, &ModuleAide::Viderlammoire1Click);
    m_N14 = aide->addSeparator();
    m_N14->setObjectName(QStringLiteral("N14"));
    m_N14->setVisible(false);
}

void ModuleAide::Chargerunichierdeconfiguration1Click()
{
    const QString fichier = QFileDialog::getOpenFileName(m_contexte.fenetre, QString(), m_contexte.repertoireDonnees,
                                                         QStringLiteral("configuration plakostra (*.pkc)"));
    if (!fichier.isEmpty())
        ChargerConfiguration(fichier);
}

void ModuleAide::ChargerConfiguration(const QString &fichier)
{
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        return;
    qDeleteAll(m_entrees);   // an action leaves its menu as it is deleted
    m_entrees.clear();
    m_listeFichiersAide.clear();

    const QString dossier = QFileInfo(fichier).absolutePath();
    QStringList refusees;
    const QVector<EntreeConfiguration> entrees = LireConfiguration(f);
    for (const EntreeConfiguration &e : entrees) {
        if (m_entrees.size() == EntreesMax) {
            Avertir(m_contexte.fenetre, QStringLiteral("Ce fichier de configuration a %1 lignes : le menu Aide n'en "
                                                       "reçoit que les %2 premières.")
                                            .arg(entrees.size())
                                            .arg(EntreesMax));
            break;
        }
        const QString chemin = CheminEntree(dossier, e.fichier);
        if (chemin.isEmpty())
            refusees.append(e.fichier);
        else if (e.automatique && !OuvrirEntree(chemin))
            break;
        auto *action = new QAction(e.legende, m_contexte.aide);
        action->setCheckable(true);
        action->setChecked(e.automatique && !chemin.isEmpty());
        if (chemin.isEmpty())
            action->setData(e.fichier);   // said again when the entry is clicked
        connect(action, &QAction::triggered, this, &ModuleAide::EntreeAideClick);
        m_contexte.aide->addAction(action);
        m_entrees.append(action);
        m_listeFichiersAide.append(chemin);
        m_N14->setVisible(true);
    }
    if (!refusees.isEmpty())
        Avertir(m_contexte.fenetre, QStringLiteral("Ces fichiers sont hors du dossier du cours et ne seront pas "
                                                   "ouverts :\n%1")
                                        .arg(refusees.join(QLatin1Char('\n'))));
}

bool ModuleAide::OuvrirEntree(const QString &fichier)
{
    // Files of the program go to the feature that reads them (false when the map has none).
    const QString extension = QFileInfo(fichier).suffix().toUpper();
    const bool programme = extension == QLatin1String("PKM") || extension == QLatin1String("GPS")
        || extension == QLatin1String("FSE");
    if (!QFileInfo::exists(fichier)) {
        Avertir(m_contexte.fenetre, TexteFichierNonTrouve(QDir::toNativeSeparators(fichier)));
        return !programme;   // a document handed to the desktop counts as opened all the same
    }
    if (extension == QLatin1String("PKM")) {
        auto *reperes = m_contexte.findChild<ModuleReperes *>();
        if (!reperes)
            return false;
        reperes->Tableau()->Ajouter()->setChecked(true);
        return reperes->ChargerReperes(fichier);
    }
    if (extension == QLatin1String("GPS")) {
        auto *gps = m_contexte.findChild<ModuleGPS *>();
        return gps && gps->ChargerGPS(fichier);
    }
    if (extension == QLatin1String("FSE")) {
        auto *catalogues = m_contexte.findChild<ModuleCatalogues *>();
        return catalogues && catalogues->ChargerSeismes(fichier);
    }
    // Any other document: the desktop's program for it, never a command line.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(fichier)))
        Avertir(m_contexte.fenetre, TexteFichierNonTrouve(QDir::toNativeSeparators(fichier)));
    return true;
}

void ModuleAide::EntreeAideClick()
{
    auto *action = qobject_cast<QAction *>(sender());
    const qsizetype i = m_entrees.indexOf(action);
    if (i < 0)
        return;
    // The item has toggled itself: its mark before the click is the opposite.
    const bool ouvertAvant = !action->isChecked();
    if (m_listeFichiersAide.at(i).isEmpty()) {
        action->setChecked(false);
        Avertir(m_contexte.fenetre, QStringLiteral("%1 est hors du dossier du cours : ce fichier n'est pas ouvert.")
                                        .arg(action->data().toString()));
        return;
    }
    const bool ouvert = OuvrirEntree(m_listeFichiersAide.at(i));
    action->setChecked(ouvert || ouvertAvant);
}

void ModuleAide::Fichierdaide1Click()
{
    const QString index = QDir::current().filePath(QStringLiteral("aide/index.html"));
    if (QFileInfo::exists(index))
        QDesktopServices::openUrl(QUrl::fromLocalFile(index));
}

void ModuleAide::Viderlammoire1Click()
{
    ModeleCarte &modele = m_contexte.modele;
    struct Liberation {
        const char *commande;
        CoucheCarte couche;
        std::function<void()> catalogue;
    };
    const Liberation liberations[] = {
        {"PointsGPS1", CoucheGPS, [&] { modele.stations.Vider(); }},
        {"Seismes1", CoucheSeismes, [&] { modele.seismes.Vider(); }},
        {"Volcans1", CoucheVolcans, [&] { modele.volcans.Vider(); }},
        {"agefonds", CoucheAge, nullptr},
        {"Niveaumarin", CoucheNiveau, nullptr},
    };
    for (const Liberation &l : liberations) {
        const auto *commande = m_contexte.fenetre->findChild<QAction *>(QLatin1String(l.commande));
        if (!commande || commande->isChecked())
            continue;
        m_contexte.vue->Layer(l.couche).bitmap = Bitmap32();
        m_contexte.vue->LayerChanged(l.couche);
        if (l.catalogue)
            l.catalogue();
    }
}

} // namespace plako
