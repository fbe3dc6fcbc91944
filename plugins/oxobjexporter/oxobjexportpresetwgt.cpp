/*
 * Keeps a set of toggle controls in step with a settings object through one table, m_bindings,
 * which pairs a control with its key and default. Producing defaults and reading the interface
 * walk that table. Showing settings goes through updateInterface(), which applies the keys in a
 * fixed order and then repairs a radio set left without a choice. "No Maps" has no entry in the
 * table: it is the state in which both map keys are false.
 */
#include "oxobjexportpresetwgt.h"

#include "oxsettings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <vector>

// The order of the steps counts: the controls must exist before m_bindings points to them, and the
// bindings must be filled before the defaults are fetched and shown at the end. By then virtual
// calls reach this class's overrides, which they cannot do from the base constructor.
OxObjExportPresetWgt::OxObjExportPresetWgt()
    : OxFileIOPresetWidget(nullptr, Export, QString(), QStringLiteral("OxObjExportPresetWgt"))
{
    const QString ignoreInvisible = QStringLiteral("IgnoreInvisible"), weldSeams = QStringLiteral("WeldSeams"),
                  removeUnused = QStringLiteral("RemoveUnusedVerts"), orderOutput = QStringLiteral("OrderOutput"),
                  writeUVs = QStringLiteral("WriteVT"), writeNormals = QStringLiteral("WriteVN"),
                  writeObjects = QStringLiteral("WriteO"), writeGroups = QStringLiteral("WriteG"),
                  groupGeometry = QStringLiteral("GroupGeom"), groupNodes = QStringLiteral("GroupNodes"),
                  groupSurfaces = QStringLiteral("GroupSurfaces"), groupFigures = QStringLiteral("GroupSingle"),
                  writeSurfaces = QStringLiteral("WriteUsemtl"), writeLibrary = QStringLiteral("WriteMtllib"),
                  collectMaps = QStringLiteral("CollectMaps"), convertMaps = QStringLiteral("ConvertMaps");
    m_ignoreInvisible = addControl(new QCheckBox(tr("Ignore Invisible Nodes")), ignoreInvisible);
    m_weldSeams = addControl(new QCheckBox(tr("Use Bone Welds")), weldSeams);
    m_removeUnusedVerts = addControl(new QCheckBox(tr("Remove Unused Vertices")), removeUnused);
    m_orderOutput = addControl(new QCheckBox(tr("Restore Original Vertex Order")), orderOutput);
    m_writeUVs = addControl(new QCheckBox(tr("Write UV Coordinates")), writeUVs);
    m_writeNormals = addControl(new QCheckBox(tr("Write Normals")), writeNormals);
    m_writeObjects = addControl(new QCheckBox(tr("Write Object Statements")), writeObjects);
    m_writeMaterialLibrary = addControl(new QCheckBox(tr("Write Material Library")), writeLibrary);
    m_writeGroups = addControl(new QGroupBox(tr("Write Groups")), writeGroups);
    m_writeSurfaces = addControl(new QGroupBox(tr("Write Surfaces")), writeSurfaces);
    m_groupGeometry = addControl(new QRadioButton(tr("Use Existing Groups")), groupGeometry);
    m_groupNodes = addControl(new QRadioButton(tr("Use Node Name(s)")), groupNodes);
    m_groupSurfaces = addControl(new QRadioButton(tr("Use Surface Same(s)")), groupSurfaces);
    m_groupFigures = addControl(new QRadioButton(tr("Use Figure Name(s)")), groupFigures);
    m_noMaps = addControl(new QRadioButton(tr("No Maps")), QStringLiteral("NoMaps"));
    m_collectMaps = addControl(new QRadioButton(tr("Collect Maps")), collectMaps);
    m_convertMaps = addControl(new QRadioButton(tr("Convert Maps (for Veltra)")), convertMaps);
    // QGroupBox::isChecked() is false for a box that is not checkable, so without these two calls
    // both keys would read as off.
    m_writeGroups->setCheckable(true);
    m_writeSurfaces->setCheckable(true);
    // Of the four group radios only m_groupGeometry defaults to true. Both map radios default to
    // false, which updateInterface() shows as "No Maps".
    m_bindings = {{m_ignoreInvisible, ignoreInvisible, true},
                  {m_weldSeams, weldSeams, false},
                  {m_removeUnusedVerts, removeUnused, false},
                  {m_orderOutput, orderOutput, false},
                  {m_writeUVs, writeUVs, true},
                  {m_writeNormals, writeNormals, false},
                  {m_writeObjects, writeObjects, false},
                  {m_writeGroups, writeGroups, true},
                  {m_groupGeometry, groupGeometry, true},
                  {m_groupNodes, groupNodes, false},
                  {m_groupSurfaces, groupSurfaces, false},
                  {m_groupFigures, groupFigures, false},
                  {m_writeSurfaces, writeSurfaces, true},
                  {m_writeMaterialLibrary, writeLibrary, true},
                  {m_collectMaps, collectMaps, false},
                  {m_convertMaps, convertMaps, false}};

    auto* columns = new QWidget;
    auto* row = new QHBoxLayout(columns);
    row->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    for (QWidget* control :
         {static_cast<QWidget*>(m_ignoreInvisible), static_cast<QWidget*>(m_weldSeams),
          static_cast<QWidget*>(m_removeUnusedVerts), static_cast<QWidget*>(m_orderOutput), static_cast<QWidget*>(m_writeUVs),
          static_cast<QWidget*>(m_writeNormals), static_cast<QWidget*>(m_writeObjects)})
        left->addWidget(control);
    left->addStretch(1);
    // Adding the radios to a layout installed on the box makes the box their parent.
    // Auto-exclusive buttons exclude only their siblings, so this keeps the group choice
    // independent of the map choice in the other box.
    auto* groups = new QVBoxLayout(m_writeGroups);
    for (QRadioButton* radio : {m_groupGeometry, m_groupNodes, m_groupSurfaces, m_groupFigures})
        groups->addWidget(radio);
    auto* surfaces = new QVBoxLayout(m_writeSurfaces);
    surfaces->addWidget(m_writeMaterialLibrary);
    for (QRadioButton* radio : {m_noMaps, m_collectMaps, m_convertMaps})
        surfaces->addWidget(radio);
    auto* right = new QVBoxLayout;
    right->addWidget(m_writeGroups);
    right->addWidget(m_writeSurfaces);
    right->addStretch(1);
    row->addLayout(left);
    row->addLayout(right);
    addWidget(columns);
    // The base showed its defaults before these controls existed.
    OxSettings defaults;
    getDefaults(defaults);
    setSettings(defaults);
}

