#pragma once
// The line reader of every text import. Bytes up to a LF (not kept) make a line; bytes above
// 0x1F and TAB are kept, every other control byte (CR included) is dropped; a line holds at most
// 250 characters, so a longer one comes back in pieces. The end state is set as soon as the last
// byte of the source has been taken, so the caller still processes the line it got then: a last
// line without a line end is not lost.
#include <QByteArrayView>

#include <memory>

class QIODevice;

namespace plako {

class LecteurLignes {
public:
    static constexpr int LongueurMax = 250;

    explicit LecteurLignes(QIODevice &source);
    ~LecteurLignes();
    LecteurLignes(const LecteurLignes &) = delete;
    LecteurLignes &operator=(const LecteurLignes &) = delete;

    // LireLigneTexte: the next line, valid until the next call. An exhausted source gives an
    // empty line.
    QByteArrayView LireLigneTexte();
    // The end-of-file state: the source has no byte left (or could not be read further).
    bool Fin() const { return m_fin; }
    // True when the source reported a read error (the end state is then set too).
    bool ErreurLecture() const { return m_erreur; }
    // Physical line (from 1) where the last line returned starts.
    qint64 NumeroLigne() const { return m_numeroLigne; }

private:
    bool Remplir();

    QIODevice &m_source;
    std::unique_ptr<char[]> m_tampon;
    qsizetype m_taille = 0;
    qsizetype m_position = 0;
    char m_ligne[LongueurMax];
    bool m_fin = false;
    bool m_erreur = false;
    qint64 m_numeroLigne = 0;
    qint64 m_lignesFinies = 0;   // LF bytes taken so far
};

} // namespace plako
