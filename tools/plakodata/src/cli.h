// Command-line dispatch of plakodata: one function per subcommand.
#pragma once

#include <QStringList>
#include <QTextStream>

#include <vector>

namespace plakodata {

// A subcommand receives the arguments after its name; it returns the process exit code and
// reports a failure as one line on `err`.
using CommandFunction = int (*)(const QStringList &args, QTextStream &out, QTextStream &err);

struct Command {
    const char *name;
    const char *usage;     // arguments, for the help text
    CommandFunction run;
};

// The subcommands, in the order the help lists them.
const std::vector<Command> &commands();

// Runs the subcommand named by args[0] with the rest; prints usage for no or an unknown name.
int dispatch(const QStringList &args, QTextStream &out, QTextStream &err);

int buildCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace plakodata
