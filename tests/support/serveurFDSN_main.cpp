// The test service alone, for measuring a download by hand:
//   serveur_fdsn [COPIES [LIMITE]]
// prints its address, then answers until it is stopped.
#include "serveurFDSN.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    ServeurFDSN serveur(args.value(1, QStringLiteral("1")).toInt());
    serveur.limite = args.value(2, QStringLiteral("20000")).toLongLong();
    if (!serveur.Ecoute())
        return 1;
    QTextStream(stdout) << serveur.Adresse() << Qt::endl;
    return app.exec();
}
