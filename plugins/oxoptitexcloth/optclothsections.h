#pragma once

#include <QByteArray>

class CSimParams;
class OxInFile;
class OxOutFile;

// Section 15813 of the cloth classes: one engine parameter set, serialised by
// the engine and compressed.
enum : short { OptEngineObjectSection = 15813 };

// Writes `length` bytes compressed (qCompress, default level) as one byte-array section.
void writeCompressedSection(OxOutFile& file, short id, const char* data, int length);
// Section 15813 holding `params`.
void writeEngineObjectSection(OxOutFile& file, const CSimParams& params);
// Reads one compressed byte array into `params`; false, leaving them as they
// were, when the bytes are not a parameter set. A payload stating more than a
// serialised set can hold is refused before anything is unpacked.
bool readEngineObjectSection(OxInFile& file, CSimParams& params);
