/*
 * Finds out what kind of image a path holds by trying readers in turn: shadow map, TIFF, then
 * whatever Qt can read. The first that succeeds supplies the facts.
 */
#include "dltexturefacts.h"

#include "dlshadowmap.h"
#include "tiffimagefile.h"

#include <QImageReader>
#include <QString>

namespace {

DlShaderValues facts(int width, int height, const std::string& type, int channels)
{
    // Each entry holds a list of numbers and a list of strings, one of them empty.
    return {{"resolution", {{float(width), float(height)}, {}}}, {"type", {{}, {type}}}, {"channels", {{float(channels)}, {}}}};
}

int channels(QImage::Format format)
{
    if (format == QImage::Format_Grayscale8 || format == QImage::Format_Grayscale16 || format == QImage::Format_Alpha8)
        return 1;
    return QImage::toPixelFormat(format).alphaUsage() == QPixelFormat::UsesAlpha ? 4 : 3;
}

} // namespace

DlShaderValues DlTextureFacts::read(const std::string& path)
{
    std::string error;
    // For a shadow map this reads the whole file, depths included; other files are turned away at
    // the magic, and the error text is dropped.
    if (const auto map = DlShadowMap::read(path, &error))
        return facts(map->width, map->height, "shadow", 1);
    TiffImageFile::Info info;
    if (TiffImageFile::isTiff(path) && TiffImageFile::readInfo(path, info, error)) {
        // tdlmake marks the latitude-longitude maps environment() reads.
        const bool environment = info.description.find(" envlatl") != std::string::npos;
        return facts(info.width, info.height, environment ? "environment" : "texture", info.samplesPerPixel);
    }
    // Other images are read as textures; their header tells size and channels.
    QImageReader reader(QString::fromStdString(path));
    // A TIFF whose info cannot be read also gets here.
    const QSize size = reader.size();
    if (!reader.canRead() || size.isEmpty())
        return {};
    return facts(size.width(), size.height(), "texture", channels(reader.imageFormat()));
}
