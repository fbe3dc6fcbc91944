/*
 * Reads and writes TIFF files of one or more levels through libtiff's C interface. The reading and
 * writing methods get their file from openTiff(), whose handle closes it on every return path, and
 * pass single directories to readDirectory() or writeLevel(). Error texts take a side route:
 * libtiff calls collectError(), which leaves the message in lastTiffError for the function that
 * sees the call fail. write() fills a temporary file and renames it to the target at the end,
 * while read() and readLevels() change the caller's images only on success.
 */
#include "tiffimagefile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtEndian>

#include <tiffio.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>

namespace tiffimagefile {

const int tileSize = 64;
const uint32_t maxSide = 16384;

// Holds the latest message only, one string a thread, so that files handled in different threads
// do not mix their messages although the handler is shared.
thread_local std::string lastTiffError;

void collectError(const char* module, const char* format, va_list args)
{
    char buffer[512];
    // A longer message is cut to 511 characters and the terminator.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    lastTiffError = buffer;
}

// libtiff's default handler prints warnings to stderr; this one keeps files that are odd but
// readable silent.
void ignoreWarning(const char*, const char*, va_list) {}

// libtiff reports through process-wide handlers; route them into the error texts.
void installHandlers()
{
    static bool installed = false;
    if (!installed) {
        TIFFSetErrorHandler(collectError);
        TIFFSetWarningHandler(ignoreWarning);
        installed = true;
    }
}

// Lets unique_ptr close the file, which for a file being written also flushes what libtiff still
// holds. unique_ptr skips the call for a null pointer, so a failed open needs no special case.
struct TiffCloser {
    void operator()(TIFF* tif) const { TIFFClose(tif); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

// Returns an empty handle with error set on failure. Clearing lastTiffError first keeps a message
// about an earlier file from being reported for this one.
TiffHandle openTiff(const std::string& path, const char* mode, std::string& error)
{
    installHandlers();
    lastTiffError.clear();
    TiffHandle tif(TIFFOpen(path.c_str(), mode));
    if (!tif)
        error = path + ": " + (lastTiffError.empty() ? std::string("cannot open TIFF file") : lastTiffError);
    return tif;
}

// One row of the level packed as the file stores it: RGB or RGBA, 8 or 16 bits.
void packRow(const QImage& image, int y, int samples, int bytesPerSample, uint8_t* out)
{
    const uint8_t* in = image.constScanLine(y);
    const int pixelBytes = 4 * bytesPerSample;
    // The image holds four channels a pixel, the file three or four: with 8-bit RGB, pixel 2 is
    // copied from byte 8 to byte 6. The out buffer needs room for width * keep bytes.
    const int keep = samples * bytesPerSample;
    for (int x = 0; x < image.width(); ++x)
        std::memcpy(out + x * keep, in + x * pixelBytes, size_t(keep));
}

// Appends one level as a directory of its own. The tags are set before the pixel data because
// libtiff lays out strips and tiles from them, and TIFFWriteDirectory() finishes the directory so
// that the next level starts a new one.
bool writeLevel(TIFF* tif, const QImage& source, const TiffImageFile::WriteOptions& o, bool reduced)
{
    // Both formats keep red, green, blue and alpha in this order in memory, so packRow() can copy
    // bytes without reordering them.
    const QImage image =
        source.convertToFormat(o.sixteenBit ? QImage::Format_RGBA64_Premultiplied : QImage::Format_RGBA8888_Premultiplied);
    const int samples = o.alpha ? 4 : 3;
    const int bytesPerSample = o.sixteenBit ? 2 : 1;
    const int rowBytes = image.width() * samples * bytesPerSample;
    TIFFSetField(tif, TIFFTAG_SUBFILETYPE, reduced ? FILETYPE_REDUCEDIMAGE : 0);
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(image.width()));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(image.height()));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(8 * bytesPerSample));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(samples));
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
    if (o.alpha) {
        // Declares the fourth sample as associated alpha, which matches the premultiplied pixels.
        uint16_t extra[] = {EXTRASAMPLE_ASSOCALPHA};
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    if (!reduced && !o.description.empty())
        TIFFSetField(tif, TIFFTAG_IMAGEDESCRIPTION, o.description.c_str());
    if (!o.tiled) {
        // The default strip size is worked out from the row size, so width, bits and samples must
        // be set by now.
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));
        std::vector<uint8_t> row(static_cast<size_t>(rowBytes));
        for (int y = 0; y < image.height(); ++y) {
            packRow(image, y, samples, bytesPerSample, row.data());
            if (TIFFWriteScanline(tif, row.data(), uint32_t(y), 0) < 0)
                return false;
        }
        return TIFFWriteDirectory(tif) != 0;
    }
    TIFFSetField(tif, TIFFTAG_TILEWIDTH, uint32_t(tileSize));
    TIFFSetField(tif, TIFFTAG_TILELENGTH, uint32_t(tileSize));
    const int pixelBytes = samples * bytesPerSample;
    std::vector<uint8_t> row(static_cast<size_t>(rowBytes));
    std::vector<uint8_t> tile(static_cast<size_t>(tileSize * tileSize * pixelBytes));
    for (int ty = 0; ty < image.height(); ty += tileSize) {
        for (int tx = 0; tx < image.width(); tx += tileSize) {
            // Tiles at the right and bottom edges may be only partly covered, and the rest must
            // not keep pixels of the tile before. An image 100 wide has tiles at 0 and 64, the
            // second with 36 image columns and 28 of zeros.
            std::fill(tile.begin(), tile.end(), 0);
            int width = std::min(tileSize, image.width() - tx);
            for (int y = 0; y < std::min(tileSize, image.height() - ty); ++y) {
                packRow(image, ty + y, samples, bytesPerSample, row.data());
                // Tile rows are a full 64 pixels apart even when fewer are copied: with 8-bit RGB,
                // row 1 starts at byte 192.
                std::memcpy(&tile[size_t(y * tileSize * pixelBytes)], &row[size_t(tx * pixelBytes)], size_t(width * pixelBytes));
            }
            if (TIFFWriteTile(tif, tile.data(), uint32_t(tx), uint32_t(ty), 0, 0) < 0)
                return false;
        }
    }
    return TIFFWriteDirectory(tif) != 0;
}

} // namespace tiffimagefile

