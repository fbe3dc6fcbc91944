/*
 * Searches and extends lists for scripts without changing the list passed in: the result is a new
 * list.
 */
#include "oxarrayhelper.h"

OxArrayHelper::OxArrayHelper() : QObject(nullptr) {}

QVariantList OxArrayHelper::addToArray(const QVariantList& list, const QVariant& value)
{
    QVariantList result = list;
    // Adding 2 to [1, 2] gives [1, 2]; adding 3 gives [1, 2, 3].
    if (isInArray(list, value) == -1)
        result.append(value);
    return result;
}

int OxArrayHelper::isInArray(const QVariantList& list, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return -1;
    return list.indexOf(value);
}

int OxArrayHelper::isInArrayByName(const QVariantList& list, QObject* obj)
{
    if (!obj)
        return -1;
    for (int i = 0; i < list.size(); ++i) {
        const QVariant& element = list.at(i);
        // Elements that hold no object are skipped but still count towards the index returned.
        if (!element.canConvert<QObject*>())
            continue;
        const QObject* candidate = element.value<QObject*>();
        // Names are compared, not pointers, so a different object with the same name is a match.
        if (candidate && candidate->objectName() == obj->objectName())
            return i;
    }
    return -1;
}
