#include "gzipfile.h"

#include <QFile>

#include <zlib.h>

namespace plakodata {

namespace {

QString tooLarge(const QString &path, qint64 maximum)
{
    return QStringLiteral("%1: more than %2 MB, not a list this builder reads").arg(path).arg(maximum >> 20);
}

} // namespace

bool readFile(const QString &path, QByteArray &bytes, QString &error, qint64 maximum)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return false;
    }
    if (file.size() > maximum) {
        bytes.clear();
        error = tooLarge(path, maximum);
        return false;
    }
    bytes = file.readAll();
    return true;
}

bool readGzip(const QString &path, QByteArray &bytes, QString &error, qint64 maximum)
{
    QByteArray packed;
    if (!readFile(path, packed, error, maximum))
        return false;
    bytes.clear();
    z_stream stream{};
    // 16 + MAX_WBITS: a gzip header and trailer around the deflate stream.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
        error = QStringLiteral("%1: zlib cannot start").arg(path);
        return false;
    }
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData()));
    stream.avail_in = uInt(packed.size());
    char chunk[1 << 16];
    int status = Z_OK;
    do {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        // Z_BUF_ERROR: no progress possible, the input ended inside the stream.
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        bytes.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
        if (bytes.size() > maximum) {
            inflateEnd(&stream);
            bytes.clear();
            error = tooLarge(path, maximum);
            return false;
        }
        if (status == Z_STREAM_END && stream.avail_in > 0) {   // a further member
            if (inflateReset(&stream) != Z_OK)
                break;
            status = Z_OK;
        }
    } while (status != Z_STREAM_END);
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        error = QStringLiteral("%1: not a complete gzip file").arg(path);
        return false;
    }
    return true;
}

} // namespace plakodata
