#pragma once

#include "oxfileioframe.h"
#include "oxlodsetting.h"
#include "oxtarray.h"

class OxObjExportLodOptions;
class OxObjExportPresetOptions;
class OxObjExportPresetWgt;
class QTabWidget;

// The OBJ export options: the "Presets" tab with the exporter's own
// controls under the unit preset, and the "LOD Levels" tab. Whether the
// individual settings are shown is remembered from one dialog to the next.
class OxOBJExportFrame : public OxFileIOFrame {
    Q_OBJECT
public:
    OxOBJExportFrame();

    void applyChanges() override {}
    void resetOptions() override {}
    void setFrameOptions(OxSettings& settings) override;
    // Writes every key of the controls, defaults first.
    void getFrameOptions(OxSettings& settings) override;
    // Replaces `out` with the level-of-detail records; with `changedOnly` only
    // the nodes whose export level differs from the scene's.
    void getLodSettings(OxTArray<OxLodSetting>& out, bool changedOnly) const;

    OxObjExportPresetWgt* getPresetWidget() const { return m_presetWidget; }
    OxObjExportLodOptions* getLodOptions() const { return m_lodOptions; }

public Q_SLOTS:
    void onShowSettingsToggled();

private:
    QTabWidget* m_tabs;
    OxObjExportPresetOptions* m_presetOptions;
    OxObjExportPresetWgt* m_presetWidget;
    OxObjExportLodOptions* m_lodOptions;
};
