/*
 * Keeps named option sets in one settings file, where a preset is a nested settings value stored
 * under its name. Saving and removing read the whole file, change one entry, write it back and
 * rebuild the combo box; choosing lays the stored options over the defaults and passes the result
 * to the subclass's updateInterface. The presets are not cached: filling the list, saving,
 * removing and choosing read the file anew. With an empty file name the save and delete buttons
 * are hidden and the subclass supplies the list.
 */
#include "oxpresetwidget.h"

#include "oxapp.h"
#include "oxhelpmgr.h"
#include "oxinputbox.h"
#include "oxsettings.h"
#include "oxstyle.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace {
const char kPresetKey[] = "Preset";
const char kCustomPreset[] = "Custom";

// Copies one entry under the same key, with the getter and setter that fit its stored type. Nested
// settings and other types fall to the default case and are skipped, so a preset's options have to
// be flat values.
void copyValue(const OxSettings& from, int index, OxSettings& to)
{
    const QString key = from.getKey(index);
    switch (from.getValueType(index)) {
    case OxSettings::BoolValue:
        to.setBoolValue(key, from.getBoolValue(key));
        break;
    case OxSettings::IntValue:
        to.setIntValue(key, from.getIntValue(key));
        break;
    case OxSettings::FloatValue:
        to.setFloatValue(key, from.getFloatValue(key));
        break;
    case OxSettings::StringValue:
        to.setStringValue(key, from.getStringValue(key));
        break;
    default:
        break;
    }
}
} // namespace

OxPresetWidget::OxPresetWidget(QWidget* parent, const QString& presetFileName, const QString& name)
    : QWidget(parent), m_fileName(presetFileName), m_label(new QLabel(tr("Preset:"))), m_presetBox(new QComboBox),
      m_saveButton(new QPushButton(tr("Save..."))), m_removeButton(new QPushButton(tr("Delete")))
{
    setObjectName(name);
    // The children's object names extend the widget's own: "Export" gives "ExportPresetComboBox".
    m_presetBox->setObjectName(name + QStringLiteral("PresetComboBox"));
    m_saveButton->setObjectName(name + QStringLiteral("SavePresetButton"));
    m_removeButton->setObjectName(name + QStringLiteral("DeletePresetButton"));
    const int margin = OxStyle::customMetric(OxStyle::MarginMetric);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(margin);
    auto* row = new QHBoxLayout;
    row->setSpacing(margin);
    row->addWidget(m_label);
    row->addWidget(m_presetBox, 1);
    row->addWidget(m_saveButton);
    row->addWidget(m_removeButton);
    m_column->addLayout(row);
    m_saveButton->setVisible(!m_fileName.isEmpty());
    m_removeButton->setVisible(!m_fileName.isEmpty());
    if (oxApp) {
        OxHelpMgr* help = oxApp->getHelpMgr();
        help->setOnlineHelp(m_presetBox, tr("Preset"),
                            tr("The saved set of options to use; \"Custom\" keeps the options as set."));
        help->setOnlineHelp(m_saveButton, tr("Save Preset"), tr("Saves the options shown as a named preset."));
        help->setOnlineHelp(m_removeButton, tr("Delete Preset"), tr("Deletes the preset shown."));
    }
    // Qt emits activated for the user's choices, not for setCurrentIndex in code, and also when
    // the current entry is picked again, which reloads that preset.
    connect(m_presetBox, QOverload<int>::of(&QComboBox::activated), this, &OxPresetWidget::presetActivated);
    connect(m_saveButton, &QPushButton::clicked, this, &OxPresetWidget::askAndSavePreset);
    connect(m_removeButton, &QPushButton::clicked, this, &OxPresetWidget::removeActivePreset);
}

OxPresetWidget::~OxPresetWidget() = default;

QString OxPresetWidget::customPresetName()
{
    return QLatin1String(kCustomPreset);
}

void OxPresetWidget::addWidget(QWidget* widget)
{
    m_column->addWidget(widget);
}

void OxPresetWidget::getSettings(OxSettings& settings, bool withPresetName) const
{
    if (withPresetName)
        settings.setStringValue(QLatin1String(kPresetKey), getActivePresetName());
    getSettingsFromInterface(settings);
}

QString OxPresetWidget::getActivePresetName() const
{
    return m_presetBox->currentText();
}

QString OxPresetWidget::getPresetFilePath() const
{
    const QString folder = oxApp ? oxApp->getAppDataPath() : QDir::homePath();
    return QDir(folder).filePath(m_fileName);
}

QStringList OxPresetWidget::getPresetNames() const
{
    if (m_fileName.isEmpty())
        return {};
    // The read result can be ignored here: a failed read leaves the settings empty, so no names
    // are listed.
    OxSettings presets;
    readPresetFile(presets);
    QStringList names;
    for (int i = 0; i < presets.getNumValues(); ++i)
        if (presets.getValueType(i) == OxSettings::SettingsValue)
            names << presets.getKey(i);
    return names;
}

void OxPresetWidget::initCustomPreset()
{
    // With fixed presets this just looks up "Custom" in the list, so setPresetNames has to be
    // called first.
    if (m_fileName.isEmpty())
        presetOptionsChanged();
    else
        fillPresetList(customPresetName());
}

