// Reading latitude-longitude grids from netCDF files written here with libnetcdf.
#include "netcdfgrid.h"

#include <QTemporaryDir>
#include <QTest>

#include <netcdf.h>

#include <cmath>

using namespace plakodata;

namespace {

struct AxisSpec {
    const char *name;
    const char *units;
    std::vector<double> values;
};

// Value stored at a node: recognisable from its coordinates.
float nodeValue(double lat, double lon) { return float(lat * 1000 + lon); }

QString writeGrid(const QString &dir, const AxisSpec &first, const AxisSpec &second, const AxisSpec &lat,
                  float missingAt = 0, bool withMissing = false)
{
    const QString path = dir + QStringLiteral("/grid.nc");
    int nc, dims[2], var;
    nc_create(path.toLocal8Bit().constData(), NC_CLOBBER, &nc);
    const AxisSpec *axes[2] = {&first, &second};
    int axisVars[2];
    for (int i = 0; i < 2; ++i) {
        nc_def_dim(nc, axes[i]->name, axes[i]->values.size(), &dims[i]);
        nc_def_var(nc, axes[i]->name, NC_DOUBLE, 1, &dims[i], &axisVars[i]);
        if (*axes[i]->units)
            nc_put_att_text(nc, axisVars[i], "units", strlen(axes[i]->units), axes[i]->units);
    }
    nc_def_var(nc, "ROSE", NC_FLOAT, 2, dims, &var);
    const float missing = -1e34f;
    nc_put_att_float(nc, var, "missing_value", NC_FLOAT, 1, &missing);
    nc_enddef(nc);
    for (int i = 0; i < 2; ++i)
        nc_put_var_double(nc, axisVars[i], axes[i]->values.data());
    std::vector<float> data;
    const bool latFirst = &first == &lat;
    for (double a : first.values)
        for (double b : second.values) {
            const double la = latFirst ? a : b, lo = latFirst ? b : a;
            data.push_back(withMissing && nodeValue(la, lo) == missingAt ? missing : nodeValue(la, lo));
        }
    nc_put_var_float(nc, var, data.data());
    nc_close(nc);
    return path;
}

std::vector<double> range(double first, double step, int n)
{
    std::vector<double> v;
    for (int i = 0; i < n; ++i)
        v.push_back(first + i * step);
    return v;
}

} // namespace

class TestNetcdfGrid : public QObject {
    Q_OBJECT
private slots:
    void orientation_data();
    void orientation();
    void roundedCircleAxis();
    void missingValues();
    void rejects_data();
    void rejects();
};

void TestNetcdfGrid::orientation_data()
{
    QTest::addColumn<bool>("latFirst");
    QTest::addColumn<bool>("southFirst");
    QTest::newRow("lat, lon; south first (as ETOPO5)") << true << true;
    QTest::newRow("lat, lon; north first") << true << false;
    QTest::newRow("lon, lat; south first") << false << true;
    QTest::newRow("lon, lat; north first") << false << false;
}

// Whatever the order of the axes and of the rows in the file, row 0 is the north and every node
// keeps its value.
void TestNetcdfGrid::orientation()
{
    QFETCH(bool, latFirst);
    QFETCH(bool, southFirst);
    QTemporaryDir dir;
    const AxisSpec lat{"Y", "degrees_north", southFirst ? range(-90, 45, 5) : range(90, -45, 5)};
    const AxisSpec lon{"X", "degrees_east", range(0, 90, 4)};
    const QString path = latFirst ? writeGrid(dir.path(), lat, lon, lat) : writeGrid(dir.path(), lon, lat, lat);
    LatLonGrid grid;
    QString error;
    QVERIFY2(readNetcdfGrid(path, "ROSE", grid, error), qPrintable(error));
    QCOMPARE(grid.rows, 5);
    QCOMPARE(grid.cols, 4);
    QCOMPARE(grid.northLat, 90.0);
    QCOMPARE(grid.latStep, 45.0);
    QCOMPARE(grid.lonStep, 90.0);
    QVERIFY(grid.wraps);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c)
            QCOMPARE(grid.at(r, c), nodeValue(90 - 45 * r, 90 * c));
}

// ETOPO5's file spreads 4320 longitudes from 0 to 359.92 instead of 359.9167: a full circle
// whose axis is rounded is read with the exact step.
void TestNetcdfGrid::roundedCircleAxis()
{
    QTemporaryDir dir;
    const AxisSpec lat{"Y", "degrees_north", range(-90, 30, 7)};
    const AxisSpec lon{"X", "degrees_east", range(0, 331.2 / 11, 12)};  // 330 rounded up by 4 % of a step
    LatLonGrid grid;
    QString error;
    QVERIFY2(readNetcdfGrid(writeGrid(dir.path(), lat, lon, lat), "ROSE", grid, error), qPrintable(error));
    QVERIFY(grid.wraps);
    QCOMPARE(grid.lonStep, 30.0);
}

void TestNetcdfGrid::missingValues()
{
    QTemporaryDir dir;
    const AxisSpec lat{"Y", "degrees_north", range(-90, 90, 3)};
    const AxisSpec lon{"X", "degrees_east", range(0, 120, 3)};
    LatLonGrid grid;
    QString error;
    QVERIFY(readNetcdfGrid(writeGrid(dir.path(), lat, lon, lat, nodeValue(0, 120), true), "ROSE", grid, error));
    QVERIFY(std::isnan(grid.at(1, 1)));
    QCOMPARE(grid.at(1, 2), nodeValue(0, 240));
}

void TestNetcdfGrid::rejects_data()
{
    QTest::addColumn<std::vector<double>>("lats");
    QTest::addColumn<QString>("latUnits");
    QTest::addColumn<QString>("expected");
    QTest::newRow("uneven latitudes") << std::vector<double>{-90, -30, 0, 90} << "degrees_north" << "not evenly spaced";
    QTest::newRow("beyond the pole") << std::vector<double>{-100, 0, 100} << "degrees_north" << "beyond the poles";
    QTest::newRow("axis without degrees") << std::vector<double>{-90, 0, 90} << "m" << "neither";
}

void TestNetcdfGrid::rejects()
{
    QFETCH(std::vector<double>, lats);
    QFETCH(QString, latUnits);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QByteArray units = latUnits.toLatin1();
    const AxisSpec lat{"Y", units.constData(), lats};
    const AxisSpec lon{"X", "degrees_east", range(0, 90, 4)};
    LatLonGrid grid;
    QString error;
    QVERIFY(!readNetcdfGrid(writeGrid(dir.path(), lat, lon, lat), "ROSE", grid, error));
    QVERIFY2(error.contains(expected), qPrintable(error));
    QVERIFY(!error.contains(QLatin1Char('\n')));
}

QTEST_GUILESS_MAIN(TestNetcdfGrid)
#include "tst_netcdfgrid.moc"
