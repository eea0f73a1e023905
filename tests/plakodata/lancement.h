#pragma once
// A plakodata subcommand run in the test's own process: its exit code and what it wrote on its two
// streams.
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
