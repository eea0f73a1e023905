// plakodata's command line run inside the test: the exit code and what it wrote on each stream.
#pragma once

#include "cli.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

struct Run {
    int code;
    QString out, err;
};

inline Run run(const QStringList &args)
{
    Run r;
    QTextStream out(&r.out), err(&r.err);
    r.code = plakodata::dispatch(args, out, err);
    out.flush();
    err.flush();
    return r;
}
