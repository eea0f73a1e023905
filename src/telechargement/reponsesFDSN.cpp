#include "reponsesFDSN.h"

#include "catalogues.h"
#include "fichiersSeismes.h"
#include "messagesTelechargement.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace plako {

namespace {

constexpr qint64 Morceau = 64 * 1024;

FormeListe FormeFichier(QFile &fichier)
{
    return FormeListeSeismes(fichier.peek(4096));
}

// Line ends of a file, read piece by piece.
qint64 CompterLignes(const QString &nom)
{
    QFile fichier(nom);
    if (!fichier.open(QIODevice::ReadOnly))
        return 0;
    qint64 n = 0;
    QByteArray morceau(Morceau, Qt::Uninitialized);
    for (qint64 lu; (lu = fichier.read(morceau.data(), Morceau)) > 0;)
        n += std::count(morceau.cbegin(), morceau.cbegin() + lu, '\n');
    return n;
}

// Copies what is left of `source` into `sortie` piece by piece.
bool Copier(QFile &source, QIODevice &sortie)
{
    QByteArray morceau(Morceau, Qt::Uninitialized);
    qint64 lu;
    while ((lu = source.read(morceau.data(), Morceau)) > 0)
        if (sortie.write(morceau.constData(), lu) != lu)
            return false;
    return lu == 0;
}

// Takes the header of a text answer: the leading blank and "#" lines of FDSN text, the first line
// of CSV.
void PasserEntete(QFile &source, FormeListe forme)
{
    if (forme == FormeListe::ComCatCSV) {
        source.readLine();
        return;
    }
    while (!source.atEnd()) {
        const QByteArray debut = source.peek(LongueurLigneFDSN);
        const QByteArray ligne = debut.left(debut.indexOf('\n') + 1).trimmed();
        if (!ligne.isEmpty() && !ligne.startsWith('#'))
            return;
        source.readLine();
    }
}

QString Extension(FormeListe forme)
{
    switch (forme) {
    case FormeListe::ComCatCSV:
        return QStringLiteral(".csv");
    case FormeListe::GeoJSON:
        return QStringLiteral(".geojson");
    case FormeListe::FDSN:
    case FormeListe::Aucune:
        break;
    }
    return QStringLiteral(".txt");
}

} // namespace

ResultatFichier LireReponsesFDSN(const std::vector<QString> &reponses, const OptionsSeismes &options,
                                 SeismesTelecharges &resultat)
{
    resultat = {};
    qint64 place = 0;
    for (const QString &nom : reponses)
        place += CompterLignes(nom);
    resultat.seismes.reserve(std::size_t(std::min(place, MaxSeismes)));
    resultat.cles.reserve(std::size_t(std::min(place, MaxSeismes)));

    for (const QString &nom : reponses) {
        QFile fichier(nom);
        if (!fichier.open(QIODevice::ReadOnly))
            return ResultatFichier::Echec(TexteReponseIllisible(fichier.errorString()));
        ResultatFichier lu;
        if (FormeFichier(fichier) == FormeListe::FDSN) {
            lu = ImporterSeismesFDSN(fichier, options, resultat.seismes, &resultat.cles);
        } else {
            std::vector<TSeisme> seismes;
            std::vector<quint64> cles;
            lu = ImporterSeismes(fichier, Separateurs(), seismes, options, &cles);
            cles.resize(seismes.size(), 0);
            resultat.seismes.insert(resultat.seismes.end(), seismes.begin(), seismes.end());
            resultat.cles.insert(resultat.cles.end(), cles.begin(), cles.end());
        }
        if (!lu)
            return ResultatFichier::Echec(TexteReponseIllisible(lu.erreur));
        resultat.lignesIgnorees += lu.lignesIgnorees;
        resultat.autresEvenements += lu.autresEvenements;
    }
    resultat.doublons = RetirerDoublons(resultat.seismes, resultat.cles);
    if (std::all_of(resultat.cles.begin(), resultat.cles.end(), [](quint64 c) { return c == 0; }))
        std::vector<quint64>().swap(resultat.cles);
    return {};
}

ResultatFichier EnregistrerTelechargement(const QString &nomFse, const std::vector<TSeisme> &seismes,
                                          const std::vector<QString> &reponses, QStringList *ecrits)
{
    const QFileInfo info(nomFse);
    const QString base = info.suffix().compare(QLatin1String("fse"), Qt::CaseInsensitive) == 0
        ? info.path() + u'/' + info.completeBaseName()
        : nomFse;

    // The forms of the answers: one file for text answers of one form.
    std::vector<FormeListe> formes;
    for (const QString &nom : reponses) {
        QFile fichier(nom);
        if (!fichier.open(QIODevice::ReadOnly))
            return ResultatFichier::Echec(TexteReponseIllisible(fichier.errorString()));
        formes.push_back(FormeFichier(fichier));
    }
    const bool unSeul = !formes.empty() && formes.front() != FormeListe::GeoJSON
        && std::all_of(formes.begin(), formes.end(), [&](FormeListe f) { return f == formes.front(); });

    auto ecrireSource = [&](const QString &nom, std::size_t premier, std::size_t dernier) {
        return EcrireFichier(nom, [&](QIODevice &sortie) {
            for (std::size_t i = premier; i < dernier; ++i) {
                QFile source(reponses[i]);
                if (!source.open(QIODevice::ReadOnly))
                    return ResultatFichier::Echec(source.errorString());
                if (i > premier)
                    PasserEntete(source, formes[i]);
                if (!Copier(source, sortie))
                    return ResultatFichier::Echec(QStringLiteral("Erreur d'écriture : %1").arg(sortie.errorString()));
            }
            return ResultatFichier{};
        });
    };
    QStringList noms;
    if (unSeul) {
        noms << base + Extension(formes.front());
        if (ResultatFichier r = ecrireSource(noms.back(), 0, reponses.size()); !r)
            return r;
    } else {
        for (std::size_t i = 0; i < reponses.size(); ++i) {
            noms << base + (i == 0 ? QString() : QStringLiteral("-%1").arg(i + 1)) + Extension(formes[i]);
            if (ResultatFichier r = ecrireSource(noms.back(), i, i + 1); !r)
                return r;
        }
    }
    if (ResultatFichier r = EcrireFichier(nomFse, [&](QIODevice &f) { return EcrireSeismesBinaire(f, seismes); }); !r)
        return r;
    noms.prepend(nomFse);
    if (ecrits)
        *ecrits = noms;
    return {};
}

} // namespace plako
