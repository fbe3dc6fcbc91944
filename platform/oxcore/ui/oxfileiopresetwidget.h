#pragma once

#include "oxcore_export.h"
#include "oxpresetwidget.h"

class OxSettings;
class QCheckBox;
class QDoubleSpinBox;
class QVBoxLayout;

// The unit preset of an import or export ("Preset", "Scale", "SwapYZ"),
// with the importer's or exporter's own controls beneath it (addWidget),
// shown when "Show individual settings" is on. Changing any own control
// turns the preset to "Custom". The presets are fixed, not kept in a file.
class OXCORE_EXPORT OxFileIOPresetWidget : public OxPresetWidget {
    Q_OBJECT
public:
    enum ConversionType { Import = 0, Export = 1 };

    OxFileIOPresetWidget(QWidget* parent = nullptr, int conversionType = Import, const QString& text = QString(),
                         const QString& name = QString());
    ~OxFileIOPresetWidget() override;

    int getConversionType() const { return m_type; }
    // Adds a control of the importer or exporter to the individual settings.
    void addWidget(QWidget* widget);
    // Shows `settings`; the preset follows the "Preset" key.
    void setSettings(const OxSettings& settings);
    // Writes the preset keys and the subclass's keys; with `includeDefaults`
    // the defaults first, so that every key is present.
    void getAllSettings(OxSettings& settings, bool includeDefaults);
    // The preset keys' defaults and the subclass's.
    void getDefaults(OxSettings& settings) const;
    void getDefaultSettings(OxSettings& settings, bool withPresetName) const override;
    void getSettingsFromInterface(OxSettings& settings) const override;
    void updateInterface(const OxSettings& settings, bool blockSignals) override;
    bool showIndividualSettings() const;
    void setShowIndividualSettings(bool show);

    // The preset names, "Custom" last.
    static QStringList presetNames();
    // The scale of a preset in a direction; 0 for an unknown preset.
    static double presetScale(const QString& preset, int conversionType);
    static QString defaultPreset();

Q_SIGNALS:
    void showSettingsToggled();

protected:
    // The defaults of the subclass's keys; `forPreset` asks for the values
    // that go with the current preset rather than the plain defaults.
    virtual void getSpecificDefaults(OxSettings& settings, bool forPreset) const;
    virtual void disableInterface(bool disable);
    virtual void showInterface(bool show);
    void presetChosen(const QString& preset) override;

private:
    int m_type;
    QDoubleSpinBox* m_scale;
    QCheckBox* m_swapYZ;
    QCheckBox* m_showIndividual;
    QWidget* m_individual;
    QVBoxLayout* m_individualLayout;
};
