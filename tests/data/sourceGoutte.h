#pragma once
// A sequential device that hands out its bytes one or a few at a time, as a pipe may: readers
// must not take a short read for the end of the data.
#include <QByteArray>
#include <QIODevice>

class SourceGoutte : public QIODevice {
public:
    explicit SourceGoutte(QByteArray octets, qint64 parLecture = 1)
        : m_octets(std::move(octets)), m_parLecture(parLecture)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxlen) override
    {
        const qint64 n = std::min({maxlen, m_parLecture, qint64(m_octets.size()) - m_position});
        if (n <= 0)
            return 0;
        memcpy(data, m_octets.constData() + m_position, size_t(n));
        m_position += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_octets;
    qint64 m_parLecture;
    qint64 m_position = 0;
};
