#pragma once

#include "oxfileioframe.h"
#include "oxlodsetting.h"
#include "oxtarray.h"
#include "oxuvsetting.h"

class LuExportOptions;
class OxLodSettingsButtonGroup;
class OxUvSettingsListViewGB;
class QComboBox;
class QLabel;
class QTabWidget;

// The options shown before an FBX export, "Fbx Export Options": the file
// versions and the level of detail and UV set per node, on their tabs. It
// edits an LuExportOptions, its own until the exporter hands it one.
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
    void getLodSettings(OxTArray<OxLodSetting>& out, bool changedOnly) const;
    void getUvSettings(OxTArray<OxUvSetting>& out, bool changedOnly) const;

    QTabWidget* getTabs() const { return tabs; }
    OxLodSettingsButtonGroup* getLodPage() const { return lodPage; }
    OxUvSettingsListViewGB* getUvPage() const { return uvPage; }

public Q_SLOTS:
    void applyChanges() override;

private:
    void createPages();
    QWidget* createGeneralPage(QWidget* parent);
    void createLodPage();
    void createUvPage();
    void linkLodToUv();

    LuExportOptions* options;
    bool ownsOptions = true;
    QTabWidget* tabs = nullptr;
    OxLodSettingsButtonGroup* lodPage = nullptr;
    OxUvSettingsListViewGB* uvPage = nullptr;
    QLabel* versionLabel = nullptr;
    QComboBox* versionBox = nullptr;
};
