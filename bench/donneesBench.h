#pragma once
// The default data folder of the benchmarks: PLAKO_DATA, or ./data.
#include <QString>
#include <QtGlobal>

inline QString DossierDonnees()
{
    const QByteArray env = qgetenv("PLAKO_DATA");
    return env.isEmpty() ? QStringLiteral("data") : QString::fromLocal8Bit(env);
}
