/*
 * Loads a bake file in stages: header, size, then samples. The caller's samples are replaced once
 * all checks have passed, so a failure leaves them as they were.
 */
#include "bakefilereader.h"

#include "bakefileformat.h"

#include <QDataStream>
#include <QFile>

#include <cmath>
#include <cstring>

bool BakeFileReader::read(const std::string& path, std::vector<BakeSample>& samples, std::string& error)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + ": " + file.errorString().toStdString();
        return false;
    }
    auto fail = [&](const std::string& reason) {
        error = path + ": " + reason;
        return false;
    };
    QDataStream in(&file);
    // QDataStream defaults to big-endian and double precision, so both settings must be in place
    // before the first number is read.
    in.setByteOrder(QDataStream::LittleEndian);
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    char magic[4] = {};
    quint32 version = 0, floatsPerSample = 0;
    in.readRawData(magic, 4);
    in >> version >> floatsPerSample;
    if (in.status() != QDataStream::Ok || std::memcmp(magic, BakeFileFormat::magic, 4) != 0)
        return fail("not a bake file");
    if (version != BakeFileFormat::version || floatsPerSample != BakeFileFormat::floatsPerSample)
        return fail("unsupported bake file version " + std::to_string(version));
    // The header has been read, so bytes cannot be negative here. At 20 bytes per sample, a
    // 52-byte file holds 40 / 20 = 2 samples, while 55 bytes leave a remainder of 3 and are
    // refused. A bare header gives an empty list.
    qint64 bytes = file.size() - BakeFileFormat::headerSize;
    qint64 sampleBytes = qint64(sizeof(float)) * BakeFileFormat::floatsPerSample;
    if (bytes % sampleBytes != 0)
        return fail("truncated bake file");
    std::vector<BakeSample> read(size_t(bytes / sampleBytes));
    for (BakeSample& s : read) {
        in >> s.u >> s.v >> s.r >> s.g >> s.b;
        // Infinities are refused along with NaN, and one bad value rejects the whole file.
        if (!std::isfinite(s.u) || !std::isfinite(s.v) || !std::isfinite(s.r) || !std::isfinite(s.g) || !std::isfinite(s.b))
            return fail("bake file holds a value that is not a number");
    }
    if (in.status() != QDataStream::Ok)
        return fail("truncated bake file");
    samples = std::move(read);
    return true;
}
