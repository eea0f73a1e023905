#include "serveurFDSN.h"

#include "champsTexte.h"
#include "gzipfile.h"
#include "ligneTexte.h"

#include <QDateTime>
#include <QTcpSocket>

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Bytes waiting in a socket before the next events are made.
constexpr qint64 EnAttenteMax = 256 * 1024;

QByteArray Gzip(const QByteArray &octets)
{
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray sortie(qsizetype(deflateBound(&z, uLong(octets.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(octets.constData()));
    z.avail_in = uInt(octets.size());
    z.next_out = reinterpret_cast<Bytef *>(sortie.data());
    z.avail_out = uInt(sortie.size());
    deflate(&z, Z_FINISH);
    sortie.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return sortie;
}

QByteArray Raison(int statut)
{
    switch (statut) {
    case 200: return "OK";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 413: return "Payload Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

QByteArray TypeContenu(const QByteArray &format)
{
    return format == "csv" ? "text/csv" : format == "geojson" ? "application/json" : "text/plain";
}

QByteArray ChampCSV(const QByteArray &champ)
{
    if (!champ.contains(',') && !champ.contains('"'))
        return champ;
    QByteArray c = champ;
    c.replace("\"", "\"\"");
    return '"' + c + '"';
}

QByteArray ChaineJSON(const QByteArray &texte)
{
    QByteArray s = "\"";
    for (const char c : texte) {
        if (c == '"' || c == '\\')
            s += '\\';
        s += c;
    }
    return s + '"';
}

QByteArray NombreJSON(const QByteArray &texte)
{
    return texte.isEmpty() ? QByteArray("null") : texte;
}

qint64 Millisecondes(const QString &texte)
{
    QDateTime t = QDateTime::fromString(texte, Qt::ISODateWithMs);
    t.setTimeSpec(Qt::UTC);
    return t.toMSecsSinceEpoch();
}

} // namespace

struct ServeurFDSN::Connexion {
    QTcpSocket *socket = nullptr;
    QByteArray requete;
    bool repondu = false;
    Reponse reponse;
    std::size_t suivant = 0;   // next event to write
    bool repris = false;       // past its pause
    bool fini = false;
};

ServeurFDSN::ServeurFDSN(int copies, QObject *parent)
    : QObject(parent), m_copies(std::max(1, copies))
{
    QByteArray liste;
    QString erreur;
    if (!plakodata::readGzip(QStringLiteral(PLAKO_LISTE_COMCAT), liste, erreur))
        qFatal("liste ComCat illisible : %s", qPrintable(erreur));
    const QList<QByteArrayView> lignes = plako::DecouperLignes(liste);
    m_enteteCSV = lignes.front().toByteArray();
    for (qsizetype n = 1; n < lignes.size(); ++n) {
        Evenement e;
        if (!plako::DecouperChampsCSV(lignes[n], e.champs) || e.champs.size() != 22)
            continue;
        e.id = e.champs[11];
        e.ms = Millisecondes(QString::fromLatin1(e.champs[0]));
        e.latitude = e.champs[1].toDouble();
        e.longitude = e.champs[2].toDouble();
        bool ok = false;
        e.magnitude = e.champs[4].toDouble(&ok);
        if (!ok)
            e.magnitude = std::numeric_limits<double>::quiet_NaN();
        m_base.push_back(std::move(e));
    }
    std::stable_sort(m_base.begin(), m_base.end(), [](const Evenement &a, const Evenement &b) { return a.ms < b.ms; });
    connect(&m_serveur, &QTcpServer::newConnection, this, &ServeurFDSN::NouvelleConnexion);
    m_serveur.listen(QHostAddress::LocalHost);
}

ServeurFDSN::~ServeurFDSN()
{
    for (Connexion *c : m_connexions) {
        c->socket->disconnect(this);
        c->socket->abort();
        delete c;
    }
}

QString ServeurFDSN::Adresse() const
{
    return QStringLiteral("http://127.0.0.1:%1/fdsnws/event/1/").arg(Port());
}

QByteArray ServeurFDSN::Identifiant(qint64 i) const
{
    const qint64 copie = i % m_copies;
    return copie == 0 ? Base(i).id : Base(i).id + '-' + QByteArray::number(copie + 1);
}

std::vector<qint64> ServeurFDSN::Selection(const QUrlQuery &q) const
{
    auto nombre = [&](const char *nom, double defaut) {
        bool ok = false;
        const double v = q.queryItemValue(QLatin1String(nom)).toDouble(&ok);
        return ok ? v : defaut;
    };
    const qint64 debut = q.hasQueryItem(QStringLiteral("starttime")) ? Millisecondes(q.queryItemValue(QStringLiteral("starttime")))
                                                                     : std::numeric_limits<qint64>::min();
    const qint64 fin = q.hasQueryItem(QStringLiteral("endtime")) ? Millisecondes(q.queryItemValue(QStringLiteral("endtime")))
                                                                 : std::numeric_limits<qint64>::max();
    const double magMin = nombre("minmagnitude", -100);
    const double latMin = nombre("minlatitude", -90), latMax = nombre("maxlatitude", 90);
    const double lonMin = nombre("minlongitude", -180), lonMax = nombre("maxlongitude", 180);
    std::vector<qint64> choisis;
    for (std::size_t b = 0; b < m_base.size(); ++b) {
        const Evenement &e = m_base[b];
        if (e.ms < debut || e.ms > fin || !(e.magnitude >= magMin) || e.latitude < latMin || e.latitude > latMax
            || e.longitude < lonMin || e.longitude > lonMax)
            continue;
        for (int k = 0; k < m_copies; ++k)
            choisis.push_back(qint64(b) * m_copies + k);
    }
    return choisis;
}

QByteArray ServeurFDSN::Entete(const QByteArray &format) const
{
    if (format == "csv")
        return m_enteteCSV + '\n';
    if (format == "geojson")
        return "{\"type\":\"FeatureCollection\",\"metadata\":{\"title\":\"test\"},\"features\":[";
    return "#EventID|Time|Latitude|Longitude|Depth/km|Author|Catalog|Contributor|ContributorID|MagType|Magnitude|"
           "MagAuthor|EventLocationName|EventType\n";
}

QByteArray ServeurFDSN::Fin(const QByteArray &format) const
{
    return format == "geojson" ? QByteArray("]}\n") : QByteArray();
}

QByteArray ServeurFDSN::Ligne(qint64 i, const QByteArray &format) const
{
    const QList<QByteArray> &c = Base(i).champs;
    const QByteArray id = Identifiant(i);
    if (format == "csv") {
        QByteArray ligne;
        for (qsizetype k = 0; k < c.size(); ++k)
            ligne += (k ? "," : "") + ChampCSV(k == 11 ? id : c[k]);
        return ligne + '\n';
    }
    if (format == "geojson") {
        return "{\"type\":\"Feature\",\"properties\":{\"mag\":" + NombreJSON(c[4]) + ",\"place\":" + ChaineJSON(c[13])
             + ",\"time\":" + QByteArray::number(Base(i).ms) + ",\"type\":" + ChaineJSON(c[14])
             + ",\"magType\":" + ChaineJSON(c[5]) + "},\"geometry\":{\"type\":\"Point\",\"coordinates\":["
             + NombreJSON(c[2]) + ',' + NombreJSON(c[1]) + ',' + NombreJSON(c[3]) + "]},\"id\":" + ChaineJSON(id) + '}';
    }
    QByteArray temps = c[0];
    if (temps.endsWith('Z'))
        temps.chop(1);
    return id + '|' + temps + '|' + c[1] + '|' + c[2] + '|' + c[3] + '|' + c[20] + '|' + c[10] + '|' + c[10] + '|'
         + id + '|' + c[5] + '|' + c[4] + '|' + c[21] + '|' + c[13] + '|' + c[14] + '\n';
}

QByteArray ServeurFDSN::Corps(const std::vector<qint64> &evenements, const QByteArray &format) const
{
    QByteArray corps = Entete(format);
    for (std::size_t k = 0; k < evenements.size(); ++k)
        corps += (format == "geojson" && k ? "," : "") + Ligne(evenements[k], format);
    return corps + Fin(format);
}

void ServeurFDSN::Reprendre()
{
    for (Connexion *c : std::as_const(m_connexions)) {
        c->repris = true;
        Ecrire(c);
    }
}

void ServeurFDSN::NouvelleConnexion()
{
    while (QTcpSocket *socket = m_serveur.nextPendingConnection()) {
        auto *c = new Connexion;
        c->socket = socket;
        m_connexions.append(c);
        connect(socket, &QTcpSocket::readyRead, this, [this, c] { Lire(c); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, c] { Ecrire(c); });
        connect(socket, &QTcpSocket::disconnected, this, [this, c] {
            m_connexions.removeOne(c);
            c->socket->disconnect(this);
            c->socket->deleteLater();
            delete c;
        });
    }
}

void ServeurFDSN::Lire(Connexion *c)
{
    c->requete += c->socket->readAll();
    if (c->repondu)
        return;
    const qsizetype fin = c->requete.indexOf("\r\n\r\n");
    if (fin < 0)
        return;
    c->repondu = true;
    const QList<QByteArray> lignes = c->requete.left(fin).split('\n');
    Requete r;
    const QList<QByteArray> premiere = lignes.front().trimmed().split(' ');
    const QByteArray cible = premiere.value(1);
    const qsizetype q = cible.indexOf('?');
    r.chemin = q < 0 ? cible : cible.left(q);
    if (q >= 0)
        r.parametres = QUrlQuery(QString::fromLatin1(cible.mid(q + 1)));
    for (qsizetype n = 1; n < lignes.size(); ++n) {
        const qsizetype deuxPoints = lignes[n].indexOf(':');
        if (deuxPoints > 0)
            r.entetes.insert(lignes[n].left(deuxPoints).trimmed().toLower(), lignes[n].mid(deuxPoints + 1).trimmed());
    }
    requetes.append(r);
    Repondre(c, r);
}

void ServeurFDSN::Repondre(Connexion *c, const Requete &requete)
{
    Reponse &rep = c->reponse;
    if (requete.chemin != "/fdsnws/event/1/query") {
        rep.statut = 404;
        rep.corps = "Error 404: Not Found\n";
    } else {
        rep.format = requete.parametres.queryItemValue(QStringLiteral("format")).toLatin1();
        if (rep.format.isEmpty())
            rep.format = "text";
        rep.evenements = Selection(requete.parametres);
        const qint64 n = qint64(rep.evenements.size());
        if (limite > 0 && n > limite) {
            rep.evenements.clear();
            rep.statut = refus413 ? 413 : 400;
            rep.corps = "Error " + QByteArray::number(rep.statut) + ": " + Raison(rep.statut) + "\n\n"
                      + QByteArray::number(n) + " matching events exceeds search limit of " + QByteArray::number(limite)
                      + ". Modify the search to match fewer events.\n\nUsage details are available from "
                        "https://earthquake.usgs.gov/fdsnws/event/1\n\nRequest:\n"
                      + requete.chemin + "\n";
        }
    }
    if (ajuster)
        ajuster(requete, int(requetes.size()), rep);
    if (rep.muet)
        return;
    if (rep.statut != 200)
        rep.evenements.clear();
    // What is not written as it goes is written whole.
    const bool enFlux = rep.statut == 200 && rep.corps.isEmpty() && !rep.gzip && rep.couperApres < 0;
    if (rep.statut == 200 && rep.corps.isEmpty() && !enFlux)
        rep.corps = Corps(rep.evenements, rep.format);
    if (rep.gzip) {
        rep.corps = Gzip(rep.corps);
        rep.entetes.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
    }
    QByteArray tete = "HTTP/1.1 " + QByteArray::number(rep.statut) + ' ' + Raison(rep.statut) + "\r\n"
                    + "Content-Type: " + TypeContenu(rep.format) + "\r\nConnection: close\r\n";
    for (const auto &[nom, valeur] : std::as_const(rep.entetes))
        tete += nom + ": " + valeur + "\r\n";
    if (enFlux)
        tete += "Transfer-Encoding: chunked\r\n";
    else if (rep.statut != 204)
        tete += "Content-Length: " + QByteArray::number(rep.corps.size()) + "\r\n";
    c->socket->write(tete + "\r\n");
    if (!enFlux) {
        c->socket->write(rep.couperApres >= 0 ? rep.corps.left(rep.couperApres) : rep.corps);
        c->fini = true;
        c->socket->disconnectFromHost();
        return;
    }
    c->socket->write(QByteArray::number(Entete(rep.format).size(), 16) + "\r\n" + Entete(rep.format) + "\r\n");
    Ecrire(c);
}

void ServeurFDSN::Ecrire(Connexion *c)
{
    if (c->fini || !c->repondu || c->reponse.muet)
        return;
    const Reponse &rep = c->reponse;
    const std::size_t pause = rep.pauseApres < 0 || c->repris ? rep.evenements.size() : std::size_t(rep.pauseApres);
    while (c->socket->bytesToWrite() < EnAttenteMax) {
        if (c->suivant >= pause && pause < rep.evenements.size())
            return;
        if (c->suivant >= rep.evenements.size()) {
            const QByteArray fin = Fin(rep.format);
            if (!fin.isEmpty())
                c->socket->write(QByteArray::number(fin.size(), 16) + "\r\n" + fin + "\r\n");
            c->socket->write("0\r\n\r\n");
            c->fini = true;
            c->socket->disconnectFromHost();
            return;
        }
        QByteArray morceau;
        for (int k = 0; k < 500 && c->suivant < std::min(pause, rep.evenements.size()); ++k, ++c->suivant)
            morceau += (rep.format == "geojson" && c->suivant ? "," : "") + Ligne(rep.evenements[c->suivant], rep.format);
        c->socket->write(QByteArray::number(morceau.size(), 16) + "\r\n" + morceau + "\r\n");
    }
}
