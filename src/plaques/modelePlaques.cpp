#include "modelePlaques.h"

#include "cp1252.h"
#include "ligneTexte.h"

#include <QIODevice>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace plako {
namespace {

constexpr double Radians = std::numbers::pi / 180.0;

bool TypeDepuisClasse(const QString &classe, TypeLimite &type)
{
    static const std::array<std::pair<const char *, TypeLimite>, 7> classes = {{
        {"OSR", TypeLimite::Dorsale}, {"CRB", TypeLimite::Rift}, {"OTF", TypeLimite::Transformante},
        {"CTF", TypeLimite::Transformante}, {"OCB", TypeLimite::Collision}, {"CCB", TypeLimite::Collision},
        {"SUB", TypeLimite::Subduction},
    }};
    for (const auto &[nom, t] : classes)
        if (classe == QLatin1String(nom)) {
            type = t;
            return true;
        }
    return false;
}

bool Nombres(const QStringList &champs, int debut, int fin, double *valeurs)
{
    for (int i = debut; i < fin; ++i) {
        bool ok = false;
        valeurs[i - debut] = champs[i].toDouble(&ok);
        if (!ok || !std::isfinite(valeurs[i - debut]))
            return false;
    }
    return true;
}

bool Latitude(double v) { return std::fabs(v) <= 90.0; }
bool Longitude(double v) { return std::fabs(v) <= 180.0; }

} // namespace

QString NomTypeLimite(TypeLimite type)
{
    switch (type) {
    case TypeLimite::Dorsale: return QStringLiteral("dorsale");
    case TypeLimite::Rift: return QStringLiteral("rift");
    case TypeLimite::Transformante: return QStringLiteral("faille transformante");
    case TypeLimite::Collision: return QStringLiteral("collision");
    case TypeLimite::Subduction: return QStringLiteral("zone de subduction");
    }
    return {};
}

int ModelePlaques::Indice(const QString &code) const
{
    for (size_t i = 0; i < plaques.size(); ++i)
        if (plaques[i].code == code)
            return int(i);
    return -1;
}

bool LirePlaques(QIODevice &source, ModelePlaques &modele, QString &erreur)
{
    const QByteArray texte = source.readAll();
    const QList<QByteArrayView> lignes = DecouperLignes(texte);
    ModelePlaques lu;
    qint64 plaquesAnnoncees = -1, pasAnnonces = -1;
    qsizetype numero = 0;
    for (const QByteArrayView octets : lignes) {
        ++numero;
        const QString ligne = Cp1252VersTexte(octets).trimmed();
        const QStringList champs = ligne.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const auto illisible = [&] {
            erreur = QStringLiteral("ligne %1 illisible").arg(numero);
            return false;
        };
        if (numero == 1) {
            bool ok1 = false, ok2 = false;
            if (champs.size() == 4 && champs[0] == QLatin1String("PLAQUES")) {
                plaquesAnnoncees = champs[2].toLongLong(&ok1);
                pasAnnonces = champs[3].toLongLong(&ok2);
            }
            if (!ok1 || !ok2 || plaquesAnnoncees < 1 || pasAnnonces < 1) {
                erreur = QStringLiteral("ce n'est pas un fichier de plaques (la première ligne doit être "
                                        "« PLAQUES modèle plaques pas »)");
                return false;
            }
            continue;
        }
        if (ligne.isEmpty() || ligne.startsWith(QLatin1Char('#')))
            continue;
        if (champs[0] == QLatin1String("P")) {
            double v[3];
            if (champs.size() < 6 || !Nombres(champs, 2, 5, v) || !Latitude(v[0]) || !Longitude(v[1])
                || std::fabs(v[2]) > VitesseRotationMax || lu.Indice(champs[1]) >= 0)
                return illisible();
            lu.plaques.push_back({champs[1], champs.mid(5).join(QLatin1Char(' ')), {v[0], v[1], v[2]}});
        } else if (champs[0] == QLatin1String("S")) {
            PasLimite pas;
            double v[5];
            if (champs.size() != 10 || !TypeDepuisClasse(champs[3], pas.type) || !Nombres(champs, 5, 10, v)
                || v[0] < 0 || v[0] > VitesseLimiteMax || !Longitude(v[1]) || !Latitude(v[2]) || !Longitude(v[3])
                || !Latitude(v[4]))
                return illisible();
            pas.gauche = lu.Indice(champs[1]);
            pas.droite = lu.Indice(champs[2]);
            if (pas.gauche < 0 || pas.droite < 0)
                return illisible();
            if (pas.type == TypeLimite::Subduction) {
                if (champs[4] != champs[1] && champs[4] != champs[2])
                    return illisible();
                pas.chevauchanteAGauche = champs[4] == champs[1];
            }
            pas.vitesse = v[0];
            pas.lon1 = v[1];
            pas.lat1 = v[2];
            pas.lon2 = v[3];
            pas.lat2 = v[4];
            lu.pas.push_back(pas);
        } else {
            return illisible();
        }
        if (qint64(lu.plaques.size()) > plaquesAnnoncees || qint64(lu.pas.size()) > pasAnnonces) {
            erreur = QStringLiteral("ligne %1 : plus de plaques ou de pas de limites que les %2 et %3 annoncés")
                         .arg(numero).arg(plaquesAnnoncees).arg(pasAnnonces);
            return false;
        }
    }
    if (plaquesAnnoncees < 0) {
        erreur = QStringLiteral("fichier vide");
        return false;
    }
    if (qint64(lu.plaques.size()) != plaquesAnnoncees || qint64(lu.pas.size()) != pasAnnonces) {
        const QLocale fr(QLocale::French);
        erreur = QStringLiteral("fichier incomplet, %1 plaques lues sur %2 et %3 pas de limites sur %4")
                     .arg(fr.toString(qint64(lu.plaques.size())), fr.toString(plaquesAnnoncees),
                          fr.toString(qint64(lu.pas.size())), fr.toString(pasAnnonces));
        return false;
    }
    modele = std::move(lu);
    return true;
}

PoleEuler PoleRelatif(const PoleEuler &a, const PoleEuler &b)
{
    const auto vecteur = [](const PoleEuler &p) {
        const double phi = p.latitude * Radians, lambda = p.longitude * Radians;
        return std::array<double, 3>{p.degresParMa * std::cos(phi) * std::cos(lambda),
                                     p.degresParMa * std::cos(phi) * std::sin(lambda),
                                     p.degresParMa * std::sin(phi)};
    };
    const auto va = vecteur(a), vb = vecteur(b);
    const double x = va[0] - vb[0], y = va[1] - vb[1], z = va[2] - vb[2];
    const double norme = std::sqrt(x * x + y * y + z * z);
    if (norme < 1e-12)
        return {};
    return {std::asin(std::clamp(z / norme, -1.0, 1.0)) / Radians, std::atan2(y, x) / Radians, norme};
}

} // namespace plako
