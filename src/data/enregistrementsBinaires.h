#pragma once
// Fixed little-endian records of the binary catalogue files (no header, records read until the
// end of the file, a partial last record padded with zero bytes):
//  ".gps" 104 bytes: code (length byte, 5 characters), Numero (int16), Affiche (1 byte),
//         3 padding bytes, twelve doubles of which the last keeps only its 4 low-order bytes;
//  ".fse"  24 bytes: DateHeure (double), Latitude, Longitude, Profondeur, Magnitude (singles);
//  ".fvo"  39 bytes: name (length byte 0-25, 24 characters: a 25th character reads back as the
//         zero character), Latitude, Longitude, Altitude (singles), TypeVolcan, Activite.
#include "enregistrements.h"
#include "resultatFichier.h"

#include <functional>
#include <vector>

class QIODevice;

namespace plako {

constexpr int TailleStationGPS = 104;
constexpr int TailleSeisme = 24;
constexpr int TailleVolcan = 39;

void EncoderStation(const TStationGPS &s, unsigned char *sortie);
// Numero is the record's position, not the stored value.
TStationGPS DecoderStation(const unsigned char *entree, std::int16_t position);
void EncoderSeisme(const TSeisme &s, unsigned char *sortie);
TSeisme DecoderSeisme(const unsigned char *entree);
void EncoderVolcan(const TVolcan &v, unsigned char *sortie);
TVolcan DecoderVolcan(const unsigned char *entree);

// Reads records of `taille` bytes until the end of the source and hands each to `recevoir`
// (a zero-padded block for a partial last one). At most `maximum` records: a longer source fails
// without reading further. Fails on a read error.
ResultatFichier LireEnregistrements(QIODevice &source, int taille, qint64 maximum,
                                    const std::function<void(const unsigned char *)> &recevoir);

// Writes `nombre` records of `taille` bytes, each encoded by `encoder(i, sortie)`, in large
// blocks. Fails when the device refuses bytes.
ResultatFichier EcrireEnregistrements(QIODevice &sortie, int taille, qint64 nombre,
                                      const std::function<void(qint64, unsigned char *)> &encoder);

} // namespace plako
