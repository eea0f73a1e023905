#pragma once
// Where the tests find real published lists: the ones the data builder carries, gzipped, in
// tools/plakodata/data (always there), and, when the build was configured with it, the collection
// of public data sets named by PLAKO_DONNEES_REELLES (other lists, as published).
#include "gzipfile.h"

#include <QByteArray>
#include <QString>

// A list carried by the data builder, by its published name.
inline QString ListePortee(const QString &nom)
{
    return QStringLiteral(PLAKODATA_LISTS_DIR "/") + nom + QStringLiteral(".gz");
}

// The whole text of a list, decompressed when it is gzipped; false with the reason otherwise.
inline bool LireListe(const QString &chemin, QByteArray &texte, QString &erreur)
{
    return chemin.endsWith(QLatin1String(".gz")) ? plakodata::readGzip(chemin, texte, erreur)
                                                 : plakodata::readFile(chemin, texte, erreur);
}
