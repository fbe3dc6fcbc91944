#pragma once

#include <array>
#include <string>

// Makes the renderer's texture files: converts an image (PNG, JPEG, BMP, TIFF) into a
// ".tdl" TIFF with optional mip levels, or turns the samples of a ".bake" file into an image.
class TextureMaker {
public:
    struct Options {
        std::string mode = "black"; // wrap mode outside 0..1: periodic, clamp or black
        bool sixteenBit = false;
        bool mipmaps = true;    // mip-mapped files are tiled, others stored in strips
        bool latLong = false;   // the image is a latitude-longitude environment map
        int bakeResolution = 0; // > 0: the input is a ".bake" file made into an N x N image
    };

    static constexpr int maxBakeResolution = 8192;

    static bool isMode(const std::string& mode);
    // False with error set when the input cannot be read or the output not written;
    // warning is set for a result made with a fallback (an empty bake file gives a black image).
    static bool make(const std::string& input, const std::string& output, const Options& options, std::string& error,
                     std::string& warning);
    // Makes a latitude-longitude environment from six cube faces (+x, -x, +y, -y, +z, -z)
    // seen with the given field of view; false with error set as for make().
    static bool makeCubeFace(const std::array<std::string, 6>& faces, const std::string& output, float fovDegrees,
                             const Options& options, std::string& error);
    // The texture's description tag: "tdl 1 mode=<mode>" plus " envlatl" or " bake".
    static std::string description(const Options& options);
};
