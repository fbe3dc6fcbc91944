#pragma once

#include "oxtcustomclassfactory.h"

// A factory base like OxTCustomClassFactory whose script-created objects
// get the factory's own ownership, whatever other factories set as the
// shared default: script ownership lets the engine delete a helper once
// no script value refers to it.
template <class T> class OxTCustomClassFactoryFixed : public OxTCustomClassFactory<T> {
public:
    OxTCustomClassFactoryFixed(const OxGUID& guid, QScriptEngine::ValueOwnership ownership)
        : OxTCustomClassFactory<T>(guid), m_ownership(ownership)
    {
    }
    QScriptEngine::ValueOwnership scriptOwnership() const override { return m_ownership; }

private:
    QScriptEngine::ValueOwnership m_ownership;
};
