// ".fse" earthquake files: every 24 bytes are one event, a partial last record padded with zeros;
// writing the events back gives the same bytes, and the text export writes or counts each one and
// reads back what it wrote.
#include "check.h"

#include "enregistrementsBinaires.h"
#include "fichiersSeismes.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    FuzzDevice in(bytes);
    std::vector<plako::TSeisme> seismes;
    const plako::ResultatFichier r = plako::LireSeismesBinaire(in, seismes);
    FUZZ_CHECK(r.ok);
    FUZZ_CHECK(seismes.size() == (size + plako::TailleSeisme - 1) / plako::TailleSeisme);

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    FUZZ_CHECK(plako::EcrireSeismesBinaire(out, seismes).ok);
    QByteArray padded = bytes;
    padded.resize(qsizetype(seismes.size()) * plako::TailleSeisme, '\0');
    FUZZ_CHECK(out.data() == padded);

    QBuffer text;
    text.open(QIODevice::WriteOnly);
    const plako::ResultatFichier written = plako::EcrireSeismesTexte(text, seismes);
    FUZZ_CHECK(written.ok);
    FuzzDevice again(text.data());
    std::vector<plako::TSeisme> back;
    const plako::ResultatFichier reread = plako::ImporterSeismesTexte(again, {}, back);
    FUZZ_CHECK(reread.ok && reread.lignesIgnorees == 0);
    FUZZ_CHECK(back.size() + std::size_t(written.omis) == seismes.size());
    return 0;
}
