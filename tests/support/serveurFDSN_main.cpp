// The test service alone, for measuring or watching a download by hand:
//   serveur_fdsn [COPIES [LIMITE [PAUSE]]]
// prints its address, then answers until it is stopped; with PAUSE (seconds), each answer stops
// halfway for that long.
#include "serveurFDSN.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    ServeurFDSN serveur(args.value(1, QStringLiteral("1")).toInt());
    serveur.limite = args.value(2, QStringLiteral("20000")).toLongLong();
    if (!serveur.Ecoute())
        return 1;
    if (const int pause = args.value(3).toInt(); pause > 0) {
        serveur.ajuster = [&serveur, pause](const ServeurFDSN::Requete &, int, ServeurFDSN::Reponse &r) {
            r.pauseApres = qint64(r.evenements.size()) / 2;
            QTimer::singleShot(pause * 1000, &serveur, &ServeurFDSN::Reprendre);
        };
    }
    QTextStream(stdout) << serveur.Adresse() << Qt::endl;
    return app.exec();
}
