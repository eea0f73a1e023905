// The files of Debian packages that the builder's tests read: ./test.sh installs the packages, and
// a test fails, naming the package, when its file is missing.
#pragma once

#include <QString>

inline QString missingFile(const QString &path, const char *package)
{
    return QStringLiteral("%1 is missing (Debian package %2, which ./test.sh installs)").arg(path, QLatin1String(package));
}
