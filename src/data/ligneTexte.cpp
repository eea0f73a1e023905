#include "ligneTexte.h"

#include <QIODevice>

#include <cstring>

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
        // Scan what the buffer holds up to its next LF; the end state is checked once the buffer
        // is used up, which is the moment the last byte of the source has been taken.
        const char *p = m_tampon.get() + m_position;
        const char *const bout = m_tampon.get() + m_taille;
        const char *const lf = static_cast<const char *>(std::memchr(p, '\n', static_cast<std::size_t>(bout - p)));
        const char *const fin = lf ? lf : bout;
        // Usual case: the piece fits and holds no control byte but a final CR. One check that
        // the compiler can run on many bytes at once, then one copy.
        const qsizetype n = fin - p;
        qsizetype utiles = n > 0 && fin[-1] == '\r' ? n - 1 : n;
        if (utiles <= LongueurMax - longueur) {
            unsigned controle = 0;
            for (qsizetype i = 0; i < utiles; ++i) {
                const auto o = static_cast<unsigned char>(p[i]);
                controle |= unsigned(o < 0x20) & unsigned(o != 0x09);
            }
            if (!controle) {
                std::memcpy(m_ligne + longueur, p, static_cast<std::size_t>(utiles));
                longueur += static_cast<int>(utiles);
                p += utiles;
                if (longueur == LongueurMax)
                    finie = true;   // a final CR stays for the next line, which drops it
                else
                    p = fin;
            }
        }
        while (!finie && p < fin) {
            const auto o = static_cast<unsigned char>(*p++);
            // Written in any case, kept only when it is not a control byte other than TAB.
            m_ligne[longueur] = static_cast<char>(o);
            longueur += (o > 0x1F) | (o == 0x09);
            if (longueur == LongueurMax) {
                finie = true;
                break;
            }
        }
        if (!finie && lf) {
            p = lf + 1;
            ++m_lignesFinies;
            finie = true;
        }
        m_position = p - m_tampon.get();
        if (m_position == m_taille && !Remplir())
            m_fin = true;
    }
    return QByteArrayView(m_ligne, longueur);
}

} // namespace plako
