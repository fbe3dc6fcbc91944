/*
 * Keeps a preset box, a scale, an axis swap and a subclass's controls in step with an OxSettings
 * object. setSettings fills the controls and getAllSettings reads them back; presetChosen does
 * both, overwriting in between what the preset fixes. A subclass joins in through
 * getSpecificDefaults, getSettingsFromInterface and updateInterface, which do nothing here.
 */
#include "oxfileiopresetwidget.h"

#include "oxsettings.h"
#include "oxstyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace {

const char kPresetKey[] = "Preset";
const char kScaleKey[] = "Scale";
const char kSwapKey[] = "SwapYZ";

struct UnitPreset {
    const char* name;
    // File units to scene centimetres on import; the export scale writes the
    // same unit back.
    double importScale;
    // File units per metre, so importScale times exportScale is 100 in each row: for feet, 100 /
    // 30.48 = 3.28084. A new row has to keep to this.
    float exportScale;
};

// The first row is the default. Settings store the names themselves, so after a row is renamed,
// settings with its former name show as Custom.
const UnitPreset kUnitPresets[] = {
    {"Veltra (1 unit = 8ft)", 243.84, 0.41010501980781555f},
    {"Centimeters (1 unit = 1cm)", 1.0, 100.0f},
    {"Meters (1 unit = 1m)", 100.0, 1.0f},
    {"Inches (1 unit = 1in)", 2.54, 39.3700787f},
    {"Feet (1 unit = 1ft)", 30.48, 3.2808399f},
};

} // namespace

// Members are initialised in declaration order, so m_individual must stay declared above
// m_individualLayout, which is built on it.
OxFileIOPresetWidget::OxFileIOPresetWidget(QWidget* parent, int conversionType, const QString& text, const QString& name)
    : OxPresetWidget(parent, QString(), name), m_type(conversionType), m_scale(new QDoubleSpinBox),
      m_swapYZ(new QCheckBox(tr("Swap Y and Z axes"))), m_showIndividual(new QCheckBox(tr("Show individual settings"))),
      m_individual(new QWidget), m_individualLayout(new QVBoxLayout(m_individual))
{
    presetBox()->setObjectName(QLatin1String(kPresetKey));
    m_scale->setObjectName(QLatin1String(kScaleKey));
    m_swapYZ->setObjectName(QLatin1String(kSwapKey));
    m_showIndividual->setObjectName(QStringLiteral("ShowIndividualSettings"));
    const int margin = OxStyle::customMetric(OxStyle::MarginMetric);
    if (!text.isEmpty())
        setPresetLabel(text);
    // Named with its class because this class's own addWidget would put the check box into the
    // very panel it hides.
    OxPresetWidget::addWidget(m_showIndividual);
    m_individualLayout->setContentsMargins(0, 0, 0, 0);
    m_individualLayout->setSpacing(margin);
    auto* scaleForm = new QFormLayout;
    scaleForm->addRow(tr("Scale:"), m_scale);
    m_individualLayout->addLayout(scaleForm);
    m_individualLayout->addWidget(m_swapYZ);
    OxPresetWidget::addWidget(m_individual);
    m_individual->setVisible(false);

    setPresetNames(presetNames());
    // Decimals come first: at a spin box's default of two, the lower limit 0.000001 would be
    // rounded to 0. Both calls precede the connections, so a value moved into range here doesn't
    // count as an edit.
    m_scale->setDecimals(6);
    m_scale->setRange(1.0e-6, 1.0e6);
    connect(m_scale, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &OxPresetWidget::presetOptionsChanged);
    connect(m_swapYZ, &QCheckBox::toggled, this, &OxPresetWidget::presetOptionsChanged);
    connect(m_showIndividual, &QCheckBox::toggled, this, [this](bool show) {
        m_individual->setVisible(show);
        showInterface(show);
        emit showSettingsToggled();
    });
    OxSettings defaults;
    // During construction virtual calls reach this class's empty hooks, so a subclass has to fill
    // its own controls after creating them.
    getDefaults(defaults);
    setSettings(defaults);
}

OxFileIOPresetWidget::~OxFileIOPresetWidget() = default;

