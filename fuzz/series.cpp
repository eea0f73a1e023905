// Daily positions of a GNSS station (".tenv3", ".series", ".pos"): an accepted series holds
// plausible dates and positions, within the bounds of a series, and its picture's scales have
// finite steps and a readable number of ticks.
#include "check.h"

#include "stationpicture.h"
#include "timeseries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzDevice in(fuzzBytes(data, size));
    plakodata::StationSeries series;
    QString error;
    if (!plakodata::readSeries(in, series, error)) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    FUZZ_CHECK(!series.days.empty() && series.days.size() <= plakodata::kMaxDailyPositions);
    for (const plakodata::DailyPosition &d : series.days) {
        FUZZ_CHECK(d.year >= plakodata::kFirstSeriesYear && d.year <= plakodata::kLastSeriesYear);
        for (int c = 0; c < 3; ++c)
            FUZZ_CHECK(std::fabs(plakodata::component(d, c)) <= plakodata::kMaxPositionMetres);
    }
    const plakodata::CurveScales scales = plakodata::curveScales(series);
    FUZZ_CHECK(std::isfinite(scales.yearStep) && scales.yearStep > 0);
    FUZZ_CHECK(scales.yearTicks().size() <= 40);
    for (int g = 0; g < 3; ++g) {
        FUZZ_CHECK(std::isfinite(scales.cmStep[std::size_t(g)]) && scales.cmStep[std::size_t(g)] > 0);
        FUZZ_CHECK(scales.cmTicks(g).size() <= 20);
        FUZZ_CHECK(std::isfinite(plakodata::leastSquaresVelocity(series, g)));
    }
    return 0;
}
