#pragma once

#include "icio.h"

#include <string>

// Hands a caller's text to a setter of a kit object: a null text is refused
// (CIO_E_NULL_POINTER), a missing object answers `missing`.
template <class Kit, class Owner>
unsigned long CioSetText(Kit* kit, void (Owner::*set)(const std::string&), const char* text, unsigned long missing = CIO_E_FAILED)
{
    if (!text)
        return CIO_E_NULL_POINTER;
    if (!kit)
        return missing;
    (kit->*set)(text);
    return CIO_OK;
}
