#pragma once

#include "dldisplay.h"

#include <vector>

// Collects the whole image and writes it as an 8-bit TIFF or PNG file.
class DlImageFileDisplay : public DlDisplay {
public:
    enum Format { Tiff, Png };
    DlImageFileDisplay(const std::string& path, Format format, int channels, const DlFrameInfo& frame);
    bool writeBucket(int x, int y, int w, int h, const float* rgba, const float* depth) override;
    bool close(std::string* error) override;

    // Quantizes a value in 0..1 to 8 bits.
    static unsigned char toByte(float v);

private:
    bool writeTiff(std::string* error) const;
    bool writePng(std::string* error) const;

    std::string m_path;
    Format m_format;
    int m_channels;
    int m_width, m_height;
    std::vector<unsigned char> m_pixels;
};
