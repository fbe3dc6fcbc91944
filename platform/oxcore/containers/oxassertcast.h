#pragma once

#include "oxcore_export.h"
#include "oxreaderror.h"

#include <QObject>
#include <QString>

// Logs which class was expected and which was found, and returns the translated
// failure text of the read error that OxAssertCast throws.
OXCORE_EXPORT QString oxAssertCastFailure(const char* expectedClass, const QObject* object);

// qobject_cast for objects restored from files: null gives null, an object of class T
// (or derived) is returned cast, any other object makes the file unreadable:
// it throws an OxReadError with the reason "Failure to cast OxAssertCast".
template <class T> T* OxAssertCast(QObject* object)
{
    if (!object)
        return nullptr;
    if (T* result = qobject_cast<T*>(object))
        return result;
    throw OxReadError(oxAssertCastFailure(T::staticMetaObject.className(), object));
}
