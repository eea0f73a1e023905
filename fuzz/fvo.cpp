// ".fvo" volcano files: every 39 bytes are one volcano; what is read, written and read again is
// the same, and the text export writes or counts each volcano and reads back what it wrote.
#include "check.h"

#include "enregistrementsBinaires.h"
#include "fichiersVolcans.h"

#include <cstring>
#include <vector>

namespace {

bool sameRecord(const plako::TVolcan &a, const plako::TVolcan &b)
{
    unsigned char x[plako::TailleVolcan], y[plako::TailleVolcan];
    plako::EncoderVolcan(a, x);
    plako::EncoderVolcan(b, y);
    return std::memcmp(x, y, sizeof x) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    FuzzDevice in(bytes);
    std::vector<plako::TVolcan> volcans;
    FUZZ_CHECK(plako::LireVolcansBinaire(in, volcans).ok);
    FUZZ_CHECK(volcans.size() == (size + plako::TailleVolcan - 1) / plako::TailleVolcan);
    for (const plako::TVolcan &v : volcans)
        FUZZ_CHECK(v.Nom.size() <= 25);

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    FUZZ_CHECK(plako::EcrireVolcansBinaire(out, volcans).ok);
    FUZZ_CHECK(out.data().size() == qsizetype(volcans.size()) * plako::TailleVolcan);
    FuzzDevice again(out.data());
    std::vector<plako::TVolcan> back;
    FUZZ_CHECK(plako::LireVolcansBinaire(again, back).ok);
    FUZZ_CHECK(back.size() == volcans.size());
    for (std::size_t i = 0; i < back.size(); ++i)
        FUZZ_CHECK(sameRecord(back[i], volcans[i]));

    QBuffer text;
    text.open(QIODevice::WriteOnly);
    const plako::ResultatFichier written = plako::EcrireVolcansTexte(text, volcans);
    FUZZ_CHECK(written.ok);
    FuzzDevice textIn(text.data());
    std::vector<plako::TVolcan> fromText;
    const plako::ResultatFichier reread = plako::ImporterVolcansTexte(textIn, {}, fromText);
    FUZZ_CHECK(reread.ok && reread.lignesIgnorees == 0);
    FUZZ_CHECK(fromText.size() + std::size_t(written.omis) == volcans.size());
    return 0;
}
