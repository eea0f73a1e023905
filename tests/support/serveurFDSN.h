#pragma once
// An earthquake service for the tests, listening on 127.0.0.1 (a port the system gives): it
// answers the queries of the FDSN event web service ("/fdsnws/event/1/query") from the ComCat list
// carried with the data builder (tools/plakodata/data), the events of the period (both bounds
// included), of the minimum magnitude and of the zone, in time order, as FDSN text (with an
// EventType column), as CSV (the list's own rows) or as GeoJSON. Like ComCat, it refuses a query
// of more than `limite` events with a 400 saying how many it found (or with a 413).
//
// To make answers larger than the list, the service can hold each event `copies` times, each copy
// with an id of its own ("us7000abcd", "us7000abcd-2", ...) at the same time and place.
//
// Every answer can be changed by the test before it is sent (`ajuster`): its status, its body,
// gzip, a connection closed after some bytes of the body, a pause after some events until the test
// lets it go on, or no answer at all. A body made of
// events is written as it goes out (chunked), never held whole, unless it is gzipped or cut.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTcpServer>
#include <QUrlQuery>

#include <functional>
#include <vector>

class QTcpSocket;

class ServeurFDSN : public QObject {
    Q_OBJECT
public:
    struct Evenement {
        QByteArray id;
        qint64 ms = 0;            // origin time, ms since 1970-01-01 UTC
        double magnitude = 0.0;
        double latitude = 0.0, longitude = 0.0;
        QList<QByteArray> champs; // the 22 fields of its CSV row
    };
    struct Requete {
        QByteArray chemin;
        QUrlQuery parametres;
        QMap<QByteArray, QByteArray> entetes;   // names in lower case
    };
    struct Reponse {
        int statut = 200;
        QList<QPair<QByteArray, QByteArray>> entetes;
        QByteArray corps;                // a body given whole...
        std::vector<qint64> evenements;  // ...or the events written (index into the held events)
        QByteArray format = "text";      // of the events: "text", "csv" or "geojson"
        bool gzip = false;
        qint64 couperApres = -1;         // close the connection after this many bytes of the body
        qint64 pauseApres = -1;          // stop after this many events, until Reprendre()
        bool muet = false;               // never answer
    };

    // Starts listening; fails the test's QVERIFY(Ecoute()) when it cannot.
    explicit ServeurFDSN(int copies = 1, QObject *parent = nullptr);
    ~ServeurFDSN() override;

    bool Ecoute() const { return m_serveur.isListening(); }
    quint16 Port() const { return m_serveur.serverPort(); }
    // "http://127.0.0.1:PORT/fdsnws/event/1/"
    QString Adresse() const;

    qint64 limite = 20000;        // events per query at most (0: no limit)
    bool refus413 = false;        // refuse a query over the limit with 413 instead of ComCat's 400
    // Called with each query (numbered from 1) and the answer prepared for it.
    std::function<void(const Requete &, int numero, Reponse &)> ajuster;
    QList<Requete> requetes;      // the queries received, in order

    // Answers stopped by their pauseApres go on.
    void Reprendre();

    // The events held, in time order (each copy of an event after it).
    qint64 NombreEvenements() const { return qint64(m_base.size()) * m_copies; }
    QByteArray Identifiant(qint64 i) const;
    const Evenement &Base(qint64 i) const { return m_base[std::size_t(i / m_copies)]; }
    // The events a query selects.
    std::vector<qint64> Selection(const QUrlQuery &q) const;
    // The answer's body written whole (for gzip, cuts and tests that compare).
    QByteArray Corps(const std::vector<qint64> &evenements, const QByteArray &format) const;

private:
    struct Connexion;
    void NouvelleConnexion();
    void Lire(Connexion *c);
    void Repondre(Connexion *c, const Requete &requete);
    void Ecrire(Connexion *c);
    QByteArray Ligne(qint64 i, const QByteArray &format) const;
    QByteArray Entete(const QByteArray &format) const;
    QByteArray Fin(const QByteArray &format) const;

    QTcpServer m_serveur;
    std::vector<Evenement> m_base;
    QByteArray m_enteteCSV;
    int m_copies;
    QList<Connexion *> m_connexions;
};
