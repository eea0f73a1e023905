#pragma once
// The plate model of the data set, made by the data builder from the PB2002 files it carries: the
// file's bytes, and the model read from them.
#include "gzipfile.h"
#include "modelePlaques.h"
#include "plateboundaries.h"

#include <QBuffer>
#include <QDebug>

inline QByteArray FichierPlaquesReel()
{
    const QStringList sources = plakodata::plateSources(QStringLiteral(PLAKODATA_LISTS_DIR));
    QByteArray pas, poles, fichier;
    QString erreur;
    if (!plakodata::readGzip(sources[0], pas, erreur) || !plakodata::readGzip(sources[1], poles, erreur)
        || !plakodata::plateBoundariesFile(pas, poles, fichier, erreur))
        qWarning() << erreur;
    return fichier;
}

inline plako::ModelePlaques ModeleReel()
{
    QByteArray fichier = FichierPlaquesReel();
    QBuffer tampon(&fichier);
    tampon.open(QIODevice::ReadOnly);
    plako::ModelePlaques modele;
    QString erreur;
    if (!plako::LirePlaques(tampon, modele, erreur))
        qWarning() << erreur;
    return modele;
}
