#pragma once

#include "OxaCollada_export.h"
#include "fcpextratechnique.h"

// Moves the program's own data between the kit's "OXA" extra techniques and
// the extra objects: after a load each technique becomes an extra object made
// for its owner's kit class, before a save each extra object writes its
// technique's child nodes (unless writing extra data is switched off).
class OXACOLLADA_EXPORT TExtraPlugin : public FCPExtraTechnique {
public:
    const char* GetPluginName() const override { return "OxExtraPlugin"; }
    uint32_t GetPluginVersion() const override { return 1; }
    FUPlugin* CreateInstance() const override { return new TExtraPlugin; }
    const char* GetProfileName() const override { return "OXA"; }
    FUTrackable* ImportTechnique(FCDETechnique* technique, FUObject* parent) override;
    void ExportTechnique(FCDETechnique* technique, FUTrackable* data) override;

    // Adds one plug-in to the kit's manager unless this initialisation of the
    // kit already has one for the profile.
    static void RegisterWithKit();

    // The process-wide switch ExportTechnique obeys; on from the start.
    static void SetWriteExtraData(bool write);
    static bool GetWriteExtraData();
};
