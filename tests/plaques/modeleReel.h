#pragma once
// The plate model of the data set, made by the data builder from the PB2002 files it carries.
#include "gzipfile.h"
#include "modelePlaques.h"
#include "plateboundaries.h"

#include <QBuffer>
#include <QDebug>

inline plako::ModelePlaques ModeleReel()
{
    const QStringList sources = plakodata::plateSources(QStringLiteral(PLAKODATA_LISTS_DIR));
    QByteArray pas, poles, fichier;
    QString erreur;
    plako::ModelePlaques modele;
    if (!plakodata::readGzip(sources[0], pas, erreur) || !plakodata::readGzip(sources[1], poles, erreur)
        || !plakodata::plateBoundariesFile(pas, poles, fichier, erreur)) {
        qWarning() << erreur;
        return modele;
    }
    QBuffer tampon(&fichier);
    tampon.open(QIODevice::ReadOnly);
    if (!plako::LirePlaques(tampon, modele, erreur))
        qWarning() << erreur;
    return modele;
}
