#include "outputs.h"

#include <QImageWriter>
#include <QSaveFile>

namespace plakodata {
namespace {

bool commit(QSaveFile &file, const QString &path, QString &error)
{
    if (!file.commit()) {
        error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace

bool writeInt16File(const QString &path, const std::vector<std::int16_t> &values, QString &error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("cannot create %1: %2").arg(path, file.errorString());
        return false;
    }
    QByteArray bytes(qsizetype(values.size() * 2), Qt::Uninitialized);
    for (size_t i = 0; i < values.size(); ++i) {
        const auto v = std::uint16_t(values[i]);
        bytes[qsizetype(2 * i)] = char(v & 0xFF);
        bytes[qsizetype(2 * i + 1)] = char(v >> 8);
    }
    file.write(bytes);
    return commit(file, path, error);
}

namespace {

// `format` "jpg" (at `quality`, stored as RGB) or "png".
bool writePicture(const QString &path, const QImage &image, const char *format, int quality, QString &error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("cannot create %1: %2").arg(path, file.errorString());
        return false;
    }
    QImageWriter writer(&file, format);
    if (quality >= 0) {
        writer.setQuality(quality);
        writer.setOptimizedWrite(true);
    }
    const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    if (!writer.write(rgb)) {
        file.cancelWriting();
        error = QStringLiteral("cannot encode %1: %2").arg(path, writer.errorString());
        return false;
    }
    return commit(file, path, error);
}

} // namespace

bool writeJpeg(const QString &path, const QImage &image, int quality, QString &error)
{
    return writePicture(path, image, "jpg", quality, error);
}

bool writePng(const QString &path, const QImage &image, QString &error)
{
    return writePicture(path, image, "png", -1, error);
}

bool writeText(const QString &path, const QByteArray &text, QString &error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        error = QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    return true;
}

bool writeCrLfLines(const QString &path, const QStringList &lines, QString &error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("cannot create %1: %2").arg(path, file.errorString());
        return false;
    }
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    file.write(bytes);
    return commit(file, path, error);
}

QStringList settingsFileNames()
{
    return {QStringLiteral("planisphere3600.jpg"), QStringLiteral("planisphere_nb2.jpg"),
            QStringLiteral("planisphere7200.jpg"), QStringLiteral("planispherenb.jpg"),
            QStringLiteral("table2.txt"),          QStringLiteral("s.fse"),
            QStringLiteral("volcans.fvo"),         QStringLiteral("etopo10.bil"),
            QStringLiteral("Pop9515.tdp")};
}

} // namespace plakodata
