#pragma once

#include "oxcore_export.h"

#include <QWidget>

class OxSettings;
class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

// Options of an importer or exporter kept as named presets in a preset file
// of the application-data folder. The subclass adds its option widgets
// (addWidget), reports each change of them to presetOptionsChanged() and
// translates between the widgets and a settings object through the three
// virtual operations. "Custom" in the preset list stands for the options as
// the user set them by hand. Without a preset file the subclass offers fixed
// presets of its own (setPresetNames, presetChosen).
class OXCORE_EXPORT OxPresetWidget : public QWidget {
    Q_OBJECT
public:
    OxPresetWidget(QWidget* parent, const QString& presetFileName, const QString& name);
    ~OxPresetWidget() override;

    // The default options; with `withPresetName` also "Preset" = the active preset.
    virtual void getDefaultSettings(OxSettings& settings, bool withPresetName) const = 0;
    // The options the widgets show.
    virtual void getSettingsFromInterface(OxSettings& settings) const = 0;
    // Shows `settings`; with `blockSignals` the widgets report no change.
    virtual void updateInterface(const OxSettings& settings, bool blockSignals) = 0;

    // The options shown; with `withPresetName` also "Preset" = the active preset.
    void getSettings(OxSettings& settings, bool withPresetName) const;
    QString getActivePresetName() const;
    QString getPresetFilePath() const;
    // The names of the saved presets, in the order they were saved.
    QStringList getPresetNames() const;
    // Saves the options shown under `name` (replacing a preset of that name)
    // and makes it the active preset; false when the file cannot be written,
    // or cannot be read (a damaged file is left as it is).
    bool savePreset(const QString& name);
    bool removePreset(const QString& name);
    // Shows the saved preset `name`; false for an unknown name.
    bool choosePreset(const QString& name);

    static QString customPresetName();

public Q_SLOTS:
    // The user changed an option: the active preset becomes "Custom".
    void presetOptionsChanged();

protected:
    void addWidget(QWidget* widget);
    // Reads the preset file into the preset list and makes "Custom" active.
    void initCustomPreset();
    QComboBox* presetBox() const { return m_presetBox; }
    void setPresetLabel(const QString& text);
    // Offers fixed presets (with "Custom" among them) instead of a preset file's.
    void setPresetNames(const QStringList& names);
    // Shows the preset the user chose; by default the saved preset of that name.
    virtual void presetChosen(const QString& name);

private Q_SLOTS:
    void presetActivated(int index);
    void askAndSavePreset();
    void removeActivePreset();

private:
    // The presets of the file (none when it does not exist); false, with a
    // warning, when the file cannot be read as presets.
    bool readPresetFile(OxSettings& presets) const;
    bool writePresetFile(const OxSettings& presets) const;
    void fillPresetList(const QString& active);

    QString m_fileName;
    QLabel* m_label;
    QComboBox* m_presetBox;
    QPushButton* m_saveButton;
    QPushButton* m_removeButton;
    QVBoxLayout* m_column;
};
