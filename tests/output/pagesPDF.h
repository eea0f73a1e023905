#pragma once
// The pages of a PDF file as pictures, rendered by pdftoppm (poppler-utils), an outside reader.
#include <QDir>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

// Empty when pdftoppm is missing or cannot read the file.
inline QList<QImage> PagesPDF(const QString &pdf, int pointsParPouce)
{
    QList<QImage> pages;
    const QString programme = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    QTemporaryDir dossier;
    if (programme.isEmpty() || !dossier.isValid())
        return pages;
    QProcess p;
    p.start(programme, {QStringLiteral("-r"), QString::number(pointsParPouce), QStringLiteral("-png"), pdf,
                        dossier.filePath(QStringLiteral("page"))});
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        return pages;
    QStringList noms = QDir(dossier.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString &nom : noms)
        pages.append(QImage(dossier.filePath(nom)).convertToFormat(QImage::Format_RGB32));
    return pages;
}

inline bool PdftoppmPresent()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}
inline constexpr char PdftoppmAbsent[] = "pdftoppm is missing (Debian package poppler-utils, which ./test.sh installs)";

// Colours within `tolerance` on each channel.
inline bool Proches(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}
