#pragma once

#include "oxfileioframe.h"

class OxObjImportPresetWgt;
class QGridLayout;

// The options page of an OBJ import: the unit preset with the reading
// switches. Whether the individual settings are shown is remembered in the
// "ImportWavefrontOBJ" settings.
class OxObjImportFrame : public OxFileIOFrame {
    Q_OBJECT
public:
    OxObjImportFrame();

    void applyChanges() override;
    void resetOptions() override;
    void setFrameOptions(OxSettings& settings) override;
    void getFrameOptions(OxSettings& settings) override;

    OxObjImportPresetWgt* getPresetWidget() const { return m_presetWidget; }

private Q_SLOTS:
    // The frame grows or shrinks with the shown settings.
    void onShowSettingsToggled();

private:
    OxObjImportPresetWgt* m_presetWidget;
    QGridLayout* m_layout;
};
