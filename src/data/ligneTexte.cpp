#include "ligneTexte.h"

#include <QIODevice>

namespace plako {

namespace {
constexpr qsizetype TailleTampon = 1 << 16;
}

LecteurLignes::LecteurLignes(QIODevice &source)
    : m_source(source), m_tampon(new char[TailleTampon])
{
    m_fin = !Remplir();
}

LecteurLignes::~LecteurLignes() = default;

bool LecteurLignes::Remplir()
{
    m_position = 0;
    m_taille = 0;
    const qint64 lu = m_source.read(m_tampon.get(), TailleTampon);
    if (lu < 0) {
        m_erreur = true;
        return false;
    }
    m_taille = static_cast<qsizetype>(lu);
    return m_taille > 0;
}

QByteArrayView LecteurLignes::LireLigneTexte()
{
    int longueur = 0;
    m_numeroLigne = m_lignesFinies + 1;
    bool finie = false;
    while (!m_fin && !finie) {
        // Scan what the buffer holds; the end state is checked once the buffer is used up, which
        // is the moment the last byte of the source has been taken.
        const char *p = m_tampon.get() + m_position;
        const char *const bout = m_tampon.get() + m_taille;
        while (p < bout) {
            const auto o = static_cast<unsigned char>(*p++);
            if (o == 0x0A) {
                ++m_lignesFinies;
                finie = true;
                break;
            }
            if (o > 0x1F || o == 0x09) {
                m_ligne[longueur++] = static_cast<char>(o);
                if (longueur == LongueurMax) {
                    finie = true;
                    break;
                }
            }
        }
        m_position = p - m_tampon.get();
        if (m_position == m_taille && !Remplir())
            m_fin = true;
    }
    return QByteArrayView(m_ligne, longueur);
}

} // namespace plako
