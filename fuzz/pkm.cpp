// ".pkm" landmark files: an accepted table stays within its bounds, holds every row it announced,
// is written back and read again unchanged, and becomes a set of landmarks on valid positions.
#include "check.h"

#include "reperes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzDevice in(fuzzBytes(data, size));
    plako::TableReperes table;
    if (!plako::LireFichierReperes(in, table).isEmpty())
        return 0;
    FUZZ_CHECK(table.Lignes() >= 1 && table.Lignes() <= plako::MaxLignesReperes);
    FUZZ_CHECK(table.Colonnes() >= 1 && table.Colonnes() <= plako::MaxColonnesReperes);
    for (const QStringList &row : table.Cellules)
        FUZZ_CHECK(row.size() == table.Colonnes());

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    FUZZ_CHECK(plako::EnregistrerFichierReperes(out, table).isEmpty());
    FuzzDevice again(out.data());
    plako::TableReperes back;
    FUZZ_CHECK(plako::LireFichierReperes(again, back).isEmpty());
    FUZZ_CHECK(back == table);

    plako::EnsemblesReperes sets;
    for (const plako::Separateurs &seps : {plako::Separateurs{}, plako::Separateurs{QLatin1Char('.'), QLatin1Char(',')}}) {
        plako::TableReperes t = table;
        const plako::ResultatValidation v = plako::ValiderReperes(t, seps, sets);
        FUZZ_CHECK(sets.Reperes.size() == sets.ReperesRelies.size() && sets.Reperes.size() == sets.ReperesGrandCercle.size());
        if (v.aDesPoints)
            for (const plako::TRepere &r : sets.Reperes[v.ensemble]) {
                FUZZ_CHECK(std::fabs(r.Latitude) <= 90.0 && std::fabs(r.Longitude) <= 360.0);
                FUZZ_CHECK(r.Nom.size() <= plako::LongueurNomRepere);
            }
    }
    return 0;
}
