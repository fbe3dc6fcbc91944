// Reads any bytes as a texture file the way a render does: every stored mip level, checked
// against the one before, then the pyramid a filtered lookup reads, over a wide and a
// narrow area. A file may rightly declare an image of up to 16384 x 16384 texels, which a
// few bytes of well-compressed data fill and which then costs gigabytes; the harness looks
// for damage, not for size, so it leaves such files alone.
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <string>

#include "dlmippyramid.h"
#include "oxfuzzinput.h"
#include "tiffimagefile.h"

constexpr int64_t kMaxTexels = 2048 * 2048;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > OxFuzzInput::MaxSize)
        return 0;
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("in.tdl"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    std::string error;
    TiffImageFile::Info info;
    if (!TiffImageFile::readInfo(path.toStdString(), info, error) || int64_t(info.width) * info.height > kMaxTexels)
        return 0;
    std::vector<QImage> levels;
    if (!TiffImageFile::readLevels(path.toStdString(), levels, error))
        return 0;
    const DlMipPyramid pyramid(levels);
    pyramid.lookup(0.3f, 0.7f, 0.5f, 0.5f);
    pyramid.lookup(0.3f, 0.7f, 0, 0);
    return 0;
}
