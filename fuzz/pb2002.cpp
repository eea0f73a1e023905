// PB2002's steps and poles (the input: steps, a NUL byte, poles): whatever plaques.txt the builder
// writes from them, the program reads, with every step and pole written.
#include "check.h"

#include "modelePlaques.h"
#include "plateboundaries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto [steps, poles] = fuzzSplit(data, size);
    QByteArray file;
    QString error;
    if (!plakodata::plateBoundariesFile(steps, poles, file, error)) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    FuzzDevice in(file);
    plako::ModelePlaques model;
    FUZZ_CHECK(plako::LirePlaques(in, model, error));
    FUZZ_CHECK(qsizetype(model.pas.size()) == file.count("\nS "));
    FUZZ_CHECK(qsizetype(model.plaques.size()) == file.count("\nP "));
    return 0;
}
