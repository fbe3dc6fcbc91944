/*
 * Checks a stored record count against the parameters actually loaded before anything is sized by
 * it.
 */
#include "oxinputrecords.h"

#include "oxinfile.h"
#include "oxreaderror.h"
#include "oxshaderbrick.h"

namespace OxInputRecords {

int readCount(OxInFile* file, const OxShaderBrick& brick, int paramsPerRecord)
{
    const int count = file->readInt();
    // With 10 parameters and 3 per record, 3 passes and 4 throws. Dividing avoids the overflow
    // that multiplying a huge count could cause.
    if (count < 0 || count > brick.getNumParameters() / paramsPerRecord)
        throw OxReadError(QStringLiteral("The brick \"%1\" stores %2 input records for %3 parameters")
                              .arg(brick.getName())
                              .arg(count)
                              .arg(brick.getNumParameters()));
    return count;
}

} // namespace OxInputRecords
