/*
 * Gets one full-size image, derives its mip levels and hands them to TiffImageFile::write() with
 * matching options. make() loads an ordinary image or, when bakeResolution is above zero, builds
 * one from a bake file; makeCubeFace() resamples six loaded images into one map. Each step that
 * fails returns false with its error text, and the output is not touched before the final write.
 */
#include "texturemaker.h"

#include "bakefilereader.h"
#include "bakeimagebuilder.h"
#include "cubefaceenvironment.h"
#include "tiffimagefile.h"

#include <QImageReader>

#include <algorithm>
#include <vector>

namespace texturemaker {

const char* const modes[] = {"periodic", "clamp", "black"};
const int maxSize = 16384;

bool loadImage(const std::string& path, QImage& image, std::string& error)
{
    // The file's first bytes, not its extension, choose between libtiff and Qt's readers.
    if (TiffImageFile::isTiff(path))
        return TiffImageFile::read(path, image, error);
    QImageReader reader(QString::fromStdString(path));
    // Tested before read() so that an image reported as oversized is refused without being
    // decoded.
    if (reader.size().width() > maxSize || reader.size().height() > maxSize) {
        error = path + ": image too large";
        return false;
    }
    if (!reader.read(&image)) {
        error = path + ": " + reader.errorString().toStdString();
        return false;
    }
    return true;
}

// Returns the image itself, followed by halves rounded down, but never below 1, until 1 x 1 is
// reached: 5 x 3 is followed by 2 x 1 and 1 x 1. Without mipmaps the image stands alone.
std::vector<QImage> mipLevels(const QImage& image, bool mipmaps)
{
    std::vector<QImage> levels{image};
    while (mipmaps && (levels.back().width() > 1 || levels.back().height() > 1)) {
        const QImage& last = levels.back();
        // The scaled image is complete before push_back() may move the elements, so last is still
        // valid while it is read.
        levels.push_back(last.scaled(std::max(1, last.width() / 2), std::max(1, last.height() / 2), Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation));
    }
    return levels;
}

} // namespace texturemaker

bool TextureMaker::isMode(const std::string& mode)
{
    for (const char* known : texturemaker::modes)
        if (mode == known)
            return true;
    return false;
}

// Periodic mode with latLong set, for example, gives "tdl 1 mode=periodic envlatl".
std::string TextureMaker::description(const Options& options)
{
    std::string text = "tdl 1 mode=" + options.mode;
    if (options.latLong)
        text += " envlatl";
    if (options.bakeResolution > 0)
        text += " bake";
    return text;
}

bool TextureMaker::make(const std::string& input, const std::string& output, const Options& options, std::string& error,
                        std::string& warning)
{
    if (!isMode(options.mode)) {
        error = "unknown mode \"" + options.mode + "\"";
        return false;
    }
    QImage image;
    TiffImageFile::WriteOptions writeOptions;
    writeOptions.sixteenBit = options.sixteenBit;
    writeOptions.tiled = options.mipmaps;
    writeOptions.description = description(options);
    if (options.bakeResolution > 0) {
        if (options.bakeResolution > maxBakeResolution) {
            error = "bake resolution " + std::to_string(options.bakeResolution) + " is too large";
            return false;
        }
        std::vector<BakeSample> samples;
        if (!BakeFileReader::read(input, samples, error))
            return false;
        if (samples.empty())
            warning = input + " holds no samples; the image is black";
        image = BakeImageBuilder::build(samples, options.bakeResolution);
    } else {
        if (!texturemaker::loadImage(input, image, error))
            return false;
        // A baked image leaves alpha false, as its pixels are all opaque.
        writeOptions.alpha = image.hasAlphaChannel();
    }
    return TiffImageFile::write(output, texturemaker::mipLevels(image, options.mipmaps), writeOptions, error);
}

bool TextureMaker::makeCubeFace(const std::array<std::string, 6>& faces, const std::string& output, float fovDegrees,
                                const Options& options, std::string& error)
{
    std::array<QImage, 6> images;
    for (size_t i = 0; i < faces.size(); ++i)
        if (!texturemaker::loadImage(faces[i], images[i], error))
            return false;
    QImage latLong;
    if (!CubeFaceEnvironment::toLatLong(images, fovDegrees, latLong, error))
        return false;
    // Works on a copy so that the map is marked as latitude-longitude whatever the caller set.
    Options environment = options;
    environment.latLong = true;
    TiffImageFile::WriteOptions writeOptions;
    writeOptions.sixteenBit = options.sixteenBit;
    writeOptions.tiled = options.mipmaps;
    writeOptions.description = description(environment);
    // The map itself is ARGB32 and so has an alpha channel in any case; the faces decide instead,
    // and one with alpha is enough.
    writeOptions.alpha = std::any_of(images.begin(), images.end(), [](const QImage& image) { return image.hasAlphaChannel(); });
    return TiffImageFile::write(output, texturemaker::mipLevels(latLong, options.mipmaps), writeOptions, error);
}
