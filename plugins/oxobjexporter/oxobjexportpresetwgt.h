#pragma once

#include "oxfileiopresetwidget.h"

#include <QList>
#include <QVector>
#include <initializer_list>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The OBJ exporter's own options under the unit preset: what to write, how to
// group the faces and what to do with the maps. Each control stands for one
// settings key; the radio buttons keep theirs while their box is unchecked.
class OxObjExportPresetWgt : public OxFileIOPresetWidget {
    Q_OBJECT
public:
    OxObjExportPresetWgt();

protected:
    void getSpecificDefaults(OxSettings& settings, bool forPreset) const override;
    void getSettingsFromInterface(OxSettings& settings) const override;
    void updateInterface(const OxSettings& settings, bool blockSignals) override;

private:
    // A control that stands for a key, with the key's default.
    struct Binding {
        QWidget* control;
        QString key;
        bool defaultValue;
    };
    // The checked state of a check box, radio button or checkable group box.
    static bool isOn(const QWidget* control);
    // Sets the state when it differs; a radio button may be unchecked too.
    static void setOn(QWidget* control, bool on);
    // Shows the keys of `controls` as `settings` hold them.
    void showKeys(const OxSettings& settings, std::initializer_list<QWidget*> controls);
    // Names a new control and has its changes reported to the preset.
    template <typename Control> Control* addControl(Control* control, const QString& name);
    // The 17 controls.
    QList<QWidget*> m_controls;

    QCheckBox* m_ignoreInvisible;
    QCheckBox* m_weldSeams;
    QCheckBox* m_removeUnusedVerts;
    QCheckBox* m_orderOutput;
    QCheckBox* m_writeUVs;
    QCheckBox* m_writeNormals;
    QCheckBox* m_writeObjects;
    QCheckBox* m_writeMaterialLibrary;
    QGroupBox* m_writeGroups;
    QGroupBox* m_writeSurfaces;
    QRadioButton* m_groupGeometry;
    QRadioButton* m_groupNodes;
    QRadioButton* m_groupSurfaces;
    QRadioButton* m_groupFigures;
    QRadioButton* m_noMaps;
    QRadioButton* m_collectMaps;
    QRadioButton* m_convertMaps;
    // The keyed controls in the order their keys are written.
    QVector<Binding> m_bindings;
};
