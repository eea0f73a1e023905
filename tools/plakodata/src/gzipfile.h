// Reading the gzip-compressed lists that the builder carries (tools/plakodata/data).
#pragma once

#include <QByteArray>
#include <QString>

namespace plakodata {

// The whole content of a file as it is; false with a reason when it cannot be opened.
bool readFile(const QString &path, QByteArray &bytes, QString &error);

// The whole decompressed content of a gzip file (one or more members); false with a reason when
// the file cannot be read or is not a complete gzip stream.
bool readGzip(const QString &path, QByteArray &bytes, QString &error);

} // namespace plakodata
