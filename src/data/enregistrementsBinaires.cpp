#include "enregistrementsBinaires.h"

#include "cp1252.h"

#include <QIODevice>
#include <QtEndian>

#include <bit>
#include <cstring>
#include <memory>

namespace plako {

namespace {

void EcrireDouble(unsigned char *p, double v)
{
    qToLittleEndian(std::bit_cast<quint64>(v), p);
}

double LireDouble(const unsigned char *p)
{
    return std::bit_cast<double>(qFromLittleEndian<quint64>(p));
}

void EcrireSimple(unsigned char *p, float v)
{
    qToLittleEndian(std::bit_cast<quint32>(v), p);
}

float LireSimple(const unsigned char *p)
{
    return std::bit_cast<float>(qFromLittleEndian<quint32>(p));
}

// Short string: length byte, then `place` bytes of characters, zero beyond the length.
void EcrireChaine(unsigned char *p, const QString &texte, int longueurMax, int place)
{
    const int longueur = static_cast<int>(std::min<qsizetype>(texte.size(), longueurMax));
    p[0] = static_cast<unsigned char>(longueur);
    std::memset(p + 1, 0, static_cast<std::size_t>(place));
    for (int i = 0; i < std::min(longueur, place); ++i)
        p[1 + i] = static_cast<unsigned char>(CaractereVersCp1252(texte[i]));
}

// A length byte beyond the field is taken as the field's maximum; characters past the stored
// bytes read as the zero character.
QString LireChaine(const unsigned char *p, int longueurMax, int place)
{
    const int longueur = std::min<int>(p[0], longueurMax);
    const int stockes = std::min(longueur, place);
    QString texte = Cp1252VersTexte(QByteArrayView(reinterpret_cast<const char *>(p + 1), stockes));
    for (int i = stockes; i < longueur; ++i)
        texte.append(QChar(0));
    return texte;
}

} // namespace

void EncoderStation(const TStationGPS &s, unsigned char *p)
{
    EcrireChaine(p, s.Code, 5, 5);
    qToLittleEndian(static_cast<quint16>(s.Numero), p + 6);
    p[8] = s.Affiche;
    p[9] = p[10] = p[11] = 0;
    const double valeurs[11] = {s.Latitude, s.Longitude, s.Altitude,
                                s.IncLatitude, s.IncLongitude, s.IncAltitude,
                                s.VitLatitude, s.VitLongitude, s.VitAltitude,
                                s.IncVitLatitude, s.IncVitLongitude};
    for (int i = 0; i < 11; ++i)
        EcrireDouble(p + 12 + 8 * i, valeurs[i]);
    // Only the four low-order bytes of the last double fit in the record.
    qToLittleEndian(static_cast<quint32>(std::bit_cast<quint64>(s.IncVitAltitude)), p + 100);
}

TStationGPS DecoderStation(const unsigned char *p, std::int16_t position)
{
    TStationGPS s;
    s.Code = LireChaine(p, 5, 5);
    s.Numero = position;
    s.Affiche = p[8];
    double *champs[11] = {&s.Latitude, &s.Longitude, &s.Altitude,
                          &s.IncLatitude, &s.IncLongitude, &s.IncAltitude,
                          &s.VitLatitude, &s.VitLongitude, &s.VitAltitude,
                          &s.IncVitLatitude, &s.IncVitLongitude};
    for (int i = 0; i < 11; ++i)
        *champs[i] = LireDouble(p + 12 + 8 * i);
    s.IncVitAltitude = std::bit_cast<double>(static_cast<quint64>(qFromLittleEndian<quint32>(p + 100)));
    return s;
}

void EncoderSeisme(const TSeisme &s, unsigned char *p)
{
    EcrireDouble(p, s.DateHeure);
    EcrireSimple(p + 8, s.Latitude);
    EcrireSimple(p + 12, s.Longitude);
    EcrireSimple(p + 16, s.Profondeur);
    EcrireSimple(p + 20, s.Magnitude);
}

TSeisme DecoderSeisme(const unsigned char *p)
{
    TSeisme s;
    s.DateHeure = LireDouble(p);
    s.Latitude = LireSimple(p + 8);
    s.Longitude = LireSimple(p + 12);
    s.Profondeur = LireSimple(p + 16);
    s.Magnitude = LireSimple(p + 20);
    return s;
}

void EncoderVolcan(const TVolcan &v, unsigned char *p)
{
    EcrireChaine(p, v.Nom, 25, 24);
    EcrireSimple(p + 25, v.Latitude);
    EcrireSimple(p + 29, v.Longitude);
    EcrireSimple(p + 33, v.Altitude);
    p[37] = v.TypeVolcan;
    p[38] = v.Activite;
}

TVolcan DecoderVolcan(const unsigned char *p)
{
    TVolcan v;
    v.Nom = LireChaine(p, 25, 24);
    v.Latitude = LireSimple(p + 25);
    v.Longitude = LireSimple(p + 29);
    v.Altitude = LireSimple(p + 33);
    v.TypeVolcan = p[37];
    v.Activite = p[38];
    return v;
}

ResultatFichier LireEnregistrements(QIODevice &source, int taille, qint64 maximum,
                                    const std::function<void(const unsigned char *)> &recevoir)
{
    // A block of whole records; a record may arrive in several reads from a sequential device.
    const qint64 parBloc = std::max<qint64>(1, (1 << 18) / taille);
    const qint64 tailleBloc = parBloc * taille;
    std::unique_ptr<unsigned char[]> bloc(new unsigned char[static_cast<std::size_t>(tailleBloc)]);
    qint64 lus = 0;
    for (;;) {
        qint64 rempli = 0;
        bool fin = false;
        while (rempli < tailleBloc) {
            const qint64 n = source.read(reinterpret_cast<char *>(bloc.get()) + rempli,
                                         tailleBloc - rempli);
            if (n < 0)
                return ResultatFichier::Echec(QStringLiteral("Erreur de lecture : %1")
                                                  .arg(source.errorString()));
            if (n == 0) {
                fin = true;
                break;
            }
            rempli += n;
        }
        const qint64 entiers = rempli / taille;
        const qint64 reste = rempli % taille;
        const qint64 nombre = entiers + (reste ? 1 : 0);
        if (lus + nombre > maximum)
            return ResultatFichier::Echec(
                QStringLiteral("Fichier trop grand : plus de %1 enregistrements").arg(maximum));
        if (reste)
            std::memset(bloc.get() + rempli, 0, static_cast<std::size_t>(taille - reste));
        for (qint64 i = 0; i < nombre; ++i)
            recevoir(bloc.get() + i * taille);
        lus += nombre;
        if (fin || reste)
            return {};
    }
}

ResultatFichier EcrireEnregistrements(QIODevice &sortie, int taille, qint64 nombre,
                                      const std::function<void(qint64, unsigned char *)> &encoder)
{
    const qint64 parBloc = std::max<qint64>(1, (1 << 18) / taille);
    std::unique_ptr<unsigned char[]> bloc(new unsigned char[static_cast<std::size_t>(parBloc * taille)]);
    for (qint64 debut = 0; debut < nombre; debut += parBloc) {
        const qint64 n = std::min(parBloc, nombre - debut);
        for (qint64 i = 0; i < n; ++i)
            encoder(debut + i, bloc.get() + i * taille);
        const qint64 octets = n * taille;
        if (sortie.write(reinterpret_cast<const char *>(bloc.get()), octets) != octets)
            return ResultatFichier::Echec(QStringLiteral("Erreur d'écriture : %1")
                                              .arg(sortie.errorString()));
    }
    return {};
}

} // namespace plako
