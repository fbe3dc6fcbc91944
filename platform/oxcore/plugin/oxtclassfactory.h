#pragma once

#include "oxtcustomclassfactory.h"

// The usual factory: instances are made by T's default constructor; a
// constructor argument from a script is ignored.
template <class T> class OxTClassFactory : public OxTCustomClassFactory<T> {
public:
    explicit OxTClassFactory(const OxGUID& guid, QScriptEngine::ValueOwnership ownership = QScriptEngine::QtOwnership)
        : OxTCustomClassFactory<T>(guid, ownership)
    {
    }
    QObject* newInstance() const override { return new T; }
    QObject* newInstanceFrom(const QString&) const override { return newInstance(); }
};
