#include "reperes.h"

#include "cp1252.h"
#include "format.h"
#include "ligneTexte.h"
#include "messagesDonnees.h"
#include "nombreTexte.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace plako {

// ---------------------------------------------------------------------------------------------
// Sets

void EnsemblesReperes::Vider()
{
    Reperes.clear();
    ReperesRelies.clear();
    ReperesGrandCercle.clear();
}

int EnsemblesReperes::AjouterEnsemble(bool relies, bool grandCercle)
{
    // The flags follow the sets even if someone left them shorter.
    ReperesRelies.resize(Reperes.size());
    ReperesGrandCercle.resize(Reperes.size());
    Reperes.append(QVector<TRepere>());
    ReperesRelies.append(relies);
    ReperesGrandCercle.append(grandCercle);
    return int(Reperes.size() - 1);
}

void EnsemblesReperes::Reduire(qsizetype n)
{
    n = std::max<qsizetype>(0, n);
    if (Reperes.size() > n)
        Reperes.resize(n);
    ReperesRelies.resize(Reperes.size());
    ReperesGrandCercle.resize(Reperes.size());
}

// ---------------------------------------------------------------------------------------------
// Table

QStringList TableReperes::Entetes()
{
    return {QStringLiteral("Nom"), QStringLiteral("Latitude"), QStringLiteral("Longitude"),
            QStringLiteral("disposition")};
}

TableReperes TableReperes::Initiale()
{
    TableReperes t;
    t.Cellules.append(Entetes());
    t.Cellules.append(QStringList(ColonnesReperes, QString()));
    return t;
}

QString TableReperes::Cellule(int ligne, int colonne) const
{
    if (ligne < 0 || ligne >= Cellules.size())
        return {};
    return Cellules[ligne].value(colonne);
}

void TableReperes::DefinirCellule(int ligne, int colonne, const QString &texte)
{
    if (ligne < 0 || colonne < 0)
        return;
    Redimensionner(std::max(Lignes(), ligne + 1), std::max(Colonnes(), colonne + 1));
    Cellules[ligne][colonne] = texte;
}

void TableReperes::Redimensionner(int lignes, int colonnes)
{
    lignes = std::max(0, lignes);
    colonnes = std::max(0, colonnes);
    Cellules.resize(lignes);
    for (QStringList &ligne : Cellules) {
        while (ligne.size() < colonnes)
            ligne.append(QString());
        while (ligne.size() > colonnes)
            ligne.removeLast();
    }
}

// ---------------------------------------------------------------------------------------------
// ".pkm" files

