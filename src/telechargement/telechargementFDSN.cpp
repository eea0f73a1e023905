#include "telechargementFDSN.h"

#include "importsSeismes.h"
#include "messagesDonnees.h"
#include "messagesTelechargement.h"

#include <QDir>
#include <QHostAddress>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <cmath>

namespace plako {

namespace {

// Bytes of an error answer kept for its message.
constexpr qsizetype CorpsErreurMax = 16 * 1024;
// Bytes of an answer held in memory before they are written.
constexpr qint64 TamponReponse = 512 * 1024;
// Longest pause asked by a service (Retry-After) that is waited for.
constexpr int AttenteMaxMs = 120'000;

// The system's proxy settings, except for the machine itself.
class ProxySysteme : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &requete) override
    {
        const QString hote = requete.peerHostName();
        if (hote == QLatin1String("localhost") || QHostAddress(hote).isLoopback())
            return {QNetworkProxy::NoProxy};
        return systemProxyForQuery(requete);
    }
};

} // namespace

TelechargementFDSN::TelechargementFDSN(QObject *parent)
    : QObject(parent)
{
    m_reseau.setProxyFactory(new ProxySysteme);
    m_silence.setSingleShot(true);
    connect(&m_silence, &QTimer::timeout, this, &TelechargementFDSN::SansReponse);
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &TelechargementFDSN::Envoyer);
}

TelechargementFDSN::~TelechargementFDSN()
{
    if (m_reponse) {
        m_reponse->disconnect(this);
        m_reponse->abort();
        delete m_reponse;
    }
    if (m_fichier.isOpen())
        m_fichier.remove();
}

QString TelechargementFDSN::Hote() const
{
    return m_demande.service.host();
}

void TelechargementFDSN::Demarrer(const DemandeFDSN &demande, const QString &dossier)
{
    if (EnCours())
        Annuler();
    m_demande = demande;
    m_dossier = dossier;
    m_bilan = {};
    m_aFaire.clear();
    for (const PartieFDSN &p : PartiesInitiales(demande))
        m_aFaire.push_back(p);
    m_seismesRecus = 0;
    m_annule = false;
    m_demarre = true;
    Suivante();
}

void TelechargementFDSN::Annuler()
{
    if (!EnCours())
        return;
    m_annule = true;
    Interrompre();
    Terminer(BilanTelechargement::Annule);
}

void TelechargementFDSN::Interrompre()
{
    // Aborting a reply finishes it, and Fin() takes it; should it not, Fin() is called here.
    if (QNetworkReply *reponse = m_reponse) {
        reponse->abort();
        if (m_reponse == reponse)
            Fin(reponse);
    }
}

void TelechargementFDSN::Suivante()
{
    if (m_aFaire.empty()) {
        Terminer(m_bilan.partiesManquantes > 0 ? BilanTelechargement::Incomplet : BilanTelechargement::Complet);
        return;
    }
    m_essai = 0;
    Envoyer();
}

void TelechargementFDSN::Envoyer()
{
    QNetworkRequest requete(UrlRequeteFDSN(m_demande, m_aFaire.front()));
    requete.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("plakostra"));
    ++m_essai;
    ++m_bilan.requetes;
    m_corps.clear();
    m_seismesPartie = 0;
    m_modeConnu = false;
    m_modeJSON = false;
    m_debutLigne = true;
    m_enteteVue = false;
    m_reste.clear();
    m_delaiDepasse = false;
    m_fichier.setFileName(QDir(m_dossier).filePath(QStringLiteral("reponse-%1.txt").arg(++m_numeroFichier, 4, 10, QLatin1Char('0'))));

    m_reponse = m_reseau.get(requete);
    QNetworkReply *reponse = m_reponse;
    // What arrives faster than it is written waits in the connection, not in memory.
    reponse->setReadBufferSize(TamponReponse);
    connect(reponse, &QNetworkReply::readyRead, this, &TelechargementFDSN::Lire);
    connect(reponse, &QNetworkReply::metaDataChanged, this, [this] { m_silence.start(); });
    connect(reponse, &QNetworkReply::finished, this, [this, reponse] { Fin(reponse); });
    m_silence.start(reglages.delaiSansReponseMs);
    Progresser();
}

