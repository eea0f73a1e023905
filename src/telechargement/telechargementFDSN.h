#pragma once
// The download of a request from an FDSN event service, one query at a time, each answer written
// to a file of a folder as it arrives (never held whole). Qt Network speaks HTTP: redirections are
// followed, gzip answers are taken apart on the way.
//
// What each answer leads to:
//   - 200 with a list of events: a part received; an empty body or 204: a part without events;
//     a body that is not a list (an HTML page, ...) stops everything;
//   - 200 cut short (the connection closed before the end): the part is missing, the others are
//     still asked; the outcome says how many are missing and offers the complete ones;
//   - 400 saying "N matching events exceeds search limit of L", or 413: the part is cut into
//     periods small enough (into two when the answer gives no number) and these are asked;
//   - 500, 502, 503, 504: asked again after a pause that doubles each time (or what the service
//     asks in Retry-After, up to two minutes), then given up;
//   - any other error, a refused connection, an unknown host, or no byte for `delaiSansReponseMs`:
//     everything stops, with the service's message in a French sentence.
#include "requeteFDSN.h"

#include <QByteArray>
#include <QFile>
#include <QNetworkAccessManager>
#include <QObject>
#include <QTimer>

#include <deque>
#include <vector>

class QNetworkReply;

namespace plako {

struct ReglagesTelechargement {
    int delaiSansReponseMs = 60'000;   // no byte for this long: the query is given up
    int essais = 4;                    // tries of a query the service answers 500, 502, 503 or 504
    int attenteMs = 2'000;             // pause before the second try, doubled before each next one
    int partiesMax = 1000;             // a request is never cut into more queries
};

struct BilanTelechargement {
    enum Issue { EnCours, Complet, Incomplet, Echec, Annule };
    Issue issue = EnCours;
    QString message;                 // French, for Echec
    std::vector<QString> fichiers;   // the answers received whole and not empty, in part order
    int parties = 0;                 // parts answered whole, empty or missing
    int partiesManquantes = 0;       // parts whose answer was cut short
    int requetes = 0;                // queries sent
    bool Offrable() const { return issue == Complet || issue == Incomplet; }
};

class TelechargementFDSN : public QObject {
    Q_OBJECT
public:
    explicit TelechargementFDSN(QObject *parent = nullptr);
    ~TelechargementFDSN() override;

    ReglagesTelechargement reglages;

    // Starts the request; the answers are written into `dossier`, which the caller owns (a
    // temporary folder) and which must exist. A download under way is cancelled first.
    void Demarrer(const DemandeFDSN &demande, const QString &dossier);
    // Stops the download: the outcome is Annule.
    void Annuler();
    bool EnCours() const { return m_bilan.issue == BilanTelechargement::EnCours && m_demarre; }
    const BilanTelechargement &Bilan() const { return m_bilan; }

signals:
    // Events of the answers received so far (counted as they arrive: a part given up takes its
    // count back), parts done and parts known so far.
    void progression(qint64 seismesRecus, int partiesFaites, int partiesPrevues);
    // The download is over (whatever the outcome): see Bilan().
    void termine();

private:
    void Suivante();
    void Envoyer();
    void Lire();
    void Fin(QNetworkReply *reponse);
    void Reessayer(int statut, const QByteArray &retryAfter, const QString &message);
    void Decouper(int morceaux);
    void PartieFaite();
    void SansReponse();
    void Interrompre();
    void Terminer(BilanTelechargement::Issue issue, const QString &message = QString());
    void Progresser();
    QString Hote() const;

    QNetworkAccessManager m_reseau;
    DemandeFDSN m_demande;
    QString m_dossier;
    bool m_demarre = false;
    BilanTelechargement m_bilan;
    std::deque<PartieFDSN> m_aFaire;   // the current part first
    int m_essai = 0;                   // tries of the current part so far
    QNetworkReply *m_reponse = nullptr;
    QFile m_fichier;                   // the current answer, while its status is 200
    QByteArray m_corps;                // the start of an error answer
    int m_numeroFichier = 0;
    bool m_delaiDepasse = false;
    bool m_annule = false;
    QTimer m_silence;                  // no byte for too long
    QTimer m_pause;                    // before trying again

    // Counting the events of the answer under way, as its bytes arrive.
    void Compter(QByteArrayView octets);
    qint64 m_seismesRecus = 0;         // in the parts received whole
    qint64 m_seismesPartie = 0;        // in the answer under way
    bool m_modeJSON = false;
    bool m_modeConnu = false;
    bool m_debutLigne = true;
    bool m_enteteVue = false;          // a CSV answer: its first line names the columns
    QByteArray m_reste;                // the last bytes of the previous piece (JSON)
};

} // namespace plako