namespace {

QString ErreurEntier(QByteArrayView texte)
{
    return QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(CiterEntree(texte));
}

// A whole number in decimal: spaces around, an optional sign, digits, nothing else.
std::optional<qint64> LireEntier(QByteArrayView texte)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && texte[debut] == ' ')
        ++debut;
    while (fin > debut && texte[fin - 1] == ' ')
        --fin;
    bool negatif = false;
    if (debut < fin && (texte[debut] == '+' || texte[debut] == '-')) {
        negatif = texte[debut] == '-';
        ++debut;
    }
    if (debut == fin)
        return std::nullopt;
    qint64 valeur = 0;
    for (qsizetype i = debut; i < fin; ++i) {
        const char c = texte[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        valeur = valeur * 10 + (c - '0');
        if (valeur > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    return negatif ? -valeur : valeur;
}

// Whole content of the device, at most `limite` bytes; nullopt past the limit.
std::optional<QByteArray> LireTout(QIODevice &fichier, qint64 limite)
{
    QByteArray tout;
    for (;;) {
        // Modest pieces: a device that hands out a few bytes at a time must not cost a
        // buffer of the whole limit per read.
        const QByteArray morceau = fichier.read(std::min<qint64>(64 * 1024, limite + 1 - tout.size()));
        if (morceau.isEmpty())
            break;
        tout += morceau;
        if (tout.size() > limite)
            return std::nullopt;
    }
    return tout;
}

QByteArray LigneFichier(const QString &texte)
{
    // A line break inside a cell would shift every later line of the file.
    QString t = texte;
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return TexteVersCp1252(t) + "\r\n";
}

} // namespace

QString LireFichierReperes(QIODevice &fichier, TableReperes &table)
{
    const std::optional<QByteArray> tout = LireTout(fichier, MaxOctetsFichierReperes);
    if (!tout)
        return QStringLiteral("Le fichier est trop grand pour une table de repères");
    const QList<QByteArrayView> lignes = DecouperLignes(*tout);
    const auto ligne = [&](qint64 i) {
        return i < lignes.size() ? lignes[qsizetype(i)] : QByteArrayView();
    };

    const std::optional<qint64> colonnes = LireEntier(ligne(0));
    if (!colonnes)
        return ErreurEntier(ligne(0));
    const std::optional<qint64> lignesAnnoncees = LireEntier(ligne(1));
    if (!lignesAnnoncees)
        return ErreurEntier(ligne(1));
    if (*colonnes < 1 || *colonnes > MaxColonnesReperes)
        return QStringLiteral("Nombre de colonnes incorrect : %1").arg(*colonnes);
    if (*lignesAnnoncees < 1)
        return QStringLiteral("Nombre de lignes incorrect : %1").arg(*lignesAnnoncees);

    // A file that holds fewer cells than its counts announce is cut: reading on would take its
    // "R" and "GC" lines for cells. The check also keeps a damaged count from claiming memory the
    // file does not back.
    const qint64 C = *colonnes;
    const qint64 R = *lignesAnnoncees;
    if (R > MaxLignesReperes)
        return QStringLiteral("Le fichier contient plus de %1 lignes de repères")
            .arg(MaxLignesReperes);
    const qint64 cellulesLues = std::max<qint64>(0, lignes.size() - 2);
    if (cellulesLues < R * C)
        return QStringLiteral("Le fichier est incomplet : %1 cellules annoncées (%2 lignes de %3 colonnes), "
                              "il n'a que %4 lignes après ces deux nombres")
            .arg(R * C).arg(R).arg(C).arg(cellulesLues);

    TableReperes lue;
    lue.Ajouter = table.Ajouter;
    lue.Cellules.reserve(R);
    qint64 n = 2;
    for (qint64 r = 0; r < R; ++r) {
        QStringList rangee;
        rangee.reserve(C);
        for (qint64 c = 0; c < C; ++c)
            rangee.append(Cp1252VersTexte(ligne(n++)));
        lue.Cellules.append(rangee);
    }
    // The flags follow the cells.
    const qint64 apres = 2 + R * C;
    lue.Relier = ligne(apres) == QByteArrayView("R");
    lue.GC = ligne(apres + 1) == QByteArrayView("GC");
    table = std::move(lue);
    return {};
}

QString LireFichierReperes(const QString &nomFichier, TableReperes &table)
{
    QFile fichier(nomFichier);
    if (!fichier.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 : %2").arg(QDir::toNativeSeparators(nomFichier), fichier.errorString());
    return LireFichierReperes(fichier, table);
}

QString EnregistrerFichierReperes(QIODevice &fichier, const TableReperes &table)
{
    QByteArray texte;
    texte += QByteArray::number(table.Colonnes()) + "\r\n";
    texte += QByteArray::number(table.Lignes()) + "\r\n";
    for (const QStringList &rangee : table.Cellules)
        for (const QString &cellule : rangee)
            texte += LigneFichier(cellule);
    texte += table.Relier ? "R\r\n" : "N\r\n";
    texte += table.GC ? "GC\r\n" : "N\r\n";
    if (fichier.write(texte) != texte.size())
        return fichier.errorString().isEmpty() ? QStringLiteral("Erreur d'écriture")
                                               : fichier.errorString();
    return {};
}

QString EnregistrerFichierReperes(const QString &nomFichier, const TableReperes &table)
{
    QSaveFile fichier(nomFichier);
    if (!fichier.open(QIODevice::WriteOnly))
        return fichier.errorString();
    const QString erreur = EnregistrerFichierReperes(fichier, table);
    if (!erreur.isEmpty()) {
        fichier.cancelWriting();
        return erreur;
    }
    if (!fichier.commit())
        return fichier.errorString();
    return {};
}

// ---------------------------------------------------------------------------------------------
// Validation

QString NomRepere(const QString &cellule)
{
    if (cellule.size() <= LongueurNomRepere)
        return cellule;
    qsizetype n = LongueurNomRepere;
    if (cellule.at(n - 1).isHighSurrogate())
        --n;
    return cellule.left(n);
}

QString CodeRepere(const QString &cellule)
{
    if (!cellule.isEmpty()) {
        const QChar c = cellule.at(0).toUpper();
        if (c == QLatin1Char('N') || c == QLatin1Char('S') || c == QLatin1Char('E')
            || c == QLatin1Char('P'))
            return QString(c);
    }
    return QStringLiteral("O");
}

namespace {

// The first `autre` of the cell becomes the decimal mark (the cell is rewritten), then the text
// is read as a number; nullopt when it is none.
std::optional<double> LireCoordonnee(TableReperes &table, int ligne, int colonne,
                                     const Separateurs &seps)
{
    if (colonne >= table.Colonnes())
        return std::nullopt;
    QString &cellule = table.Cellules[ligne][colonne];
    const qsizetype position = cellule.indexOf(seps.autre);
    if (position >= 0)
        cellule[position] = seps.decimal;
    if (cellule.isEmpty())
        return std::nullopt;
    return ConvertirNombre(TexteVersCp1252(cellule), seps);
}

} // namespace

ResultatValidation ValiderReperes(TableReperes &table, const Separateurs &seps,
                                  EnsemblesReperes &ensembles)
{
    ResultatValidation resultat;
    resultat.relier = table.Relier;

    int q = 0;
    if (table.Ajouter) {
        q = ensembles.AjouterEnsemble(table.Relier, table.GC);
    } else {
        ensembles.Reduire(1);
        if (ensembles.Reperes.isEmpty())
            ensembles.AjouterEnsemble(table.Relier, table.GC);
        q = 0;
    }
    resultat.ensemble = q;

    QVector<TRepere> points;
    for (int i = 1; i < table.Lignes(); ++i) {
        const std::optional<double> latitude = LireCoordonnee(table, i, ColonneLatitude, seps);
        if (!latitude || std::abs(*latitude) > 90.0)
            break;
        const std::optional<double> longitude = LireCoordonnee(table, i, ColonneLongitude, seps);
        if (!longitude || std::abs(*longitude) > 360.0)
            break;
        TRepere r;
        r.Latitude = *latitude;
        r.Longitude = *longitude;
        r.Nom = NomRepere(table.Cellule(i, ColonneNom));
        r.Code = CodeRepere(table.Cellule(i, ColonneDisposition));
        if (ColonneDisposition < table.Colonnes())
            table.Cellules[i][ColonneDisposition] = r.Code;
        points.append(r);
    }

    // Without any row read the set keeps what it had (a new set stays empty).
    if (!points.isEmpty()) {
        ensembles.Reperes[q] = points;
        ensembles.ReperesRelies[q] = table.Relier;
        ensembles.ReperesGrandCercle[q] = table.GC;
    }
    if (ensembles.Reperes[q].isEmpty()) {
        ensembles.Reduire(q);
        resultat.aDesPoints = false;
    } else {
        resultat.aDesPoints = true;
    }
    return resultat;
}

// ---------------------------------------------------------------------------------------------
// Clipboard and route

namespace {

QString LigneCopie(const QStringList &rangee)
{
    return rangee.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

} // namespace

QString TexteCopieTout(const TableReperes &table, const QString &titre)
{
    QString texte = titre + QLatin1Char('\n');
    for (const QStringList &rangee : table.Cellules)
        texte += LigneCopie(rangee);
    return texte;
}

QString TexteCopieLignes(const TableReperes &table, const QString &titre, const QList<int> &lignes)
{
    QString texte = titre + QLatin1Char('\n');
    if (!table.Cellules.isEmpty())
        texte += LigneCopie(table.Cellules.first());
    for (int l : lignes)
        if (l >= 0 && l < table.Lignes())
            texte += LigneCopie(table.Cellules[l]);
    return texte;
}

void AjouterPointTrajet(TableReperes &table, int nbPointsTrajet, double latitude,
                        double longitude, const Separateurs &seps)
{
    nbPointsTrajet = std::max(1, nbPointsTrajet);
    if (table.Cellules.isEmpty())
        table.Cellules.append(TableReperes::Entetes());
    table.Redimensionner(nbPointsTrajet + 1, std::max(table.Colonnes(), ColonnesReperes));
    const auto coordonnee = [&](double v) {
        const QString t = FormatImage(v, QStringLiteral("###.##"), seps);
        return t.isEmpty() ? QStringLiteral("0") : t;
    };
    QStringList &rangee = table.Cellules[nbPointsTrajet];
    rangee[ColonneNom].clear();
    rangee[ColonneLatitude] = coordonnee(latitude);
    rangee[ColonneLongitude] = coordonnee(longitude);
    rangee[ColonneDisposition] = QStringLiteral("O");
}

} // namespace plako
