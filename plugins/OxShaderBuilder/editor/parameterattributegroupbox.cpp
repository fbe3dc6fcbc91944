/*
 * Builds the form for one shader parameter's property settings, fills it from a TShaderOutput and
 * disables what the chosen class does not use. The class combo box drives the form: a change of
 * its index reaches propertyClassCurrentIndexChanged, which sets the enabled states and then emits
 * propertyClassChanged for every class but "<None>". loadFrom selects a map only among entries
 * already in the list, so fillMapChoices has to run first for the stored map to appear. The
 * parameter is only read here; nothing is written back to it.
 */
#include "parameterattributegroupbox.h"

#include "editorforms.h"
#include "parameterattributerules.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

#include <utility>

using editorforms::named;

// Each group box is created before the grid that is built on it. Members are initialised in the
// order the header declares them, so a group must stay declared ahead of its layout. The labels
// and fields start without a parent; adding them to a grid or to the stack gives them one, which
// then deletes them.
ParameterAttributeGroupBox::ParameterAttributeGroupBox(QWidget* parent)
    : QWidget(parent), m_propertyAttributesGroup(named(new QGroupBox, "m_propertyAttributesGroup")),
      m_propertyAttributesLayout(named(new QGridLayout(m_propertyAttributesGroup), "m_propertyAttributesLayout")),
      m_nameLabel(named(new QLabel, "m_nameLabel")), m_propertyName(named(new QLineEdit, "m_propertyName")),
      m_propertyLabelLabel(named(new QLabel, "m_propertyLabelLabel")), m_propertyLabel(named(new QLineEdit, "m_propertyLabel")),
      m_propertyClassLabel(named(new QLabel, "m_propertyClassLabel")), m_propertyClass(named(new QComboBox, "m_propertyClass")),
      m_propertyGroupLabel(named(new QLabel, "m_propertyGroupLabel")), m_propertyGroup(named(new QLineEdit, "m_propertyGroup")),
      m_propertyRangeLabel(named(new QLabel, "m_propertyRangeLabel")),
      m_propertyValueRange(named(new QLineEdit, "m_propertyValueRange")),
      m_propertyValueLabel(named(new QLabel, "m_propertyValueLabel")),
      m_propertyValueStack(named(new QStackedWidget, "m_propertyValueStack")),
      m_propertyValueSingle(named(new QLineEdit, "m_propertyValueSingle")),
      m_propertyMappableGroup(named(new QGroupBox, "m_propertyMappableGroup")),
      m_propertyMappableGroupLayout(named(new QGridLayout(m_propertyMappableGroup), "m_propertyMappableGroupLayout")),
      m_propertyMapChoicesLabel(named(new QLabel, "m_propertyMapChoicesLabel")),
      m_propertyMapChoices(named(new QComboBox, "m_propertyMapChoices")),
      m_propertyMustMap(named(new QCheckBox, "m_propertyMustMap")), m_propertyHidden(named(new QCheckBox, "m_propertyHidden")),
      m_propertyDisplayPercentage(named(new QCheckBox, "m_propertyDisplayPercentage"))
{
    editorforms::fillWithGroup(this, m_propertyAttributesGroup, m_propertyAttributesLayout);

    m_propertyAttributesGroup->setTitle(tr("Property Attributes :"));
    m_nameLabel->setText(tr("Name:"));
    m_propertyLabelLabel->setText(tr("Label:"));
    // Initial content of an edit field, not a caption; it shows until the user, clearFields or
    // loadFrom replaces it.
    m_propertyLabel->setText(tr("Color"));
    m_propertyClassLabel->setText(tr("Class:"));
    m_propertyGroupLabel->setText(tr("Group:"));
    m_propertyRangeLabel->setText(tr("Range:"));
    m_propertyValueLabel->setText(tr("Value:"));
    m_propertyMappableGroup->setTitle(tr("Mappable:"));
    // A group box that becomes checkable starts out checked, so the unchecking has to come second.
    // While it is unchecked, Qt keeps the map choices and "Must Map" inside it disabled.
    m_propertyMappableGroup->setCheckable(true);
    m_propertyMappableGroup->setChecked(false);
    m_propertyMapChoicesLabel->setText(tr("Choices:"));
    m_propertyMustMap->setText(tr("Must Map"));
    m_propertyHidden->setText(tr("Hidden"));
    m_propertyDisplayPercentage->setText(tr("Display as Percent"));
    m_propertyValueStack->addWidget(m_propertyValueSingle);

    m_propertyAttributesLayout->addWidget(m_nameLabel, 0, 0);
    m_propertyAttributesLayout->addWidget(m_propertyName, 0, 1);
    m_propertyAttributesLayout->addWidget(m_propertyLabelLabel, 0, 2);
    m_propertyAttributesLayout->addWidget(m_propertyLabel, 0, 3);
    m_propertyAttributesLayout->addWidget(m_propertyClassLabel, 1, 0);
    m_propertyAttributesLayout->addWidget(m_propertyClass, 1, 1);
    m_propertyAttributesLayout->addWidget(m_propertyGroupLabel, 1, 2);
    m_propertyAttributesLayout->addWidget(m_propertyGroup, 1, 3);
    m_propertyAttributesLayout->addWidget(m_propertyRangeLabel, 2, 0);
    m_propertyAttributesLayout->addWidget(m_propertyValueRange, 2, 1);
    m_propertyAttributesLayout->addWidget(m_propertyValueLabel, 2, 2);
    m_propertyAttributesLayout->addWidget(m_propertyValueStack, 2, 3);
    // Spans rows 3 to 5 and columns 0 and 1, which leaves column 3 free for the two check boxes in
    // rows 3 and 4.
    m_propertyAttributesLayout->addWidget(m_propertyMappableGroup, 3, 0, 3, 2);
    m_propertyAttributesLayout->addWidget(m_propertyHidden, 3, 3);
    m_propertyAttributesLayout->addWidget(m_propertyDisplayPercentage, 4, 3);
    m_propertyMappableGroupLayout->addWidget(m_propertyMapChoicesLabel, 0, 0);
    m_propertyMappableGroupLayout->addWidget(m_propertyMapChoices, 0, 1);
    m_propertyMappableGroupLayout->addWidget(m_propertyMustMap, 1, 1);

    // The common QWidget pointer lets edits, combo boxes, check boxes and a group box share one
    // table and one loop.
    const std::pair<QWidget*, QString> help[] = {
        {m_propertyName, tr("The name of the property used internally by the application. This value is the name "
                            "used when saving information to Presets.")},
        {m_propertyClass, tr("The class of the property. This option determines which widget is displayed to the "
                             "user in the Surfaces tab.")},
        {m_propertyValueRange,
         tr("The range of values for the property.<ul><li>For a OxFloatProperty or a OxIntProperty this should consist of two "
            "values seperated by two periods (i.e. 0..1).</li><li>For a OxEnumProperty this should consist of the string "
            "values to be displayed, separated by semi-colons (i.e. One;Two;Three).</li><li>For a OxFileProperty this should "
            "be the filter string (i.e. \"FilterName (*.ext1 *.ext2 *.ext3)\").</li></ul>")},
        {m_propertyMappableGroup, tr("Indicates whether or not the property is displayed as being mappable.")},
        {m_propertyMapChoices, tr("The Shader Attribute variable name of the corresponding OxImageProperty to use as "
                                  "the mapping component of the current property.")},
        {m_propertyMustMap, tr("Indicates whether or not the property is displayed as requiring a map before the "
                               "value of the property can be adjusted.")},
        {m_propertyLabel, tr("The label of the property as displayed in Surfaces tab. Also used for the label "
                             "displayed in Designer for the output on the User Parameters block.")},
        {m_propertyGroup,
         tr("The path of the group that the property is displayed within the Advanced subtab of the Surfaces tab.")},
        {m_propertyValueSingle,
         tr("The default value for the property.<ul><li>For a OxFloatProperty or OxIntProperty this should be a numeric value "
            "appropriate for the type (i.e. 1 or 1.0).</li><li>For a OxBoolProperty this should be the boolean value (i.e. "
            "true or false).</li><li>For a OxColorProperty this should be a Oxa Script expression that evaluates to the "
            "appropriate value type (i.e. new Color( 255, 255, 255 )).</li><li>For a OxEnumProperty this should be the index "
            "into the array of string values to display.</li><li>For a OxStringProperty this should be the string value to "
            "display (i.e. \"foo\").</li><li>For a OxFileProperty this should be the enumerated value for the type of file "
            "dialog to display (i.e. OxFileProperty.FileOpen).</li><li>For a OxImageProperty this should be the OxTexture "
            "object for the image to select (i.e. App.getImageMgr().getImage(\"C:/foo/bar.jpg\")).</li><li>This field can "
            "be left empty or contain the word \"undefined\" (without quotes) if no value should be set.</li></ul>")},
        {m_propertyHidden, tr("Indicates whether or not the property is displayed to the user in the Surfaces tab.")},
        {m_propertyDisplayPercentage, tr("Indicates whether or not the value of a OxFloatProperty is displayed to "
                                         "the user as a percentage rather than a decimal value.")},
    };
    for (const auto& [widget, text] : help)
        widget->setWhatsThis(text);

    // Connected before the items are added, or the enabled states would not be set for the initial
    // class. The signal delivers an index while the slot compares class names, so the lambda looks
    // the text up. Nothing outside can be connected to propertyClassChanged yet, so filling the
    // list notifies no one.
    connect(m_propertyClass, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { propertyClassCurrentIndexChanged(m_propertyClass->itemText(index)); });
    // The first item becomes current as it is added, which runs the class rule.
    for (qint32 id : {PropertyClass::None, PropertyClass::Float, PropertyClass::Int, PropertyClass::Bool, PropertyClass::Color,
                      PropertyClass::Enum, PropertyClass::String, PropertyClass::File, PropertyClass::Image})
        m_propertyClass->addItem(QLatin1String(propertyClassName(id)));
}

