#include "agepicture.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace plakodata {
namespace {

struct Stop {
    double age;
    int r, g, b;
};
constexpr std::array<Stop, 7> kStops = {{{0, 230, 0, 0},
                                         {20, 255, 150, 0},
                                         {40, 240, 230, 0},
                                         {70, 0, 190, 60},
                                         {100, 0, 190, 230},
                                         {140, 30, 70, 230},
                                         {kAgeScaleMax, 120, 0, 170}}};

// The seven segments of a digit (a top, b top right, c bottom right, d bottom, e bottom left,
// f top left, g middle), as bits of each digit 0-9.
constexpr std::array<int, 10> kSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// A number in segment digits of w x h pixels, strokes t thick, its top-left corner at (x, y).
void drawNumber(QPainter &p, int value, int x, int y, int w, int h, int t)
{
    const QString digits = QString::number(value);
    for (QChar ch : digits) {
        const int bits = kSegments[std::size_t(ch.digitValue())];
        const int half = h / 2;
        const QRect segments[7] = {{x, y, w, t},           {x + w - t, y, t, half}, {x + w - t, y + half, t, h - half},
                                   {x, y + h - t, w, t},   {x, y + half, t, h - half}, {x, y, t, half},
                                   {x, y + half - t / 2, w, t}};
        for (int s = 0; s < 7; ++s)
            if (bits & (1 << s))
                p.fillRect(segments[s], Qt::black);
        x += w + 3;
    }
}

} // namespace

QColor ageColour(double millionYears)
{
    const double age = std::clamp(millionYears, 0.0, kAgeScaleMax);
    for (std::size_t i = 1; i < kStops.size(); ++i)
        if (age <= kStops[i].age) {
            const Stop &a = kStops[i - 1], &b = kStops[i];
            const double t = (age - a.age) / (b.age - a.age);
            return QColor(int(std::lround(a.r + t * (b.r - a.r))), int(std::lround(a.g + t * (b.g - a.g))),
                          int(std::lround(a.b + t * (b.b - a.b))));
        }
    return QColor(kStops.back().r, kStops.back().g, kStops.back().b);
}

QImage agePicture(const LatLonGrid &ages, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const double lat = 90.0 - (y + 0.5) * 180.0 / height;
        const int row = std::clamp(int(std::lround((ages.northLat - lat) / ages.latStep)), 0, ages.rows - 1);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double lon = -180.0 + (x + 0.5) * 360.0 / width;
            int col = int(std::lround((lon - ages.westLon) / ages.lonStep));
            col = ages.wraps ? ((col % ages.cols) + ages.cols) % ages.cols : std::clamp(col, 0, ages.cols - 1);
            const float age = ages.at(row, col);
            line[x] = std::isnan(age) ? qRgb(255, 255, 255) : ageColour(age).rgb();
        }
    }
    return image;
}

QImage ageScalePicture()
{
    const int left = 12, barWidth = 400, top = 8, barHeight = 24;
    QImage image(left * 2 + barWidth + 16, top + barHeight + 36, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (int x = 0; x < barWidth; ++x)
        p.fillRect(left + x, top, 1, barHeight, ageColour((x + 0.5) / barWidth * kAgeScaleMax));
    p.setPen(Qt::black);
    p.drawRect(left, top, barWidth - 1, barHeight - 1);
    for (int age = 0; age <= int(kAgeScaleMax); age += 20) {
        const int x = left + int(std::lround(age / kAgeScaleMax * (barWidth - 1)));
        p.fillRect(x, top + barHeight, 1, 6, Qt::black);
        const int digits = int(QString::number(age).size());
        drawNumber(p, age, x - (digits * 10 - 3) / 2, top + barHeight + 10, 7, 14, 2);
    }
    return image;
}

} // namespace plakodata
