/*
 * Makes instances with T's default constructor, while the base keeps the ownership passed here for
 * this factory alone.
 */
#pragma once

#include "oxtcustomclassfactoryfixed.h"

// OxTClassFactory with the factory's own ownership of script-created objects.
template <class T> class OxTClassFactoryFixed : public OxTCustomClassFactoryFixed<T> {
public:
    OxTClassFactoryFixed(const OxGUID& guid, QScriptEngine::ValueOwnership ownership)
        : OxTCustomClassFactoryFixed<T>(guid, ownership)
    {
    }
    // The caller receives a fresh object on each call; the factory keeps no pointer to it.
    QObject* newInstance() const override { return new T; }
    QObject* newInstanceFrom(const QString&) const override { return newInstance(); }
};
