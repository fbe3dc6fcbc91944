#pragma once

#include "oxcore_export.h"
#include "oxsettings.h"

// The options of one import or export: the importer or exporter fills in its
// defaults, the options frame and saved options change them, and the read or
// write receives the result.
class OXCORE_EXPORT OxFileIOSettings : public OxSettings {
public:
    OxFileIOSettings();
    OxFileIOSettings(const OxFileIOSettings& other);
    OxFileIOSettings& operator=(const OxFileIOSettings& other);
    ~OxFileIOSettings() override;

    // Sets every key of `other` here, keeping the keys only this one has.
    void overlay(const OxSettings& other);
};
