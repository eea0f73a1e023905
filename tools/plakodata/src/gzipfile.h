// Reading the gzip-compressed lists that the builder carries (tools/plakodata/data).
#pragma once

#include <QByteArray>
#include <QString>

namespace plakodata {

// The largest content read unless a caller says otherwise: several times the largest list carried.
inline constexpr qint64 kMaxListBytes = 1LL << 30;

// The whole content of a file as it is; false with a reason when it cannot be opened or holds
// more than `maximum` bytes.
bool readFile(const QString &path, QByteArray &bytes, QString &error, qint64 maximum = kMaxListBytes);

// The whole decompressed content of a gzip file (one or more members); false with a reason when
// the file cannot be read, is not a complete gzip stream, or decompresses to more than `maximum`
// bytes (then without holding more than that in memory).
bool readGzip(const QString &path, QByteArray &bytes, QString &error, qint64 maximum = kMaxListBytes);

} // namespace plakodata