QStringList OxFileIOPresetWidget::presetNames()
{
    QStringList names;
    for (const UnitPreset& preset : kUnitPresets)
        names << QLatin1String(preset.name);
    names << customPresetName();
    return names;
}

QString OxFileIOPresetWidget::defaultPreset()
{
    return QLatin1String(kUnitPresets[0].name);
}

double OxFileIOPresetWidget::presetScale(const QString& preset, int conversionType)
{
    for (const UnitPreset& unit : kUnitPresets)
        if (preset == QLatin1String(unit.name))
            return conversionType == Export ? double(unit.exportScale) : unit.importScale;
    return 0.0;
}

void OxFileIOPresetWidget::addWidget(QWidget* widget)
{
    m_individualLayout->addWidget(widget);
}

bool OxFileIOPresetWidget::showIndividualSettings() const
{
    return m_showIndividual->isChecked();
}

void OxFileIOPresetWidget::setShowIndividualSettings(bool show)
{
    m_showIndividual->setChecked(show);
}

void OxFileIOPresetWidget::getDefaultSettings(OxSettings& settings, bool) const
{
    // "Preset" is one of the unit options, written either way.
    getDefaults(settings);
}

void OxFileIOPresetWidget::getDefaults(OxSettings& settings) const
{
    settings.setStringValue(QLatin1String(kPresetKey), defaultPreset());
    settings.setFloatValue(QLatin1String(kScaleKey), float(presetScale(defaultPreset(), m_type)));
    settings.setBoolValue(QLatin1String(kSwapKey), false);
    getSpecificDefaults(settings, false);
}

void OxFileIOPresetWidget::setSettings(const OxSettings& settings)
{
    // Without the blockers, filling these controls would pass for user edits and turn the preset
    // to Custom.
    const QSignalBlocker presetBlock(presetBox());
    const QSignalBlocker scaleBlock(m_scale);
    const QSignalBlocker swapBlock(m_swapYZ);
    const QString preset = settings.getStringValue(QLatin1String(kPresetKey), defaultPreset());
    const int index = presetBox()->findText(preset);
    presetBox()->setCurrentIndex(index >= 0 ? index : presetBox()->findText(customPresetName()));
    // The scale follows its own key, not the preset name. If the key is absent it is the default
    // preset's, 243.84 on import.
    m_scale->setValue(settings.getFloatValue(QLatin1String(kScaleKey), float(presetScale(defaultPreset(), m_type))));
    m_swapYZ->setChecked(settings.getBoolValue(QLatin1String(kSwapKey), false));
    updateInterface(settings, true);
}

void OxFileIOPresetWidget::getAllSettings(OxSettings& settings, bool includeDefaults)
{
    if (includeDefaults)
        getDefaults(settings);
    settings.setStringValue(QLatin1String(kPresetKey), getActivePresetName());
    settings.setFloatValue(QLatin1String(kScaleKey), float(m_scale->value()));
    settings.setBoolValue(QLatin1String(kSwapKey), m_swapYZ->isChecked());
    // The subclass writes last, so its values win over the defaults.
    getSettingsFromInterface(settings);
}

void OxFileIOPresetWidget::presetChosen(const QString& preset)
{
    OxSettings settings;
    // Current values are taken first, so subclass keys that getSpecificDefaults leaves alone keep
    // what the user set.
    getAllSettings(settings, false);
    settings.setStringValue(QLatin1String(kPresetKey), preset);
    settings.setFloatValue(QLatin1String(kScaleKey), float(presetScale(preset, m_type)));
    settings.setBoolValue(QLatin1String(kSwapKey), false);
    getSpecificDefaults(settings, true);
    setSettings(settings);
}

void OxFileIOPresetWidget::getSpecificDefaults(OxSettings&, bool) const {}

void OxFileIOPresetWidget::disableInterface(bool disable)
{
    m_individual->setDisabled(disable);
}

void OxFileIOPresetWidget::showInterface(bool show)
{
    m_individual->setVisible(show);
}

void OxFileIOPresetWidget::getSettingsFromInterface(OxSettings&) const {}

void OxFileIOPresetWidget::updateInterface(const OxSettings&, bool) {}
