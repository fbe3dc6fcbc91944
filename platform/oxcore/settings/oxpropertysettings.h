#pragma once

#include "oxsettings.h"

// The attributes of one property (OxProperty::getAttributes): a settings tree
// of its own type, so that a property's tree is never taken for an element's.
class OXCORE_EXPORT OxPropertySettings : public OxSettings {
public:
    OxPropertySettings() = default;
    explicit OxPropertySettings(const OxSettings& settings) : OxSettings(settings) {}
};
