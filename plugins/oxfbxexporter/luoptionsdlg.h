#pragma once

#include "oxfileioframe.h"
#include "oxlodsetting.h"
#include "oxmorphtreepage.h"
#include "oxtarray.h"
#include "oxuvsetting.h"

#include <initializer_list>

class LuExportOptions;
class OxLodSettingsButtonGroup;
class OxQ3ButtonGroup;
class OxUvSettingsListViewGB;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QTabWidget;

// The options shown before an FBX export, "Fbx Export Options": the
// general choices, the level of detail and UV set per node and the method
// per morph, on four tabs. It edits an LuExportOptions, its own until the
// exporter hands it one; the general controls are read back by readControls,
// the morph choices by applyChanges (the dialog's OK).
class LuOptionsDlg : public OxFileIOFrame {
    Q_OBJECT
public:
    explicit LuOptionsDlg(QWidget* parent = nullptr);
    ~LuOptionsDlg() override;

    // Offers one file version; it becomes the current entry when it is the options' FileVersion.
    void addVersion(const QString& version);
    // Writes the General page's controls into the options.
    void readControls();
    // Shows the options on the General page.
    void updateControls();
    void getLodSettings(OxTArray<OxLodSetting>& out, bool changedOnly) const;
    void getUvSettings(OxTArray<OxUvSetting>& out, bool changedOnly) const;
    // The index of `modifier` among the morph trees' modifiers, appending it when new.
    int modifierIndex(QObject* modifier);

    QTabWidget* getTabs() const { return tabs; }
    OxLodSettingsButtonGroup* getLodPage() const { return lodPage; }
    OxUvSettingsListViewGB* getUvPage() const { return uvPage; }
    OxMorphTreePage* getMorphsPage() const { return morphsPage; }

public Q_SLOTS:
    // Stores the Morphs page's checked rows into the options' bake and export lists.
    void applyChanges() override;
    void resetOptions() override;
    // Edits `optionSettings` (not owned) from now on; options of its own are deleted.
    void setExportOptions(LuExportOptions* optionSettings);
    LuExportOptions* getExportOptions() const { return options; }
    void slotExportTypeChanged(int radioID);
    void slotExportBinary();
    void slotEmbedTextures();
    void slotVersion(const QString& text);
    void slotMultiTexChanged(int selItem);
    void slotOptChanged();
    void slotSetDefaults();
    void slotChooseMorphs(bool on);
    // The Morphs page's bulk operations, on the tree it shows.
    OX_MORPH_TREE_PAGE_FORWARDED_SLOTS(morphsPage)

private:
    void createPages();
    QWidget* createGeneralPage(QWidget* parent);
    QGroupBox* createExportTypeGroup(QWidget* parent);
    QGroupBox* createSceneGroup(QWidget* parent);
    QGroupBox* createTextureGroup(QWidget* parent);
    QGroupBox* createFigureGroup(QWidget* parent);
    QGroupBox* createMiscGroup(QWidget* parent);
    void createLodPage();
    void createUvPage();
    void linkLodToUv();
    QWidget* createMorphsPage(QWidget* parent);
    // A check box of a group, named after its caption, with its help text and its `clicked()` slot.
    QCheckBox* addCheckBox(QGroupBox* group, const QString& caption, const QString& help, void (LuOptionsDlg::*slot)());
    // One check box of a group that only marks the options changed: where it
    // is kept, its caption and its help (translated when added).
    struct OptionBox {
        QCheckBox** box;
        const char* caption;
        const char* help;
    };
    void addOptionBoxes(QGroupBox* group, std::initializer_list<OptionBox> boxes);

    QComboBox* versionBox = nullptr;
    QLabel* versionLabel = nullptr;
    QTabWidget* tabs = nullptr;
    QWidget* generalPage = nullptr;
    OxLodSettingsButtonGroup* lodPage = nullptr;
    OxUvSettingsListViewGB* uvPage = nullptr;
    QCheckBox* embedBox = nullptr;
    OxQ3ButtonGroup* exportTypeGroup = nullptr;
    QCheckBox* binaryBox = nullptr;
    QCheckBox* selectionBox = nullptr;
    QCheckBox* camerasBox = nullptr;
    QCheckBox* lightsBox = nullptr;
    QCheckBox* propsBox = nullptr;
    QCheckBox* figuresBox = nullptr;
    QCheckBox* textureDefinitionsBox = nullptr;
    QCheckBox* activeMorphsBox = nullptr;
    QCheckBox* weldBox = nullptr;
    QCheckBox* riggingBox = nullptr;
    QCheckBox* jointWeightsBox = nullptr;
    QComboBox* layeredTextureBox = nullptr;
    QCheckBox* copyTexturesBox = nullptr;
    QCheckBox* animationsBox = nullptr;
    QCheckBox* skipInvisibleBox = nullptr;
    QCheckBox* lockConformersBox = nullptr;
    LuExportOptions* options;
    bool ownsOptions = true;
    // The Morphs page: its combine box is the page's own (hidden), its
    // modifier list the page's registry.
    OxMorphTreePage* morphsPage = nullptr;
};