// Only enabled states change here: a field that gets disabled keeps its content, so switching the
// class back brings it up again as it was. For example, "OxEnumProperty" enables group, value,
// hidden and range but neither percentage nor mappable, and "OxImageProperty" enables just the
// first three.
void ParameterAttributeGroupBox::propertyClassCurrentIndexChanged(QString text)
{
    const bool any = text != QLatin1String("<None>");
    const bool numeric = text == QLatin1String("OxFloatProperty") || text == QLatin1String("OxIntProperty");
    m_propertyGroup->setEnabled(any);
    m_propertyValueSingle->setEnabled(any);
    m_propertyHidden->setEnabled(any);
    m_propertyDisplayPercentage->setEnabled(text == QLatin1String("OxFloatProperty"));
    m_propertyValueRange->setEnabled(numeric || text == QLatin1String("OxEnumProperty") ||
                                     text == QLatin1String("OxFileProperty"));
    m_propertyMappableGroup->setEnabled(numeric || text == QLatin1String("OxColorProperty"));
    // Emitted last, so listeners find the enabled states already updated. A switch to "<None>" is
    // not announced.
    if (any)
        emit propertyClassChanged(text);
}

// Resets the form to an unmapped OxFloatProperty. Whether the name and class fields are enabled
// stays as the last loadFrom left it.
void ParameterAttributeGroupBox::clearFields()
{
    m_propertyGroup->clear();
    m_propertyName->clear();
    m_propertyLabel->clear();
    m_propertyValueRange->clear();
    m_propertyValueSingle->clear();
    // If another class was current, this runs the class rule and emits propertyClassChanged while
    // the check boxes below still hold their old state. If OxFloatProperty was current already,
    // the combo box signals no change and neither happens.
    m_propertyClass->setCurrentIndex(m_propertyClass->findText(QStringLiteral("OxFloatProperty")));
    m_propertyMappableGroup->setChecked(false);
    // The same state the class rule gives OxFloatProperty, set directly because the rule does not
    // run when the class stayed the same.
    m_propertyMappableGroup->setEnabled(true);
    // While the list is still empty, findText returns -1 and nothing is selected.
    m_propertyMapChoices->setCurrentIndex(m_propertyMapChoices->findText(QStringLiteral("<None>")));
    m_propertyMustMap->setChecked(false);
    m_propertyHidden->setChecked(false);
    m_propertyDisplayPercentage->setChecked(false);
}