void TelechargementFDSN::Lire()
{
    if (!m_reponse)
        return;
    m_silence.start();
    const int statut = m_reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    while (m_reponse->bytesAvailable() > 0) {
        const QByteArray octets = m_reponse->read(64 * 1024);
        if (statut != 200) {
            m_corps += octets.first(std::min(octets.size(), CorpsErreurMax - m_corps.size()));
            continue;
        }
        if (!m_fichier.isOpen() && !m_fichier.open(QIODevice::WriteOnly)) {
            Terminer(BilanTelechargement::Echec, TexteEcritureReponse(m_fichier.errorString()));
            return;
        }
        if (m_fichier.write(octets) != octets.size()) {
            Terminer(BilanTelechargement::Echec, TexteEcritureReponse(m_fichier.errorString()));
            return;
        }
        if (m_corps.size() < 4096)
            m_corps += octets.first(std::min<qsizetype>(octets.size(), 4096 - m_corps.size()));
        Compter(octets);
    }
    Progresser();
}

void TelechargementFDSN::Compter(QByteArrayView octets)
{
    for (qsizetype i = 0; i < octets.size() && !m_modeConnu; ++i) {
        const char c = octets[i];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            m_modeConnu = true;
            m_modeJSON = c == '{';
        }
    }
    if (m_modeJSON) {
        // A feature is `"type":"Feature"`; the collection's own type is "FeatureCollection".
        static const QByteArrayView motif("\"Feature\"");
        const QByteArray texte = m_reste + octets.toByteArray();
        for (qsizetype p = texte.indexOf(motif); p >= 0; p = texte.indexOf(motif, p + motif.size()))
            ++m_seismesPartie;
        m_reste = texte.right(motif.size() - 1);
        return;
    }
    for (const char c : octets) {
        if (m_debutLigne) {
            if (c == '\n' || c == '\r')
                continue;
            m_debutLigne = false;
            // The first line of a CSV answer names the columns; lines of "#" are FDSN headers.
            if (c != '#' && m_enteteVue)
                ++m_seismesPartie;
            m_enteteVue = true;
        }
        if (c == '\n' || c == '\r')
            m_debutLigne = true;
    }
}

void TelechargementFDSN::Progresser()
{
    const int prevues = m_bilan.parties + int(m_aFaire.size());
    emit progression(m_seismesRecus + m_seismesPartie, m_bilan.parties, prevues);
}

void TelechargementFDSN::SansReponse()
{
    if (!m_reponse)
        return;
    m_delaiDepasse = true;
    Interrompre();
}

void TelechargementFDSN::Fin(QNetworkReply *reponse)
{
    if (reponse != m_reponse)
        return;
    m_silence.stop();
    if (!m_annule && !m_delaiDepasse)
        Lire();
    if (!m_reponse)
        return;   // Lire() ended the download
    m_reponse = nullptr;
    reponse->deleteLater();
    if (m_fichier.isOpen())
        m_fichier.close();
    if (m_bilan.issue != BilanTelechargement::EnCours)
        return;
    if (m_annule) {
        Terminer(BilanTelechargement::Annule);
        return;
    }
    if (m_delaiDepasse) {
        Terminer(BilanTelechargement::Echec, TexteDelaiDepasse(Hote(), reglages.delaiSansReponseMs));
        return;
    }
    const int statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError erreur = reponse->error();
    if (statut == 0) {
        switch (erreur) {
        case QNetworkReply::ConnectionRefusedError:
            Terminer(BilanTelechargement::Echec, TexteConnexionRefusee(Hote()));
            return;
        case QNetworkReply::HostNotFoundError:
            Terminer(BilanTelechargement::Echec, TexteHoteIntrouvable(Hote()));
            return;
        case QNetworkReply::SslHandshakeFailedError:
            Terminer(BilanTelechargement::Echec, TexteConnexionSure(Hote(), reponse->errorString()));
            return;
        default:
            Terminer(BilanTelechargement::Echec, TexteReseauIndisponible(Hote(), reponse->errorString()));
            return;
        }
    }
    const QString message = MessageService(m_corps);
    switch (statut) {
    case 200:
        if (erreur == QNetworkReply::RemoteHostClosedError || erreur == QNetworkReply::TimeoutError
            || erreur == QNetworkReply::UnknownNetworkError) {
            // Cut short: the part is missing, the others are still asked.
            m_fichier.remove();
            ++m_bilan.partiesManquantes;
            PartieFaite();
            return;
        }
        if (erreur != QNetworkReply::NoError) {
            // A body that Qt could not take apart (said to be compressed and not), or another
            // breach of the protocol.
            m_fichier.remove();
            const QByteArray codage = reponse->rawHeader("Content-Encoding");
            Terminer(BilanTelechargement::Echec, codage.isEmpty() ? TexteReponseIllisible(reponse->errorString())
                                                                  : TexteReponseMalCodee(QString::fromLatin1(codage)));
            return;
        }
        if (m_fichier.size() > 0 && !m_corps.trimmed().isEmpty()) {
            if (FormeListeSeismes(m_corps) == FormeListe::Aucune) {
                m_fichier.remove();
                Terminer(BilanTelechargement::Echec,
                         TexteReponseInattendue(CiterEntree(QString::fromUtf8(m_corps.left(200)).simplified())));
                return;
            }
            m_bilan.fichiers.push_back(m_fichier.fileName());
            m_seismesRecus += m_seismesPartie;
        } else {
            m_fichier.remove();
        }
        PartieFaite();
        return;
    case 204:
        PartieFaite();
        return;
    case 400:
        if (const std::optional<Depassement> d = DepassementLimite(m_corps)) {
            Decouper(int(std::min<qint64>((d->evenements + d->limite - 1) / d->limite, reglages.partiesMax)));
            return;
        }
        Terminer(BilanTelechargement::Echec, TexteDemandeRefusee(message));
        return;
    case 413: {
        const std::optional<Depassement> d = DepassementLimite(m_corps);
        Decouper(d ? int(std::min<qint64>((d->evenements + d->limite - 1) / d->limite, reglages.partiesMax)) : 2);
        return;
    }
    case 404:
        Terminer(BilanTelechargement::Echec, TexteAdresseInconnue(reponse->url().adjusted(QUrl::RemoveQuery).toString()));
        return;
    case 500:
    case 502:
    case 503:
    case 504:
        Reessayer(statut, reponse->rawHeader("Retry-After"), message);
        return;
    default:
        Terminer(BilanTelechargement::Echec, TexteErreurService(statut, message));
        return;
    }
}

