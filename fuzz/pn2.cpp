// Marble's ".pn2" polygon files: an accepted file gives shapes of known kinds on the globe, and
// areas made of them.
#include "check.h"

#include "pn2.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzDevice in(fuzzBytes(data, size));
    std::vector<plakodata::Pn2Shape> shapes;
    QString error;
    if (!plakodata::readPn2(in, shapes, error)) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    std::size_t points = 0;
    for (const plakodata::Pn2Shape &s : shapes) {
        FUZZ_CHECK(s.kind >= plakodata::Pn2Shape::LineString && s.kind <= plakodata::Pn2Shape::InnerBoundary);
        for (const QPointF &p : s.points)
            FUZZ_CHECK(std::fabs(p.x()) <= 180 && std::fabs(p.y()) <= 90);
        points += s.points.size();
    }
    FUZZ_CHECK(points <= size);   // every point takes at least two bytes of the file
    std::size_t inAreas = 0;
    for (const auto &area : plakodata::pn2Areas(shapes))
        for (const plakodata::LonLatLine &ring : area)
            inAreas += ring.size();
    FUZZ_CHECK(inAreas <= points);
    return 0;
}
