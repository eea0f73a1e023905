// plakodata: builds the default data set of plakostra and converts data files.
#include "cli.h"

#include <QCoreApplication>

#include <clocale>
#include <cstdio>

int main(int argc, char **argv)
{
    // Pictures are drawn with QPainter on QImage and written with QImageWriter, text is never
    // drawn and no window is shown: the core application does, and no platform plugin is loaded
    // (none to warn about a missing display or runtime folder, none to abort without one).
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QTextStream out(stdout), err(stderr);
    return plakodata::dispatch(app.arguments().mid(1), out, err);
}
