#pragma once

#include "oxfileioframe.h"

#include <memory>

class OxFileIOSettings;
class OxMorphTreePage;
class OxOXACOLLADAExporter;
class OxOXACOLLADAPresetWidget;
class QCheckBox;
class QStackedWidget;

// The options of a COLLADA export: the "General" tab (profile and options,
// kept as presets) and the "Morphs" tab (a method for every figure modifier).
// On accept the options go into the frame's settings and the morph choices
// of the tree shown straight to the exporter's bake and morph lists.
class OxOXACOLLADAOptionsFrame : public OxFileIOFrame {
    Q_OBJECT
public:
    // `exporter` may be null: then the morph choices go nowhere.
    explicit OxOXACOLLADAOptionsFrame(OxOXACOLLADAExporter* exporter);
    ~OxOXACOLLADAOptionsFrame() override;

    void setFrameOptions(OxSettings& settings) override;
    void getFrameOptions(OxSettings& settings) override;
    void copySettingsFrom(const OxFileIOSettings* settings) override;
    void copySettingsTo(OxFileIOSettings* settings) override;

    // The registry index of a modifier shown in the morph trees.
    int registerObject(QObject* object);
    OxOXACOLLADAPresetWidget* presetWidget() const { return m_presetWidget; }
    OxMorphTreePage* morphPage() const { return m_morphPage; }
    QCheckBox* combineCheckBox() const;
    QStackedWidget* treePages() const;
    const OxFileIOSettings& settings() const { return *m_settings; }

public Q_SLOTS:
    void applyChanges() override;
    void resetOptions() override;

private:
    OxOXACOLLADAPresetWidget* createPresetWidget(int margin);
    OxMorphTreePage* buildMorphPage(int margin);

    std::unique_ptr<OxFileIOSettings> m_settings;
    OxOXACOLLADAPresetWidget* m_presetWidget = nullptr;
    OxOXACOLLADAExporter* m_exporter;
    OxMorphTreePage* m_morphPage = nullptr;
};
