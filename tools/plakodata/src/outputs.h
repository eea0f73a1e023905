// Writing the data set's files; every write goes through QSaveFile.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace plakodata {

// Raw signed 16-bit little-endian values, no header.
bool writeInt16File(const QString &path, const std::vector<std::int16_t> &values, QString &error);

// A JPEG picture at the given quality (0-100), stored as RGB.
bool writeJpeg(const QString &path, const QImage &image, int quality, QString &error);

// A PNG picture, stored as RGB.
bool writePng(const QString &path, const QImage &image, QString &error);

// Bytes as they are.
bool writeText(const QString &path, const QByteArray &text, QString &error);

// Lines of text ending in CR LF.
bool writeCrLfLines(const QString &path, const QStringList &lines, QString &error);

// The nine file names of config.pks, in order.
QStringList settingsFileNames();

} // namespace plakodata
