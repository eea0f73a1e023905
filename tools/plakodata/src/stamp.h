// Up-to-date check of a built folder: a stamp file records the builder's format version, the
// inputs (path, size, modification time) and the outputs as they were written.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace plakodata {

// Text describing the builder version and the current state of the input files.
QByteArray describeInputs(int formatVersion, const QStringList &inputFiles);

// True when `dir` holds a stamp written for the same input description and every output it
// lists is still there with the size and modification time recorded.
bool isUpToDate(const QString &dir, const QString &stampName, const QByteArray &inputs);

// Records the inputs and the current state of the outputs (names relative to `dir`).
bool writeStamp(const QString &dir, const QString &stampName, const QByteArray &inputs,
                const QStringList &outputs, QString &error);

} // namespace plakodata