void OxPresetWidget::setPresetLabel(const QString& text)
{
    m_label->setText(text);
}

void OxPresetWidget::setPresetNames(const QStringList& names)
{
    const QSignalBlocker block(m_presetBox);
    m_presetBox->clear();
    m_presetBox->addItems(names);
}

void OxPresetWidget::presetOptionsChanged()
{
    const QSignalBlocker block(m_presetBox);
    // findText gives -1 when the list has no "Custom", and the box then shows no entry.
    m_presetBox->setCurrentIndex(m_presetBox->findText(customPresetName()));
    m_removeButton->setEnabled(false);
}

bool OxPresetWidget::savePreset(const QString& name)
{
    // "Custom" is refused as a name because it already stands for the hand-set options, and
    // presetActivated would never load a preset called that.
    if (m_fileName.isEmpty() || name.isEmpty() || name == customPresetName())
        return false;
    OxSettings presets;
    // Stop on a failed read: the settings are empty then, and writing them back would replace the
    // whole file with this one preset.
    if (!readPresetFile(presets))
        return false;
    OxSettings options;
    // The preset's name is already its key in the file, so it is left out of the stored options.
    getSettings(options, false);
    presets.setSettingsValue(name, options);
    if (!writePresetFile(presets))
        return false;
    fillPresetList(name);
    return true;
}

bool OxPresetWidget::removePreset(const QString& name)
{
    OxSettings presets;
    if (!readPresetFile(presets) || !presets.getSettingsValue(name))
        return false;
    presets.removeValue(name);
    if (!writePresetFile(presets))
        return false;
    // The active name is read before the refill clears the box. Removing "A" while "B" is shown
    // keeps "B"; removing "B" itself falls back to "Custom". The option widgets are not touched.
    fillPresetList(getActivePresetName() == name ? customPresetName() : getActivePresetName());
    return true;
}

bool OxPresetWidget::choosePreset(const QString& name)
{
    if (m_fileName.isEmpty())
        return false;
    OxSettings presets;
    readPresetFile(presets);
    // The pointer belongs to the presets object, which has to stay alive until the copy loop is
    // done. After a failed read there is no entry to find, and the method returns false.
    const OxSettings* options = presets.getSettingsValue(name);
    if (!options)
        return false;
    // Keys missing from a preset (saved by an older version) show their defaults.
    OxSettings merged;
    // Defaults go in first so that the preset's values overwrite them: defaults a=1, b=2 and a
    // preset holding b=5 give a=1, b=5.
    getDefaultSettings(merged, false);
    for (int i = 0; i < options->getNumValues(); ++i)
        copyValue(*options, i, merged);
    // Signals are blocked because a change reported to presetOptionsChanged would switch the list
    // to "Custom".
    updateInterface(merged, true);
    fillPresetList(name);
    return true;
}

void OxPresetWidget::presetActivated(int index)
{
    const QString name = m_presetBox->itemText(index);
    // Choosing "Custom" loads nothing; the options stay as they are and there is no preset to
    // delete.
    if (name == customPresetName())
        m_removeButton->setEnabled(false);
    else
        presetChosen(name);
}

void OxPresetWidget::presetChosen(const QString& name)
{
    choosePreset(name);
}

void OxPresetWidget::askAndSavePreset()
{
    const QString active = getActivePresetName();
    bool ok = false;
    const QString name =
        OxInputBox::getText(this, tr("Save Preset"), tr("Preset name:"), active == customPresetName() ? QString() : active, &ok)
            .trimmed();
    if (!ok || name.isEmpty())
        return;
    if (!savePreset(name) && oxApp)
        oxApp->warning(tr("The preset \"%1\" could not be saved to %2.").arg(name, getPresetFilePath()));
}

void OxPresetWidget::removeActivePreset()
{
    removePreset(getActivePresetName());
}

bool OxPresetWidget::readPresetFile(OxSettings& presets) const
{
    presets.clear();
    QFile file(getPresetFilePath());
    // A missing file counts as an empty set, which lets the first save create it.
    if (!file.exists())
        return true;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text) && presets.fromString(QString::fromUtf8(file.readAll())))
        return true;
    presets.clear();
    if (oxApp)
        oxApp->warning(tr("The preset file %1 cannot be read; its presets are not offered.").arg(getPresetFilePath()));
    return false;
}

bool OxPresetWidget::writePresetFile(const OxSettings& presets) const
{
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failure leaves
    // the old presets in place. An earlier write error makes commit return false, which is why the
    // result of write is not checked.
    QSaveFile file(getPresetFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write(presets.toString().toUtf8());
    return file.commit();
}

void OxPresetWidget::fillPresetList(const QString& active)
{
    const QSignalBlocker block(m_presetBox);
    m_presetBox->clear();
    m_presetBox->addItem(customPresetName());
    m_presetBox->addItems(getPresetNames());
    // "Custom" is entry 0, so saved presets "A" and "B" get indexes 1 and 2. A name that is not
    // found gives -1, which becomes 0, and Delete is then disabled.
    m_presetBox->setCurrentIndex(qMax(0, m_presetBox->findText(active)));
    m_removeButton->setEnabled(m_presetBox->currentIndex() > 0);
}