// The signal is taken from the Control type because QGroupBox declares its own toggled(), apart
// from the one the buttons inherit from QAbstractButton.
template <typename Control> Control* OxObjExportPresetWgt::addControl(Control* control, const QString& name)
{
    control->setObjectName(name);
    connect(control, &Control::toggled, this, &OxPresetWidget::presetOptionsChanged);
    // updateInterface() blocks the signals of just the controls in this list; one created without
    // addControl() would still report while settings are shown.
    m_controls << control;
    return control;
}

// A QGroupBox is not a QAbstractButton, so it is recognised first. Anything else is cast without a
// check and must be a check box or a radio button.
bool OxObjExportPresetWgt::isOn(const QWidget* control)
{
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return box->isChecked();
    return static_cast<const QAbstractButton*>(control)->isChecked();
}

void OxObjExportPresetWgt::setOn(QWidget* control, bool on)
{
    if (isOn(control) == on)
        return;
    if (auto* box = qobject_cast<QGroupBox*>(control)) {
        box->setChecked(on);
        return;
    }
    auto* button = static_cast<QAbstractButton*>(control);
    // A checked radio button of a group cannot be unchecked while it is exclusive.
    const bool exclusive = button->autoExclusive();
    // Turning a radio on keeps exclusivity in force, so Qt unchecks the sibling that was on.
    // Turning one off lifts it for a single call, which can leave the set with nothing checked
    // until updateInterface() picks a fallback.
    button->setAutoExclusive(on && exclusive);
    button->setChecked(on);
    button->setAutoExclusive(exclusive);
}

