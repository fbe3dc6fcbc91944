/*
 * Gathers an image as 8-bit pixels in memory and writes the file only on close. writeBucket
 * converts each tile with toByte and places it in one tightly packed buffer, row 0 first, which
 * writeTiff and writePng then read without changing it. Both writers fill a temporary file first
 * and put it in the target's place at the end.
 */
#include "dlimagefiledisplay.h"

#include <QImage>
#include <QSaveFile>

#include <tiffio.h>

#include <algorithm>
#include <cmath>

DlImageFileDisplay::DlImageFileDisplay(const std::string& path, Format format, int channels, const DlFrameInfo& frame)
    : m_path(path), m_format(format), m_channels(channels), m_width(frame.width), m_height(frame.height),
      m_pixels(size_t(frame.width) * frame.height * channels, 0)
{
}

// Values outside 0..1 are clamped first, since the cast would wrap them. 0.5 becomes 127.5 and
// rounds to 128.
unsigned char DlImageFileDisplay::toByte(float v)
{
    return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

bool DlImageFileDisplay::writeBucket(int x, int y, int w, int h, const float* rgba, const float*)
{
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const float* src = rgba + (size_t(j) * w + i) * 4;
            // With an image 100 wide and 3 channels, pixel (11, 2) starts at byte (200 + 11) * 3 =
            // 633.
            unsigned char* dst = &m_pixels[((size_t(y + j)) * m_width + x + i) * m_channels];
            // The source has four floats per pixel whatever m_channels is, so a three channel
            // image just leaves alpha out.
            for (int c = 0; c < m_channels; ++c)
                dst[c] = toByte(src[c]);
        }
    return true;
}

bool DlImageFileDisplay::close(std::string* error)
{
    return m_format == Png ? writePng(error) : writeTiff(error);
}

bool DlImageFileDisplay::writeTiff(std::string* error) const
{
    // Written beside the target and renamed, so a failed write leaves no half file.
    const std::string temp = m_path + ".part";
    TIFF* tif = TIFFOpen(temp.c_str(), "w");
    if (!tif) {
        *error = "cannot write \"" + m_path + "\"";
        return false;
    }
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(m_width));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(m_height));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(m_channels));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
    TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, m_channels >= 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    if (m_channels == 4) {
        // Colours arrive premultiplied, which is what associated alpha tells a reader.
        const uint16_t extra = EXTRASAMPLE_ASSOCALPHA;
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, uint16_t(1), &extra);
    }
    bool ok = true;
    for (int y = 0; y < m_height && ok; ++y)
        ok = TIFFWriteScanline(tif, const_cast<unsigned char*>(&m_pixels[size_t(y) * m_width * m_channels]), uint32_t(y), 0) >= 0;
    // Buffered strips reach the disk here; a full disk shows only now.
    ok = ok && TIFFFlush(tif) == 1;
    TIFFClose(tif);
    // The rename is tried only after a good write; on either failure the temporary file is
    // removed.
    if (!ok || std::rename(temp.c_str(), m_path.c_str()) != 0) {
        std::remove(temp.c_str());
        *error = "cannot write \"" + m_path + "\"";
        return false;
    }
    return true;
}

bool DlImageFileDisplay::writePng(std::string* error) const
{
    const QImage::Format format = m_channels == 4 ? QImage::Format_RGBA8888_Premultiplied : QImage::Format_RGB888;
    // QImage uses the buffer without copying it. The row length is passed because QImage otherwise
    // expects rows padded to 4 bytes: 5 RGB pixels take 15 bytes here, not 16.
    const QImage image(m_pixels.data(), m_width, m_height, m_width * m_channels, format);
    QSaveFile file(QString::fromStdString(m_path));
    // The target is replaced only by commit, so a failure in the earlier steps leaves an existing
    // file as it was.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        *error = "cannot write \"" + m_path + "\"";
        return false;
    }
    return true;
}
