#pragma once

#include "oxfileiopresetwidget.h"

class QCheckBox;
class QGroupBox;

// The unit preset of an OBJ import with the four reading switches:
// groups, and inside it UVs and surfaces, and inside that the material library.
class OxObjImportPresetWgt : public OxFileIOPresetWidget {
    Q_OBJECT
public:
    OxObjImportPresetWgt(QWidget* parent = nullptr, const QString& name = QString());

protected:
    void getSpecificDefaults(OxSettings& settings, bool forPreset) const override;
    void getSettingsFromInterface(OxSettings& settings) const override;
    void updateInterface(const OxSettings& settings, bool blockSignals) override;

private:
    QGroupBox* makeGroupBox(const QString& title);
    QCheckBox* makeCheckBox(const QString& text);

    QCheckBox* m_materialLibraryBox;
    QCheckBox* m_uvBox;
    QGroupBox* m_groupsBox;
    QGroupBox* m_surfacesBox;
};
