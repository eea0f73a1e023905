// plakodata: builds the default data set of plakostra and converts data files.
#include "cli.h"

#include <QGuiApplication>

#include <clocale>
#include <cstdio>

int main(int argc, char **argv)
{
    // Pictures are drawn with QPainter on QImage, the station pictures with text, which needs the
    // fonts of a GUI application; no window is ever shown, so the offscreen platform serves
    // everywhere, with or without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QTextStream out(stdout), err(stderr);
    return plakodata::dispatch(app.arguments().mid(1), out, err);
}
