#include "stamp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace plakodata {
namespace {

QByteArray fileLine(const char *tag, const QString &name, const QFileInfo &info)
{
    return QByteArray(tag) + ' ' + QByteArray::number(info.size()) + ' '
         + QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + ' ' + name.toUtf8() + '\n';
}

} // namespace

QByteArray describeInputs(int formatVersion, const QStringList &inputFiles)
{
    QByteArray text = "plakodata-format " + QByteArray::number(formatVersion) + '\n';
    for (const QString &path : inputFiles) {
        const QFileInfo info(path);
        if (info.exists())
            text += fileLine("in", info.absoluteFilePath(), info);
        else
            text += "in-missing " + info.absoluteFilePath().toUtf8() + '\n';
    }
    return text;
}

bool isUpToDate(const QString &dir, const QString &stampName, const QByteArray &inputs)
{
    QFile file(QDir(dir).filePath(stampName));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray stamp = file.readAll();
    if (!stamp.startsWith(inputs))
        return false;
    const QList<QByteArray> lines = stamp.mid(inputs.size()).split('\n');
    int outputs = 0;
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        if (!line.startsWith("out "))
            return false;
        const qsizetype nameStart = line.indexOf(' ', line.indexOf(' ', 4) + 1) + 1;
        const QString name = QString::fromUtf8(line.mid(nameStart));
        const QFileInfo info(QDir(dir).filePath(name));
        if (!info.exists() || fileLine("out", name, info) != line + '\n')
            return false;
        ++outputs;
    }
    return outputs > 0;
}

bool writeStamp(const QString &dir, const QString &stampName, const QByteArray &inputs,
                const QStringList &outputs, QString &error)
{
    QByteArray text = inputs;
    for (const QString &name : outputs) {
        const QFileInfo info(QDir(dir).filePath(name));
        if (!info.exists()) {
            error = QStringLiteral("output %1 is missing").arg(name);
            return false;
        }
        text += fileLine("out", name, info);
    }
    QSaveFile file(QDir(dir).filePath(stampName));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        error = QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    return true;
}

} // namespace plakodata
