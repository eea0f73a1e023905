// What the fuzz targets share: a check of what a reader promises, which stops the run with the
// condition that failed (libFuzzer keeps the input as a crash), and the split of one input into
// the two files a reader takes together.
#pragma once

#include <QBuffer>
#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <utility>

[[noreturn]] inline void fuzzCheckFailed(const char *condition, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: promise broken: %s\n", file, line, condition);
    std::abort();
}

#define FUZZ_CHECK(condition) ((condition) ? (void)0 : fuzzCheckFailed(#condition, __FILE__, __LINE__))

inline QByteArray fuzzBytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The input up to its first NUL byte, and what follows it (empty without one).
inline std::pair<QByteArray, QByteArray> fuzzSplit(const uint8_t *data, size_t size)
{
    const QByteArray all = fuzzBytes(data, size);
    const qsizetype nul = all.indexOf('\0');
    if (nul < 0)
        return {all, QByteArray()};
    return {all.first(nul), all.sliced(nul + 1)};
}

// `size` bytes (none below 0) made of `pattern` repeated, zeros when it is empty: a file of the size
// a reader expects, or nearly, from a small input.
inline QByteArray fuzzRepeated(const QByteArray &pattern, qsizetype size)
{
    QByteArray bytes(std::max<qsizetype>(size, 0), '\0');
    if (pattern.isEmpty() || bytes.isEmpty())
        return bytes;
    char *p = bytes.data();
    qsizetype filled = std::min(pattern.size(), bytes.size());
    std::memcpy(p, pattern.constData(), std::size_t(filled));
    while (filled < bytes.size()) {
        const qsizetype n = std::min(filled, bytes.size() - filled);
        std::memcpy(p + filled, p, std::size_t(n));
        filled += n;
    }
    return bytes;
}

// A read-only device over bytes that the caller keeps alive.
class FuzzDevice : public QBuffer {
public:
    explicit FuzzDevice(const QByteArray &bytes)
    {
        setData(bytes);
        open(QIODevice::ReadOnly);
    }
};

// Two reals equal within `tolerance`, or both not finite in the same way.
inline bool fuzzClose(double a, double b, double tolerance)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    if (std::isinf(a) || std::isinf(b))
        return a == b;
    return std::fabs(a - b) <= tolerance;
}
