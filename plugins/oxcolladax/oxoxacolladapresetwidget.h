#pragma once

#include "oxpresetwidget.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;

// The "General" page of the COLLADA export options: the profile and the
// geometry, surface and animation options in four groups, kept as named
// presets in "oxcolladapresets.kyx".
class OxOXACOLLADAPresetWidget : public OxPresetWidget {
    Q_OBJECT
public:
    OxOXACOLLADAPresetWidget(QWidget* parent, const QString& name);

    void getDefaultSettings(OxSettings& settings, bool withPresetName) const override;
    void getSettingsFromInterface(OxSettings& settings) const override;
    void updateInterface(const OxSettings& settings, bool blockSignals) override;
    // Shows the defaults with signals flowing, so the dependent widgets follow.
    void resetToDefaults();

private:
    QCheckBox* addCheckBox(const char* name, const QString& caption, const QString& help);
    QGroupBox* addGroupBox(const char* name, const QString& title, const QString& help);
    QRadioButton* addRadioButton(const char* name, const QString& caption, const QString& help);
    void registerHelp(QWidget* widget, const QString& title, const QString& help);
    // The widgets whose signals updateInterface blocks.
    QList<QWidget*> blockedWidgets() const;

    QRadioButton* m_standardProfile;
    QRadioButton* m_enhancedProfile;
    QCheckBox* m_collectMaps;
    QCheckBox* m_invertAlpha;
    QCheckBox* m_mergeMaterials;
    QGroupBox* m_geometryGroup;
    QCheckBox* m_weld;
    QCheckBox* m_removeUnusedVerts;
    QCheckBox* m_ignoreInvisibleNodes;
    QGroupBox* m_animationGroup;
    QCheckBox* m_includeTransformations;
    QCheckBox* m_includeMorphs;
    QCheckBox* m_bakeScale;
    QCheckBox* m_combineAlpha;
    QComboBox* m_combineAlphaFormat;
    QCheckBox* m_mergeSkeletons;
    QCheckBox* m_faceGroupsInGeometry;
};
