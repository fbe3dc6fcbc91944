#pragma once

#include "fcdparameteranimatablet.h"
#include "futrackedptr.h"
#include "icio.h"

// The animatable float parameters of a kit object, through the object's
// accessor of one: setting needs the object (CIO_E_FAILED without it);
// reading without it gives 0.
template <class Kit>
unsigned long CioSetKitFloat(const FUTrackedPtr<Kit>& kit, FCDParameterAnimatableFloat& (Kit::*parameter)(), float value)
{
    if (!kit)
        return CIO_E_FAILED;
    (kit->*parameter)().Set(value);
    return CIO_OK;
}

template <class Kit> float CioKitFloat(const FUTrackedPtr<Kit>& kit, FCDParameterAnimatableFloat& (Kit::*parameter)())
{
    return kit ? (kit->*parameter)().Get() : 0.0f;
}