void TelechargementFDSN::PartieFaite()
{
    m_aFaire.pop_front();
    ++m_bilan.parties;
    m_seismesPartie = 0;
    Progresser();
    Suivante();
}

void TelechargementFDSN::Decouper(int morceaux)
{
    const PartieFDSN partie = m_aFaire.front();
    const std::vector<PartieFDSN> parties = DecouperPartie(partie, std::max(2, morceaux));
    const int prevues = m_bilan.parties + int(m_aFaire.size()) - 1 + int(parties.size());
    if (parties.empty() || prevues > reglages.partiesMax) {
        Terminer(BilanTelechargement::Echec, TexteTropDeSeismes());
        return;
    }
    m_aFaire.pop_front();
    m_aFaire.insert(m_aFaire.begin(), parties.begin(), parties.end());
    Suivante();
}

void TelechargementFDSN::Reessayer(int statut, const QByteArray &retryAfter, const QString &message)
{
    if (m_essai >= reglages.essais) {
        Terminer(BilanTelechargement::Echec, TexteServiceIndisponible(statut, m_essai, message));
        return;
    }
    qint64 attente = qint64(reglages.attenteMs) << (m_essai - 1);
    bool ok = false;
    const qint64 demande = retryAfter.trimmed().toLongLong(&ok);
    if (ok && demande >= 0)
        attente = std::max(attente, demande * 1000);
    m_pause.start(int(std::min<qint64>(attente, AttenteMaxMs)));
    Progresser();
}

void TelechargementFDSN::Terminer(BilanTelechargement::Issue issue, const QString &message)
{
    if (m_bilan.issue != BilanTelechargement::EnCours)
        return;
    m_silence.stop();
    m_pause.stop();
    if (QNetworkReply *reponse = std::exchange(m_reponse, nullptr)) {
        reponse->disconnect(this);
        reponse->abort();
        reponse->deleteLater();
    }
    if (m_fichier.isOpen() || issue == BilanTelechargement::Echec || issue == BilanTelechargement::Annule) {
        m_fichier.close();
        m_fichier.remove();
    }
    m_bilan.issue = issue;
    m_bilan.message = message;
    if (issue == BilanTelechargement::Echec || issue == BilanTelechargement::Annule) {
        for (const QString &f : m_bilan.fichiers)
            QFile::remove(f);
        m_bilan.fichiers.clear();
    }
    m_demarre = false;
    emit termine();
}

} // namespace plako
