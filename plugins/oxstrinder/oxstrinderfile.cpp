/*
 * Wraps the file calls with checks, so that damaged numbers and ownership stop the load with an
 * OxReadError before they reach a layer or pose. The vector and quaternion helpers build on the
 * checked number readers.
 */
#include "oxstrinderfile.h"

#include "oxapp.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxreaderror.h"

#include <QObject>
#include <cmath>

namespace OxStrinderFile {

namespace {
double finite(double value, OxInFile* file)
{
    if (!std::isfinite(value))
        throw OxReadError(QStringLiteral("Section %1 of Strinder data holds a value that is not a finite number")
                              .arg(file->currentSectionId()));
    return value;
}
} // namespace

float readFloat(OxInFile* file)
{
    // A float passes through double unchanged, so one check serves both widths.
    return float(finite(file->readFloat(), file));
}

double readDouble(OxInFile* file)
{
    return finite(file->readDouble(), file);
}

int readCount(OxInFile* file)
{
    const int count = file->readInt();
    if (count < 0)
        throw OxReadError(
            QStringLiteral("Section %1 of Strinder data holds the negative count %2").arg(file->currentSectionId()).arg(count));
    return count;
}

OxVec3 readVec3(OxInFile* file)
{
    // Read in separate statements because C++ leaves the evaluation order of function arguments
    // open, and the components could be swapped.
    const float x = readFloat(file);
    const float y = readFloat(file);
    const float z = readFloat(file);
    return OxVec3(x, y, z);
}

void writeVec3(OxOutFile* file, const OxVec3& value)
{
    file->writeFloat(value.x);
    file->writeFloat(value.y);
    file->writeFloat(value.z);
}

OxQuat readQuat(OxInFile* file)
{
    double values[4];
    for (double& value : values)
        value = readDouble(file);
    OxQuat quat;
    quat.setValue(float(values[0]), float(values[1]), float(values[2]), float(values[3]), true);
    return quat;
}

void writeQuat(OxOutFile* file, const OxQuat& quat)
{
    // Written as doubles because readQuat reads doubles; both use the order x, y, z, w.
    for (float value : {quat.x, quat.y, quat.z, quat.w})
        file->writeDouble(value);
}

void adopt(QObject* owner, QObject* object)
{
    // A parent marks an object as claimed, which is also what releaseIfUnclaimed goes by.
    if (object->parent())
        throw OxReadError(
            QStringLiteral("A stored %1 belongs to two owners").arg(QLatin1String(object->metaObject()->className())));
    object->setParent(owner);
}

bool releaseIfUnclaimed(QObject* object)
{
    if (object->parent())
        return false;
    delete object;
    return true;
}

void warnSkipped(const char* what, short section, int count)
{
    // Stays silent for a count of zero and when there is no application object.
    if (count > 0 && oxApp)
        oxApp->warning(QStringLiteral("Section %1 of a %2 refers to %3 entries outside the data read; they were skipped")
                           .arg(section)
                           .arg(QLatin1String(what))
                           .arg(count));
}

} // namespace OxStrinderFile
