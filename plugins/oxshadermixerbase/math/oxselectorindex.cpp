/*
 * Turns a selector's value into an index below count, falling back to 0.
 */
#include "oxselectorindex.h"

#include "oxenumproperty.h"

#include <QString>
#include <QtGlobal>

int OxSelectorIndex::checked(const OxEnumProperty* selector, int count, const QString& brickName)
{
    // A missing selector counts as 0. With count 3, value 2 is kept while 3 and -1 give 0.
    const int value = selector ? selector->getValue() : 0;
    if (value >= 0 && value < count)
        return value;
    qWarning("%s: selector value %d is out of range; the first choice is used", qPrintable(brickName), value);
    return 0;
}
