#include "messagesDonnees.h"

#include "cp1252.h"

#include <QStringList>

namespace plako {

QString TexteFichierNonTrouve(const QString &nomComplet)
{
    return QStringLiteral("Fichier ") + nomComplet + QStringLiteral(" non trouvé");
}

QString TexteAucunVolcan() { return QStringLiteral("Aucun volcan trouvé."); }

QString TexteFormatGPSNonReconnu()
{
    return QStringLiteral("format non reconnu : aucune ligne n'a pu être lue. Les stations GPS se lisent "
                          "dans un fichier binaire « .gps », dans une table texte du JPL (une ligne d'en-tête "
                          "contenant « LAT », puis des lignes « POS » et « VEL » de six nombres), dans un fichier "
                          "de vitesses MIDAS du Nevada Geodetic Laboratory (avec la liste des stations "
                          "« DataHoldings.txt » dans le même dossier) ou dans un fichier « .vel » d'EarthScope "
                          "(UNAVCO/GAGE).");
}

QString TexteFormatSeismesNonReconnu()
{
    return QStringLiteral("format non reconnu : aucune ligne n'a pu être lue. Les séismes se lisent dans "
                          "un fichier binaire « .fse », dans un export CSV ou GeoJSON du catalogue ComCat de "
                          "l'USGS, dans la liste texte d'un service FDSN (en-tête « #EventID|Time|Latitude|... »), "
                          "ou dans un export texte à colonnes fixes (une ligne de neuf tirets, puis un "
                          "séisme par ligne : date et heure en colonnes 1-22, latitude 24-31, longitude 33-41, "
                          "profondeur 43-48, magnitude 50-54).");
}

QString TexteFormatVolcansNonReconnu()
{
    return QStringLiteral("format non reconnu : aucune ligne n'a pu être lue. Les volcans se lisent dans "
                          "un fichier binaire « .fvo », dans la liste CSV des volcans holocènes du Global "
                          "Volcanism Program (Smithsonian) ou dans un export texte à colonnes fixes (une ligne "
                          "de neuf tirets, puis un volcan par ligne : nom en colonnes 11-35, latitude 63-69, "
                          "longitude 71-78, altitude 81-85).");
}

QString TexteCoordonneesMidasAbsentes()
{
    return QStringLiteral("positions des stations introuvables : un fichier de vitesses MIDAS se lit avec la "
                          "liste des stations du Nevada Geodetic Laboratory (« DataHoldings.txt ») placée dans "
                          "le même dossier.");
}

QString TexteLignesIgnorees(const ResultatFichier &r)
{
    QString texte;
    if (r.lignesIgnorees > 0)
        texte = r.premiereLigneIgnoree > 0
                    ? QStringLiteral("%1 ligne(s) illisible(s) ignorée(s) (première : ligne %2).")
                          .arg(r.lignesIgnorees).arg(r.premiereLigneIgnoree)
                    : QStringLiteral("%1 entrée(s) illisible(s) ignorée(s).").arg(r.lignesIgnorees);
    if (r.autresEvenements > 0)
        texte += (texte.isEmpty() ? QString() : QStringLiteral(" "))
               + QStringLiteral("%1 événement(s) d'un autre type que « earthquake » laissé(s) de côté.")
                     .arg(r.autresEvenements);
    return texte;
}

namespace {

bool AEchapper(char32_t c)
{
    if (c == 0xFFFD)
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString CiterEntree(QStringView texte)
{
    QString citation;
    for (qsizetype i = 0; i < texte.size();) {
        char32_t c = texte[i].unicode();
        qsizetype n = 1;
        if (texte[i].isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(texte[i], texte[i + 1]);
            n = 2;
        }
        QString morceau;
        if (AEchapper(c)) {
            const QString hexa = QString::number(uint(c), 16).toUpper();
            morceau = c < 0x100 ? QStringLiteral("\\x") + hexa.rightJustified(2, u'0')
                                : QStringLiteral("\\u{") + hexa.rightJustified(4, u'0') + u'}';
        } else if (c == u'\\') {
            morceau = QStringLiteral("\\\\");
        } else {
            morceau = texte.sliced(i, n).toString();
        }
        if (citation.size() + morceau.size() > LongueurCitation)
            return citation + QChar(0x2026);
        citation += morceau;
        i += n;
    }
    return citation;
}

QString CiterEntree(QByteArrayView octets)
{
    // Every byte gives at least one character: one more byte than the quotation holds is enough
    // to know that it is cut.
    return CiterEntree(Cp1252VersTexte(octets.first(std::min(octets.size(), LongueurCitation + 1))));
}

QString TexteChargerGPS() { return QStringLiteral("Charger un fichier GPS"); }
QString TexteEnregistrerGPS() { return QStringLiteral("Enregistrer les vecteurs affichés comme données GPS"); }
QString TexteChargerSeismes() { return QStringLiteral("Charger un fichier Séismes"); }
QString TexteEnregistrerSeismes() { return QStringLiteral("Enregistrer le fichier de séismes"); }
QString TexteChargerVolcans() { return QStringLiteral("Charger un fichier de volcans"); }
QString TexteEnregistrerVolcans() { return QStringLiteral("Enregistrer le fichier de volcans"); }
QString TexteRechercherUnVolcan() { return QStringLiteral("Rechercher un volcan"); }

QString FiltreOuvrirGPS() { return QStringLiteral("GPS|*.gps|Texte|*.txt|Tous|*.*"); }
QString FiltreOuvrirSeismes()
{
    return QStringLiteral("Seismes|*.fse|Texte|*.txt|USGS CSV, GeoJSON|*.csv;*.geojson;*.json|Tous|*.*");
}
QString FiltreOuvrirVolcans() { return QStringLiteral("Volcans|*.fvo|Texte|*.txt|GVP CSV|*.csv|Tous|*.*"); }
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
