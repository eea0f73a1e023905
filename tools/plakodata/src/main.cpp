// plakodata: builds the default data set of plakostra and converts data files.
#include "cli.h"

#include <QGuiApplication>

#include <clocale>
#include <cstring>
#include <memory>

int main(int argc, char **argv)
{
    // Pictures are drawn with QPainter on QImage and no window is ever shown. The station pictures
    // carry text, which needs the fonts of a GUI application: the commands that draw them run one
    // on the offscreen platform, which needs no display. The others run a core application and
    // load no platform plugin at all.
    const bool text = argc > 1 && (std::strcmp(argv[1], "build") == 0 || std::strcmp(argv[1], "courbes") == 0);
    std::unique_ptr<QCoreApplication> app;
    if (text) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    std::setlocale(LC_NUMERIC, "C");
    QTextStream out(stdout), err(stderr);
    return plakodata::dispatch(app->arguments().mid(1), out, err);
}
