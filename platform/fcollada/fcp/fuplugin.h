#pragma once

#include <cstdint>

#include "fcollada_export.h"
#include "futrackable.h"

// The base of every plug-in the kit's plug-in manager keeps.
class FCOLLADA_EXPORT FUPlugin : public FUTrackable {
    FU_DECLARE_OBJECT_TYPE(FUPlugin)
public:
    virtual const char* GetPluginName() const = 0;
    virtual uint32_t GetPluginVersion() const = 0;
    // A fresh plug-in of the same class.
    virtual FUPlugin* CreateInstance() const = 0;
};
