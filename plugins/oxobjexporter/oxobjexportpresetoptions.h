#pragma once

#include "oxfileioframe.h"

class OxObjExportPresetWgt;

// The "Presets" tab of the OBJ export options: the preset widget alone.
class OxObjExportPresetOptions : public OxFileIOFrame {
    Q_OBJECT
public:
    OxObjExportPresetOptions(QWidget* parent, OxObjExportPresetWgt* presetWidget);

    // The frame that holds the tab loads and stores its options.
    void applyChanges() override {}
    void resetOptions() override {}
    void setFrameOptions(OxSettings&) override {}
    void getFrameOptions(OxSettings&) override {}

public Q_SLOTS:
    // Lets the tab grow with the individual settings shown.
    void onShowSettingsToggled();
};
