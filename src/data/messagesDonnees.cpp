#include "messagesDonnees.h"

#include <QStringList>

namespace plako {

QString TexteFichierNonTrouve(const QString &nomComplet)
{
    return QStringLiteral("Fichier ") + nomComplet + QStringLiteral(" non trouvé");
}

QString TexteAucunVolcan() { return QStringLiteral("Aucun volcan trouvé."); }

QString TexteChargerGPS() { return QStringLiteral("Charger un fichier GPS"); }
QString TexteEnregistrerGPS() { return QStringLiteral("Enregistrer les vecteurs affichés comme données GPS"); }
QString TexteChargerSeismes() { return QStringLiteral("Charger un fichier Séismes"); }
QString TexteEnregistrerSeismes() { return QStringLiteral("Enregistrer le fichier de séismes"); }
QString TexteChargerVolcans() { return QStringLiteral("Charger un fichier de volcans"); }
QString TexteEnregistrerVolcans() { return QStringLiteral("Enregistrer le fichier de volcans"); }
QString TexteRechercherUnVolcan() { return QStringLiteral("Rechercher un volcan"); }

QString FiltreOuvrirGPS() { return QStringLiteral("GPS|*.gps|Texte|*.txt|Tous|*.*"); }
QString FiltreOuvrirSeismes() { return QStringLiteral("Seismes|*.fse|Texte|*.txt"); }
QString FiltreOuvrirVolcans() { return QStringLiteral("Volcans|*.fvo|Texte|*.txt"); }
QString FiltreEnregistrerGPS() { return QStringLiteral("fichier binaire gps|gps"); }
QString FiltreEnregistrerSeismes() { return QStringLiteral("fichier binaire séisme|fse"); }
QString FiltreEnregistrerVolcans() { return QStringLiteral("fichier binaire volcans|fvo"); }

QString FiltreQt(const QString &filtre)
{
    const QStringList parties = filtre.split(u'|');
    QStringList resultat;
    for (qsizetype i = 0; i + 1 < parties.size(); i += 2) {
        QStringList motifs = parties[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString &m : motifs)
            if (!m.contains(u'*'))
                m = QStringLiteral("*.") + m;
        resultat << parties[i] + QStringLiteral(" (") + motifs.join(u' ') + u')';
    }
    return resultat.join(QStringLiteral(";;"));
}

QString TexteTitreRecherche() { return QStringLiteral("Recherche d'un volcan"); }
QString TexteNomARechercher() { return QStringLiteral("Nom à rechercher"); }
QString TexteBoutonRechercher() { return QStringLiteral("Rechercher"); }
QString TexteEtiquetteVolcan() { return QStringLiteral("Volcan :"); }

QString TexteGroupeVolcans(int groupe)
{
    switch (groupe) {
    case 0: return QStringLiteral("à lave fluide");
    case 1: return QStringLiteral("sous-marin \r\nou sous-glaciaire");
    case 2: return QStringLiteral("à lave visqueuse\r\nou explosif");
    case 3: return QStringLiteral("cône de projections");
    case 4: return QStringLiteral("autre (fumeroles,\r\nchamps hydrothermaux)");
    default: return {};
    }
}

} // namespace plako
