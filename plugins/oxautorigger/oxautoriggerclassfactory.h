#pragma once

#include "oxguid.h"
#include "oxtcustomclassfactory.h"

// Makes the auto-rigger's stored classes by their default constructors;
// scene files name each by the GUID of its legacy class ID.
template <class T> class OxAutoRiggerClassFactory : public OxTCustomClassFactory<T> {
public:
    explicit OxAutoRiggerClassFactory(unsigned int legacyClassId)
        : OxTCustomClassFactory<T>(OxGUID::fromLegacyClassID(legacyClassId))
    {
    }
    QObject* newInstance() const override { return new T; }
    QObject* newInstanceFrom(const QString&) const override { return newInstance(); }
};
