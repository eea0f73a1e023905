// ".pkc" lesson sets, as the map reads them and as the editor reads and writes them: what the
// editor writes back reads the same; an entry's file never leads out of the set's folder.
#include "check.h"

#include "configurationAide.h"
#include "fichierAide.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    FuzzDevice in(bytes);
    const QVector<plako::EntreeConfiguration> lues = plako::LireConfiguration(in);
    const QString folder = QStringLiteral("/cours/lecon");
    for (const plako::EntreeConfiguration &e : lues) {
        const QString path = plako::CheminEntree(folder, e.fichier);
        FUZZ_CHECK(path.isEmpty() || path == folder || path.startsWith(folder + QLatin1Char('/')));
        FUZZ_CHECK(path.isEmpty() || QDir::cleanPath(path) == path);
    }

    FuzzDevice editorIn(bytes);
    const QVector<plako::EntreeAide> entries = plako::LireEntreesAide(editorIn);
    FUZZ_CHECK(entries.size() == lues.size());
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    FUZZ_CHECK(plako::EcrireConfiguration(out, entries, folder));
    FuzzDevice again(out.data());
    const QVector<plako::EntreeAide> back = plako::LireEntreesAide(again);
    qsizetype k = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const plako::EntreeAide &e = entries[i];
        if (e.fichier.isEmpty())
            continue;   // a row without a file is not written
        FUZZ_CHECK(k < back.size());
        const plako::EntreeAide &b = back[k++];
        // Relative names keep "\" between folders; a full name in the set's folder becomes relative.
        QString written = e.fichier;
        const QString inFolder = folder + QLatin1Char('/');
        if (!plako::NomAbsolu(e.fichier))
            written.replace(QLatin1Char('/'), QLatin1Char('\\'));
        else if (e.fichier.startsWith(inFolder) && e.fichier.size() > inFolder.size())
            written = e.fichier.mid(inFolder.size()).replace(QLatin1Char('/'), QLatin1Char('\\'));
        FUZZ_CHECK(b.fichier == written);
        FUZZ_CHECK(b.legende == (e.legende.isEmpty() ? QString::number(i + 1) : e.legende));
        FUZZ_CHECK(b.automatique == e.automatique);
    }
    FUZZ_CHECK(k == back.size());
    return 0;
}
