// config.pks: nine file names joined to the program's folder, none longer than a name can be;
// the lines written back read the same; the grid resolution is a whole number or 0.
#include "check.h"

#include "cp1252.h"
#include "parametres.h"

#include <array>

namespace {

std::array<QString, 9> lines(const plako::ParametresDemarrage &p)
{
    return {p.fichierFondCouleur, p.fichierFondNB, p.fichierFondCouleurPrecis, p.fichierFondNBPrecis, p.fichierGPS,
            p.fichierSeismes, p.fichierVolcans, p.fichierAltitudes, p.fichierPopulation};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString folder = QStringLiteral("/donnees/");
    FuzzDevice in(fuzzBytes(data, size));
    const plako::ParametresDemarrage p = plako::LireParametres(&in, folder);
    FUZZ_CHECK(p.configLue && p.repertoireProgramme == folder);
    const auto names = lines(p);
    QByteArray text;
    for (int i = 0; i < 9; ++i) {
        QString line = names[std::size_t(i)];
        if (i != 7) {
            FUZZ_CHECK(line.startsWith(folder));
            line = line.mid(folder.size());
        }
        FUZZ_CHECK(line.size() <= plako::LongueurMaxLigneConfig);
        FUZZ_CHECK(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
        text += plako::TexteVersCp1252(line) + "\r\n";
    }
    FUZZ_CHECK(p.resolutionMinutes >= 0);
    FUZZ_CHECK(p.resolutionMinutes == 0 || p.unitesParDegre == 60 / p.resolutionMinutes);

    FuzzDevice again(text);
    const plako::ParametresDemarrage back = plako::LireParametres(&again, folder);
    FUZZ_CHECK(lines(back) == names);
    return 0;
}
