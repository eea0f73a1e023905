#pragma once
// Outcome of reading or writing a catalogue file: what failed and where.
#include <QString>

namespace plako {

struct ResultatFichier {
    bool ok = true;
    QString erreur;              // French text for the user; empty when ok
    qint64 ligne = 0;            // text files: physical line (from 1) where the import stopped
    qint64 lignesIgnorees = 0;   // text files: data lines skipped as unreadable
    qint64 premiereLigneIgnoree = 0;   // 0 when the skipped records are not lines (JSON features)
    qint64 autresEvenements = 0; // earthquake imports: events of another type (explosions...) left out
    qint64 omis = 0;             // text writers: records left out, a value of theirs not fitting its column

    explicit operator bool() const { return ok; }

    static ResultatFichier Echec(const QString &texte, qint64 ligne = 0)
    {
        ResultatFichier r;
        r.ok = false;
        r.erreur = texte;
        r.ligne = ligne;
        return r;
    }
};

} // namespace plako
