#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

// Hands fuzz data to the scene-file loader: the header is sealed again over
// the mutated body (length and checksum), so that mutations reach the records
// and sections instead of stopping at the checksum; inputs shorter than a
// header are written as they are.
class OxFuzzSceneFile {
public:
    // The path of a scene file holding the sealed data, or empty (see OxFuzzInput).
    static QString write(const uint8_t* data, size_t size);
    // Loads the sealed data into the application's scene, then resets the
    // application (OxFuzzApp) for the next input.
    static void load(const uint8_t* data, size_t size);
};