// `forPreset` makes no difference to the exporter's own keys; it is only passed on to the base
// class.
void OxObjExportPresetWgt::getSpecificDefaults(OxSettings& settings, bool forPreset) const
{
    for (const Binding& binding : m_bindings)
        settings.setBoolValue(binding.key, binding.defaultValue);
    OxFileIOPresetWidget::getSpecificDefaults(settings, forPreset);
}

// Writes every bound key, even those of radios inside an unchecked box, because a disabled radio
// keeps its checked state. "No Maps" comes out as CollectMaps and ConvertMaps both false.
void OxObjExportPresetWgt::getSettingsFromInterface(OxSettings& settings) const
{
    for (const Binding& binding : m_bindings)
        settings.setBoolValue(binding.key, isOn(binding.control));
}

// Follows the order of `controls`, which decides between radios of one set: the last one whose key
// is true wins. With GroupGeom absent (default true) and GroupNodes true, the first radio goes on
// and the second then replaces it. A control without a binding is passed over.
void OxObjExportPresetWgt::showKeys(const OxSettings& settings, std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls)
        for (const Binding& binding : qAsConst(m_bindings))
            if (binding.control == control)
                setOn(control, settings.getBoolValue(binding.key, binding.defaultValue));
}

void OxObjExportPresetWgt::updateInterface(const OxSettings& settings, bool blockSignals)
{
    // The blockers last until the function returns, so they cover every setOn() below. Without
    // them each change is reported through presetOptionsChanged.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    if (blockSignals)
        for (QWidget* control : qAsConst(m_controls))
            blockers.push_back(std::make_unique<QSignalBlocker>(control));
    // The casts make this an initializer_list of QWidget*, the type showKeys() takes; a list of
    // QRadioButton* would not convert to it.
    const auto groupRadios = {static_cast<QWidget*>(m_groupGeometry), static_cast<QWidget*>(m_groupNodes),
                              static_cast<QWidget*>(m_groupSurfaces), static_cast<QWidget*>(m_groupFigures)};
    const auto mapRadios = {static_cast<QWidget*>(m_noMaps), static_cast<QWidget*>(m_collectMaps),
                            static_cast<QWidget*>(m_convertMaps)};
    showKeys(settings, {m_ignoreInvisible, m_weldSeams, m_removeUnusedVerts, m_orderOutput, m_writeUVs, m_writeNormals,
                        m_writeObjects, m_writeGroups});
    // While signals are blocked, the passing state with no radio checked goes unreported. With
    // live signals the set is not cleared, and showKeys() alone moves the choice.
    if (blockSignals)
        for (QWidget* radio : groupRadios)
            setOn(radio, false);
    showKeys(settings, groupRadios);
    // With all four group keys false there is no grouping to show, so the first radio is chosen
    // and the box unchecked, even if WriteG is true. This must come after m_writeGroups was shown
    // above, or its key would check the box again.
    if (std::none_of(groupRadios.begin(), groupRadios.end(), isOn)) {
        setOn(m_groupGeometry, true);
        setOn(m_writeGroups, false);
    }
    showKeys(settings, {m_writeSurfaces, m_writeMaterialLibrary});
    if (blockSignals)
        for (QWidget* radio : mapRadios)
            setOn(radio, false);
    showKeys(settings, {m_collectMaps, m_convertMaps});
    // "No Maps" is derived here since no key stands for it. If both map keys are true,
    // m_convertMaps is shown last and wins.
    if (!m_collectMaps->isChecked() && !m_convertMaps->isChecked() && !m_noMaps->isChecked())
        setOn(m_noMaps, true);
}