// `parameter` must not be null. The class is applied last, so the class rule and the signal it
// emits find the other fields loaded. A combo box sends no signal for an unchanged index, hence
// the direct call in that case; otherwise the connected signal runs the rule, so it runs once per
// load either way.
void ParameterAttributeGroupBox::loadFrom(const TShaderOutput* parameter, bool enableAll)
{
    m_propertyName->setText(parameter->name);
    const int classIndex = m_propertyClass->findText(parameter->getPropertyClassName());
    m_propertyValueRange->setText(parameter->range);
    m_propertyLabel->setText(parameter->label);
    m_propertyGroup->setText(parameter->group);
    m_propertyValueSingle->setText(parameter->values);
    // The group's check mark and "Must Map" both come from mappingMode: None clears both, MustMap
    // ticks both, and any other mode ticks only the group.
    m_propertyMappableGroup->setChecked(parameter->mappingMode != MappingMode::None);
    const QString mapChoice = parameter->mapVariable.isEmpty() ? QStringLiteral("<None>") : parameter->mapVariable;
    const int mapIndex = m_propertyMapChoices->findText(mapChoice);
    // A map missing from the list leaves the current selection as it is.
    if (mapIndex >= 0)
        m_propertyMapChoices->setCurrentIndex(mapIndex);
    m_propertyMustMap->setChecked(parameter->mappingMode == MappingMode::MustMap);
    m_propertyHidden->setChecked(parameter->hasFlag(PortFlag::Hidden));
    m_propertyDisplayPercentage->setChecked(parameter->hasFlag(PortFlag::Percent));
    // The lock covers the name and the class only; the remaining fields follow the class rule.
    const bool enabled = enableAll || !isLockedParameter(parameter);
    m_propertyName->setEnabled(enabled);
    // Disabling stops only the user; the index set from code below still changes and still
    // signals.
    m_propertyClass->setEnabled(enabled);
    // The class rule runs for the loaded class even when it was current already.
    if (classIndex == m_propertyClass->currentIndex())
        propertyClassCurrentIndexChanged(m_propertyClass->currentText());
    else
        m_propertyClass->setCurrentIndex(classIndex);
}

