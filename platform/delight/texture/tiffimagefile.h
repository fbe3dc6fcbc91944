#pragma once

#include <QImage>

#include <string>
#include <vector>

// TIFF reading and writing through libtiff: the texture files of tdlmake (".tdl") are
// TIFF files whose further directories, when present, hold the mip levels, each half
// the size of the one before. Alpha is stored premultiplied, as textures are filtered.
class TiffImageFile {
public:
    struct WriteOptions {
        bool sixteenBit = false;
        bool alpha = false;
        bool tiled = false;      // 64 x 64 tiles instead of strips
        std::string description; // stored as the image description of the first level
    };
    struct Info {
        int width = 0, height = 0;
        int bitsPerSample = 0, samplesPerPixel = 0;
        bool tiled = false;
        int levels = 0;
        std::string description;
    };

    // Reads the first directory as QImage::Format_RGBA8888_Premultiplied.
    static bool read(const std::string& path, QImage& image, std::string& error);
    // Reads every level, the full-size image first, each as read() does; false when a level
    // cannot be read or is not half the size of the one before.
    static bool readLevels(const std::string& path, std::vector<QImage>& levels, std::string& error);
    static bool readInfo(const std::string& path, Info& info, std::string& error);
    // Writes every level as one directory; the target appears only when all went well.
    static bool write(const std::string& path, const std::vector<QImage>& levels, const WriteOptions& options,
                      std::string& error);
    // True when the file starts with a TIFF byte-order mark.
    static bool isTiff(const std::string& path);
};
