#include "stationpicture.h"

#include "etalonnageCourbes.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace plakodata {
namespace {

constexpr double kLeft = plako::TempsXMin + plako::CoupeX, kRight = plako::TempsXMax + plako::CoupeX;

double top(int graph)
{
    return plako::GrapheYMin[std::size_t(graph)] + plako::CoupeY;
}

double bottom(int graph)
{
    return plako::GrapheYMax[std::size_t(graph)] + plako::CoupeY;
}

// The smallest of 1, 2, 5 times a power of ten that cuts `span` in at most `parts` steps; 1 for a
// span that is not a positive finite number (the reader bounds the values, this keeps the loop
// below finite whatever it is given).
double niceStep(double span, int parts)
{
    if (!(span > 0 && span < 1e300))
        return 1;
    double power = std::pow(10.0, std::floor(std::log10(span / parts)));
    for (;; power *= 10)
        for (double m : {1.0, 2.0, 5.0})
            if (span / (m * power) <= parts)
                return m * power;
}

std::vector<double> ticks(double low, double high, double step)
{
    std::vector<double> t;
    for (double k = std::ceil(low / step - 1e-9); k * step <= high + 1e-9 * step; k += 1)
        t.push_back(k * step);
    return t;
}

QString sourceCredit(const QString &format)
{
    if (format.startsWith(QLatin1String("NGL")))
        return QStringLiteral("Nevada Geodetic Laboratory (Blewitt et al. 2018)");
    if (format.startsWith(QLatin1String("JPL")))
        return QStringLiteral("NASA Jet Propulsion Laboratory");
    return QStringLiteral("UNAVCO / EarthScope, Plate Boundary Observatory");
}

} // namespace

double CurveScales::x(double year) const
{
    return kLeft + (year - firstYear) / (lastYear - firstYear) * (kRight - kLeft);
}

double CurveScales::y(int graph, double cm) const
{
    const std::size_t g = std::size_t(graph);
    return bottom(graph) - (cm - lowCm[g]) / (highCm[g] - lowCm[g]) * (bottom(graph) - top(graph));
}

std::vector<double> CurveScales::yearTicks() const
{
    return ticks(firstYear, lastYear, yearStep);
}

std::vector<double> CurveScales::cmTicks(int graph) const
{
    const std::size_t g = std::size_t(graph);
    return ticks(lowCm[g], highCm[g], cmStep[g]);
}

CurveScales curveScales(const StationSeries &series)
{
    CurveScales s;
    const auto [first, last] = std::minmax_element(series.days.begin(), series.days.end(),
                                                   [](const DailyPosition &a, const DailyPosition &b) { return a.year < b.year; });
    s.firstYear = std::floor(first->year);
    s.lastYear = std::floor(last->year) + 1;
    const double years = s.lastYear - s.firstYear;
    s.yearStep = years <= 12 ? 1 : years <= 25 ? 2 : 5;
    for (int g = 0; g < 3; ++g) {
        std::vector<double> v;
        v.reserve(series.days.size());
        for (const DailyPosition &d : series.days)
            v.push_back(component(d, g));
        std::sort(v.begin(), v.end());
        auto quantile = [&v](double q) { return v[std::size_t(std::lround(q * double(v.size() - 1)))]; };
        const std::size_t k = std::size_t(g);
        s.medianMetres[k] = quantile(0.5);
        const double low = (quantile(0.005) - s.medianMetres[k]) * 100, high = (quantile(0.995) - s.medianMetres[k]) * 100;
        const double margin = std::max(0.08 * (high - low), 0.1);
        s.cmStep[k] = niceStep(high - low + 2 * margin, 6);
        s.lowCm[k] = std::floor((low - margin) / s.cmStep[k]) * s.cmStep[k];
        s.highCm[k] = std::ceil((high + margin) / s.cmStep[k]) * s.cmStep[k];
    }
    return s;
}

QImage stationPicture(const StationSeries &series, const CurveScales &scales)
{
    QImage image(kStationPictureWidth, kStationPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    QFont bold = font;
    bold.setBold(true);
    bold.setPixelSize(14);
    const QColor grid(205, 205, 205);
    const QString years = QStringLiteral("%1 – %2").arg(series.days.front().year, 0, 'f', 1).arg(series.days.back().year, 0, 'f', 1);

    // Header (left out by the window) and title over the first graph.
    p.setFont(bold);
    p.drawText(QRect(0, 8, kStationPictureWidth, 22), Qt::AlignHCenter, series.code);
    p.setFont(font);
    p.drawText(QRect(0, 32, kStationPictureWidth, 16), Qt::AlignHCenter,
               QStringLiteral("Positions journalières %1, %2").arg(series.format, years));
    p.drawText(QRect(0, 48, kStationPictureWidth, 16), Qt::AlignHCenter, sourceCredit(series.format));
    p.setFont(bold);
    p.drawText(QRect(int(kLeft), plako::CoupeY + 2, int(kRight - kLeft), 18), Qt::AlignHCenter,
               QStringLiteral("%1 : déplacements journaliers").arg(series.code));

    const char *const names[] = {"Latitude (nord), cm", "Longitude (est), cm", "Altitude, cm"};
    for (int g = 0; g < 3; ++g) {
        const QRectF frame(QPointF(kLeft, top(g)), QPointF(kRight, bottom(g)));
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(kLeft, top(g) - 4), QString::fromUtf8(names[g]));
        p.setPen(grid);
        for (double t : scales.yearTicks())
            p.drawLine(QPointF(std::round(scales.x(t)), top(g) + 1), QPointF(std::round(scales.x(t)), bottom(g) - 1));
        for (double c : scales.cmTicks(g))
            p.drawLine(QPointF(kLeft + 1, std::round(scales.y(g, c))), QPointF(kRight - 1, std::round(scales.y(g, c))));
        p.setPen(Qt::black);
        for (double t : scales.yearTicks()) {
            const double x = std::round(scales.x(t));
            p.drawLine(QPointF(x, bottom(g)), QPointF(x, bottom(g) + 4));
            p.drawText(QRectF(x - 30, bottom(g) + 4, 60, 14), Qt::AlignHCenter, QString::number(t, 'f', 0));
        }
        for (double c : scales.cmTicks(g)) {
            const double y = std::round(scales.y(g, c));
            p.drawLine(QPointF(kLeft - 4, y), QPointF(kLeft, y));
            p.drawText(QRectF(kLeft - 56, y - 7, 50, 14), Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(c, 'f', scales.cmStep[std::size_t(g)] < 1 ? 1 : 0));
        }
        p.setBrush(Qt::NoBrush);
        p.drawRect(frame);
        // The positions, as 3 x 3 dots kept inside the frame.
        p.save();
        p.setClipRect(QRectF(frame.left() + 1, frame.top() + 1, frame.width() - 1, frame.height() - 1));
        for (const DailyPosition &d : series.days) {
            const double cm = (component(d, g) - scales.medianMetres[std::size_t(g)]) * 100;
            p.fillRect(QRect(int(std::lround(scales.x(d.year))) - 1, int(std::lround(scales.y(g, cm))) - 1, 3, 3),
                       QColor::fromRgb(kPositionColour));
        }
        p.restore();
    }
    p.setFont(font);
    p.drawText(QRect(0, kStationPictureHeight - 18, kStationPictureWidth, 16), Qt::AlignHCenter,
               QStringLiteral("Données : %1 ; dessin plakodata").arg(sourceCredit(series.format)));
    return image;
}

} // namespace plakodata
