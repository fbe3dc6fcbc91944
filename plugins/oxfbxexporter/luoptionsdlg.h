#pragma once

#include "oxfileioframe.h"
#include "oxlodsetting.h"
#include "oxtarray.h"
#include "oxuvsetting.h"

class LuExportOptions;
class QComboBox;
class QLabel;

// The options page shown before an FBX export: it edits an LuExportOptions,
// its own until the exporter hands it one, and offers the writer's file
// versions.
class LuOptionsDlg : public OxFileIOFrame {
    Q_OBJECT
public:
    explicit LuOptionsDlg(QWidget* parent = nullptr);
    ~LuOptionsDlg() override;

    // Edits `optionSettings` (not owned) from now on; options of its own are deleted.
    void setExportOptions(LuExportOptions* optionSettings);
    LuExportOptions* getExportOptions() const { return options; }
    // Offers one file version; the options' FileVersion becomes the current entry.
    void addVersion(const QString& version);
    // Writes the controls' state into the options.
    void readControls();
    void getLodSettings(OxTArray<OxLodSetting>& settings, bool onlyChanged) const;
    void getUvSettings(OxTArray<OxUvSetting>& settings, bool onlyChanged) const;

public Q_SLOTS:
    void applyChanges() override;

private:
    LuExportOptions* options;
    bool ownsOptions = true;
    QLabel* versionLabel;
    QComboBox* versionBox;
};
