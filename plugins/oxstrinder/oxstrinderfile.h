#pragma once

#include "oxquat.h"
#include "oxvec3.h"

class OxInFile;
class OxOutFile;
class QObject;

// Reading and writing helpers shared by the Strinder scene-file sections.
// Damaged data throws the loader's error, OxReadError with the reason.
namespace OxStrinderFile {

// A number that must be finite.
float readFloat(OxInFile* file);
double readDouble(OxInFile* file);
// A count of entries that cannot be negative.
int readCount(OxInFile* file);
OxVec3 readVec3(OxInFile* file);
void writeVec3(OxOutFile* file, const OxVec3& value);
// Four components in the order OxQuat keeps them, normalised on reading.
OxQuat readQuat(OxInFile* file);
void writeQuat(OxOutFile* file, const OxQuat& quat);

// Makes `owner` the owner of a loaded `object`; an object that an owner
// already holds (a reference stored twice) would be owned twice, and is refused.
void adopt(QObject* owner, QObject* object);

// Deletes a loaded `object` that no reference reached (a damaged file) and
// so has no owner; returns true when it did, and the caller then returns at
// once.
bool releaseIfUnclaimed(QObject* object);

// Reports once that `count` entries of `section` in a `what` pointed outside
// what was read and were skipped.
void warnSkipped(const char* what, short section, int count);

} // namespace OxStrinderFile
