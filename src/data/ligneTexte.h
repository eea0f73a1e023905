#pragma once
// The line readers of the text files. A LF, a CR, or a CR followed by a LF ends a line, so files
// written on any system read the same.
//
// LecteurLignes, the reader of every catalogue import: bytes above 0x1F and TAB are kept, every
// other control byte is dropped; a line holds at most 250 characters (or the length given), so a
// longer one comes back in pieces, each with the number of the line it is part of. The end state is set as soon as the last byte of the source has been taken, so the
// caller still processes the line it got then: a last line without a line end is not lost.
#include <QByteArrayView>
#include <QList>

#include <memory>

class QIODevice;

namespace plako {

class LecteurLignes {
public:
    static constexpr int LongueurMax = 250;

    explicit LecteurLignes(QIODevice &source, int longueurMax = LongueurMax);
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
    // Moves n bytes on; refills the buffer when it is used up, or sets the end state.
    void Avancer(qsizetype n);

    QIODevice &m_source;
    std::unique_ptr<char[]> m_tampon;
    qsizetype m_taille = 0;
    qsizetype m_position = 0;
    int m_longueurMax;
    std::unique_ptr<char[]> m_ligne;
    bool m_fin = false;
    bool m_erreur = false;
    qint64 m_numeroLigne = 0;
    qint64 m_lignesFinies = 0;   // line ends taken so far
};

// A line of blanks (spaces and TABs) only, or an empty one.
bool LigneBlanche(QByteArrayView ligne);

// The lines of a text held in memory, without their line ends; a last line without a line end
// counts, and a text ending with a line end has no empty line after it. Views into `texte`.
QList<QByteArrayView> DecouperLignes(QByteArrayView texte);

} // namespace plako