// A file that cannot be opened or is shorter than four bytes counts as no TIFF, so the caller's
// other reader gets to report the problem.
bool TiffImageFile::isTiff(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray head = file.read(4);
    // The explicit length keeps the zero byte, where a plain C string would end. II marks
    // little-endian and MM big-endian files, * classic TIFF and + BigTIFF.
    return head == QByteArray("II*\0", 4) || head == QByteArray("MM\0*", 4) || head == QByteArray("II+\0", 4) ||
           head == QByteArray("MM\0+", 4);
}

namespace tiffimagefile {

// The current directory as QImage::Format_RGBA8888_Premultiplied.
bool readDirectory(TIFF* tif, const std::string& path, QImage& image, std::string& error)
{
    uint32_t width = 0, height = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
    // A missing size tag leaves its zero and is refused here too. The upper limit also keeps the
    // casts to int below in range.
    if (width == 0 || height == 0 || width > maxSide || height > maxSide) {
        error = path + ": unsupported image size";
        return false;
    }
    QImage result(int(width), int(height), QImage::Format_RGBA8888_Premultiplied);
    if (result.isNull()) {
        error = path + ": not enough memory for the image";
        return false;
    }
    // libtiff hands out premultiplied colours whatever alpha kind the file holds, a 32-bit word
    // a pixel with red in its low byte: read straight into the image, whose rows have no gaps,
    // and put the words in little-endian order, the image's byte order (nothing to do on
    // most machines). Data that cannot be decoded fails the read instead of leaving holes.
    uint32_t* raster = reinterpret_cast<uint32_t*>(result.bits());
    if (!TIFFReadRGBAImageOriented(tif, width, height, raster, ORIENTATION_TOPLEFT, 1)) {
        error = path + ": " + (lastTiffError.empty() ? std::string("unreadable TIFF image") : lastTiffError);
        return false;
    }
    for (uint32_t *p = raster, *end = raster + size_t(width) * height; p != end; ++p)
        *p = qToLittleEndian(*p);
    image = result;
    return true;
}

} // namespace tiffimagefile

