#pragma once

#include "tpropertyholdercontent.h"

// Writes and reads a node's or material's rig, custom settings and properties
// in its "OXA" technique: the holder every scene node and material the kit
// reads or the library creates carries.
class OXACOLLADA_EXPORT TPropertyHolderObject : public TPropertyHolderContent {
public:
    // The rig, then "custom_settings" when there is at least one setting,
    // then "properties" when there is at least one property.
    void Write(FCDETechnique* technique) override;
    // Replaces the rig and the settings by those read (empty settings when
    // the technique has none) and appends each property read without fault.
    void Read(FCDETechnique* technique) override;
    TExtraObject* Clone() override;

private:
    void readRig(FCDENode* element);
    void readCustomSettings(FCDENode* element);
    void readProperties(FCDENode* element);
};
