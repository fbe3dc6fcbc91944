/*
 * Streams a 12-byte header and then five little-endian floats a sample into a QSaveFile, with d
 * set only between a successful open() and close().
 */
#include "bakefilewriter.h"

#include "bakefileformat.h"

#include <QDataStream>
#include <QSaveFile>

struct BakeFileWriter::Private {
    QSaveFile file;
    QDataStream stream;
};

BakeFileWriter::BakeFileWriter() = default;
BakeFileWriter::~BakeFileWriter() = default;

bool BakeFileWriter::open(const std::string& path)
{
    d = std::make_unique<Private>();
    d->file.setFileName(QString::fromStdString(path));
    if (!d->file.open(QIODevice::WriteOnly)) {
        m_error = path + ": " + d->file.errorString().toStdString();
        d.reset();
        return false;
    }
    d->stream.setDevice(&d->file);
    d->stream.setByteOrder(QDataStream::LittleEndian);
    // QDataStream would otherwise write each float as an 8-byte double; this way a sample takes 5
    // x 4 = 20 bytes.
    d->stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
    d->stream.writeRawData(BakeFileFormat::magic, 4);
    d->stream << quint32(BakeFileFormat::version) << quint32(BakeFileFormat::floatsPerSample);
    return true;
}

void BakeFileWriter::add(const BakeSample& s)
{
    if (d)
        d->stream << s.u << s.v << s.r << s.g << s.b;
}

bool BakeFileWriter::close()
{
    if (!d) {
        if (m_error.empty())
            m_error = "bake file not open";
        return false;
    }
    // A failed write stays in the stream status, so add() needs no check of its own; commit() is
    // then skipped and reset() discards the data.
    bool ok = d->stream.status() == QDataStream::Ok && d->file.commit();
    if (!ok)
        m_error = d->file.fileName().toStdString() + ": " + d->file.errorString().toStdString();
    d.reset();
    return ok;
}