// Refilling drops the previous selection: "<None>" is added to an empty list and so becomes
// current. `current` may be null, the entries of `outputs` may not.
void ParameterAttributeGroupBox::fillMapChoices(const TShaderOutput* current, const QList<TShaderOutput*>& outputs)
{
    m_propertyMapChoices->clear();
    m_propertyMapChoices->addItem(QStringLiteral("<None>"));
    // Without a current parameter, "?" takes the place of its map, so that no ordinary variable
    // name matches it and outputs flagged Mapped are left out below.
    const QString currentMap = current ? current->mapVariable : QStringLiteral("?");
    // A candidate has to be an image property with a variable name, since that name is what the
    // list shows, and must not be mappable itself, so maps are not chained.
    for (const TShaderOutput* output : outputs) {
        // A parameter is never its own map.
        if (output == current || output->hasFlag(PortFlag::GlobalVariable) || output->variable.isEmpty() ||
            output->mappingMode != MappingMode::None || output->propertyClass != PropertyClass::Image)
            continue;
        // An output flagged Mapped is offered only if it is the map `current` already has. With
        // the map "a" and the candidates "a" (Mapped), "b" (Mapped) and "c", the list becomes
        // "<None>", "a", "c".
        if (output->hasFlag(PortFlag::Mapped) && output->variable != currentMap)
            continue;
        m_propertyMapChoices->addItem(output->variable);
    }
}
