#include "ligneTexte.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace plako {

namespace {
constexpr qsizetype TailleTampon = 1 << 16;
}

LecteurLignes::LecteurLignes(QIODevice &source, int longueurMax)
    : m_source(source), m_tampon(new char[TailleTampon]), m_longueurMax(longueurMax), m_ligne(new char[longueurMax])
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

void LecteurLignes::Avancer(qsizetype n)
{
    m_position += n;
    if (m_position == m_taille && !Remplir())
        m_fin = true;
}

QByteArrayView LecteurLignes::LireLigneTexte()
{
    int longueur = 0;
    m_numeroLigne = m_lignesFinies + 1;
    bool finie = false;
    while (!m_fin && !finie) {
        // Scan what the buffer holds up to its next line end; the end state is checked once the
        // buffer is used up, which is the moment the last byte of the source has been taken. The
        // scan looks no further than a line can fill (a line of CR ends only must not cost a scan
        // of the whole buffer for its LF each time).
        const char *p = m_tampon.get() + m_position;
        const char *const bout = p + std::min<qsizetype>(m_taille - m_position, 2 * m_longueurMax);
        const char *const lf = static_cast<const char *>(std::memchr(p, '\n', static_cast<std::size_t>(bout - p)));
        const char *const avantLf = lf ? lf : bout;
        const char *const cr = static_cast<const char *>(std::memchr(p, '\r', static_cast<std::size_t>(avantLf - p)));
        const char *const finLigne = cr ? cr : lf;   // null when the line goes on past the scan
        const char *const fin = finLigne ? finLigne : bout;
        // Usual case: the piece fits and holds no control byte. One check that the compiler can
        // run on many bytes at once, then one copy.
        const qsizetype n = fin - p;
        if (n <= m_longueurMax - longueur) {
            unsigned controle = 0;
            for (qsizetype i = 0; i < n; ++i) {
                const auto o = static_cast<unsigned char>(p[i]);
                controle |= unsigned(o < 0x20) & unsigned(o != 0x09);
            }
            if (!controle) {
                std::memcpy(m_ligne.get() + longueur, p, static_cast<std::size_t>(n));
                longueur += static_cast<int>(n);
                p = fin;
                // A full line stops here; its line end then ends an empty line.
                finie = longueur == m_longueurMax;
            }
        }
        while (!finie && p < fin) {
            const auto o = static_cast<unsigned char>(*p++);
            // Written in any case, kept only when it is not a control byte other than TAB.
            m_ligne[longueur] = static_cast<char>(o);
            longueur += (o > 0x1F) | (o == 0x09);
            finie = longueur == m_longueurMax;
        }
        if (!finie && finLigne) {
            ++m_lignesFinies;
            finie = true;
            const bool parCr = *finLigne == '\r';
            Avancer(finLigne + 1 - (m_tampon.get() + m_position));
            // A LF right after a CR belongs to the same line end, even in the next buffer.
            if (parCr && !m_fin && m_tampon[m_position] == '\n')
                Avancer(1);
        } else {
            Avancer(p - (m_tampon.get() + m_position));
        }
    }
    return QByteArrayView(m_ligne.get(), longueur);
}

bool LigneBlanche(QByteArrayView ligne)
{
    for (const char c : ligne)
        if (c != ' ' && c != '\t')
            return false;
    return true;
}

QList<QByteArrayView> DecouperLignes(QByteArrayView texte)
{
    QList<QByteArrayView> lignes;
    qsizetype debut = 0;
    const qsizetype taille = texte.size();
    while (debut < taille) {
        qsizetype fin = debut;
        while (fin < taille && texte[fin] != '\n' && texte[fin] != '\r')
            ++fin;
        lignes.append(texte.sliced(debut, fin - debut));
        debut = fin + 1;
        if (fin + 1 < taille && texte[fin] == '\r' && texte[fin + 1] == '\n')
            ++debut;
    }
    return lignes;
}

} // namespace plako