bool TiffImageFile::read(const std::string& path, QImage& image, std::string& error)
{
    tiffimagefile::TiffHandle tif = tiffimagefile::openTiff(path, "r", error);
    return tif && tiffimagefile::readDirectory(tif.get(), path, image, error);
}

bool TiffImageFile::readLevels(const std::string& path, std::vector<QImage>& levels, std::string& error)
{
    tiffimagefile::TiffHandle tif = tiffimagefile::openTiff(path, "r", error);
    if (!tif)
        return false;
    // Levels gather here first, so the caller's vector stays as it was when a later one fails.
    std::vector<QImage> read;
    do {
        QImage level;
        if (!tiffimagefile::readDirectory(tif.get(), path, level, error))
            return false;
        // Each stored level halves the one before; anything else is no mip level of it.
        if (!read.empty() &&
            (level.width() != std::max(1, read.back().width() / 2) || level.height() != std::max(1, read.back().height() / 2))) {
            error = path + ": mip level " + std::to_string(read.size()) + " is " + std::to_string(level.width()) + " x " +
                    std::to_string(level.height()) + ", not half the level before";
            return false;
        }
        // Halving stays at 1 x 1 from here on, so a further 1 x 1 directory would pass the size
        // check; stopping keeps it out of the levels.
        const bool smallest = level.width() == 1 && level.height() == 1;
        read.push_back(std::move(level));
        if (smallest)
            break;
    } while (TIFFReadDirectory(tif.get()));
    levels = std::move(read);
    return true;
}

// Reads tags without decoding pixels. Apart from the level count, the values describe the first
// directory, which is the current one after opening. The Defaulted calls supply TIFF's default of
// 1 when the bits or samples tag is missing.
bool TiffImageFile::readInfo(const std::string& path, Info& info, std::string& error)
{
    tiffimagefile::TiffHandle tif = tiffimagefile::openTiff(path, "r", error);
    if (!tif)
        return false;
    uint32_t width = 0, height = 0;
    uint16_t bits = 0, samples = 0;
    char* description = nullptr;
    TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
    info.width = int(width);
    info.height = int(height);
    info.bitsPerSample = bits;
    info.samplesPerPixel = samples;
    info.tiled = TIFFIsTiled(tif.get()) != 0;
    info.levels = int(TIFFNumberOfDirectories(tif.get()));
    // The text belongs to libtiff and lives no longer than tif, so it is copied into info here.
    info.description = TIFFGetField(tif.get(), TIFFTAG_IMAGEDESCRIPTION, &description) && description ? description : "";
    return true;
}

bool TiffImageFile::write(const std::string& path, const std::vector<QImage>& levels, const WriteOptions& options,
                          std::string& error)
{
    if (levels.empty() || levels.front().isNull()) {
        error = path + ": no image to write";
        return false;
    }
    // Lies in the target's directory, so the rename below stays within one file system. On an
    // early return its destructor removes the file.
    QTemporaryFile temporary(QString::fromStdString(path) + ".XXXXXX");
    if (!temporary.open()) {
        error = path + ": " + temporary.errorString().toStdString();
        return false;
    }
    const std::string temporaryPath = temporary.fileName().toStdString();
    // From here on only the name is needed: libtiff opens the file itself, and closing leaves it
    // on disk until temporary is destroyed.
    temporary.close();
    {
        // The handle's block ends before the rename, so libtiff has flushed and closed the file by
        // the time it takes the target's name.
        tiffimagefile::TiffHandle tif = tiffimagefile::openTiff(temporaryPath, "w", error);
        if (!tif)
            return false;
        for (size_t i = 0; i < levels.size(); ++i) {
            if (!tiffimagefile::writeLevel(tif.get(), levels[i], options, i > 0)) {
                error =
                    path + ": " +
                    (tiffimagefile::lastTiffError.empty() ? std::string("cannot write TIFF data") : tiffimagefile::lastTiffError);
                return false;
            }
        }
    }
    // The temporary file is private to its owner; the texture is an ordinary file.
    QFile::setPermissions(temporary.fileName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // On POSIX systems this replaces an existing target in one step, so a reader opening the path
    // finds either the old texture or the new one.
    if (std::rename(temporaryPath.c_str(), path.c_str()) != 0) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    // The file has left its temporary name, so the destructor has nothing to remove.
    temporary.setAutoRemove(false);
    return true;
}
