// Reads any bytes as a texture file the way a render does: every stored mip level, checked
// against the one before, then the pyramid a filtered lookup reads, over a wide and a
// narrow area.
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <string>

#include "dlmippyramid.h"
#include "oxfuzzinput.h"
#include "tiffimagefile.h"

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
    std::vector<QImage> levels;
    std::string error;
    if (!TiffImageFile::readLevels(path.toStdString(), levels, error))
        return 0;
    const DlMipPyramid pyramid(levels);
    pyramid.lookup(0.3f, 0.7f, 0.5f, 0.5f);
    pyramid.lookup(0.3f, 0.7f, 0, 0);
    return 0;
}
