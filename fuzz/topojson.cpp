// TopoJSON topologies (world-atlas): every ring of an accepted topology names arcs that exist, so
// its points and the use counts of the arcs come without a fault.
#include "check.h"

#include "topojson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    plakodata::Topology topology;
    QString error;
    if (!plakodata::parseTopology(fuzzBytes(data, size), topology, error)) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    const int arcs = int(topology.arcs.size());
    for (auto it = topology.objects.cbegin(); it != topology.objects.cend(); ++it) {
        for (const plakodata::TopoGeometry &g : it.value())
            for (const plakodata::Polygon &polygon : g.polygons)
                for (const plakodata::Ring &ring : polygon) {
                    for (int arc : ring)
                        FUZZ_CHECK((arc >= 0 ? arc : ~arc) < arcs);
                    plakodata::ringPoints(topology, ring);
                }
        const std::vector<int> uses = plakodata::arcUseCounts(topology, it.key());
        FUZZ_CHECK(int(uses.size()) == arcs);
    }
    return 0;
}
