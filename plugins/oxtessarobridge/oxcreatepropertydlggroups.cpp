// The attribute groups of the property creation dialog, built field by field.
#include "oxcreatepropertydlg.h"

#include "oxboolbutton.h"
#include "oxcolorwgt.h"
#include "oxenumslider.h"
#include "oxfloatslider.h"
#include "oximagemenu.h"
#include "oxintslider.h"
#include "oxnodemenu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>

namespace {

// One width for the row labels, so that the fields of the separate groups start at the same
// distance from the left.
constexpr int kLabelWidth = 100;
constexpr int kToggleWidth = 100;
constexpr int kBaseGroupWidth = 500;
constexpr int kButtonWidth = 100;

// Makes a titled box with an empty grid as its layout. addRow and gridOf depend on that grid, so a
// group that is to take rows has to come from here. The parent passed to each widget owns it,
// which is why nothing in these builders is deleted by hand.
QGroupBox* makeGroup(QWidget* dialog, const QString& title, const char* name)
{
    auto* group = new QGroupBox(title, dialog);
    group->setObjectName(QLatin1String(name));
    group->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* grid = new QGridLayout(group);
    grid->setSpacing(5);
    return group;
}

// The cast is unchecked: it holds for boxes from makeGroup, but not for one with another layout,
// such as the box of the button row.
QGridLayout* gridOf(QGroupBox* group)
{
    return static_cast<QGridLayout*>(group->layout());
}

// Puts a row's label in column 0 and its field in column 1; returns the label.
QLabel* addRow(QGroupBox* group, int row, const QString& text, const char* labelName, QWidget* field)
{
    auto* label = new QLabel(text, group);
    label->setObjectName(QLatin1String(labelName));
    label->setFixedWidth(kLabelWidth);
    gridOf(group)->addWidget(label, row, 0);
    gridOf(group)->addWidget(field, row, 1);
    // The label is handed back for the rows whose label the dialog keeps in a member, such as Path
    // and Node; the other callers ignore it.
    return label;
}

OxBoolButton* makeToggle(QGroupBox* group, const QString& onText, const QString& offText, const char* name)
{
    auto* toggle = new OxBoolButton(group, onText, offText, QLatin1String(name));
    toggle->setFixedWidth(kToggleWidth);
    return toggle;
}

OxBoolButton* makeYesNo(QGroupBox* group, const char* name)
{
    // These helpers are free functions, so tr() is called through the dialog's class to find the
    // texts in its translation context.
    return makeToggle(group, OxCreatePropertyDlg::tr("Yes"), OxCreatePropertyDlg::tr("No"), name);
}

// The dialog bounds no number of its own: validation judges the limits.
template <class Slider> Slider* makeSlider(QGroupBox* group, const char* name)
{
    auto* slider = new Slider(group, QLatin1String(name));
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    slider->setClamped(false);
    return slider;
}

// One row of a group of number sliders: its label, the label's and the slider's object names.
struct SliderRow {
    // Holds the untranslated source text, marked with QT_TR_NOOP where the table is written;
    // addSliderRows translates it when the row is built.
    const char* label;
    const char* labelName;
    const char* fieldName;
};

// Fills rows 0 to 4 of `group` with sliders made for `fields`, in order.
template <class Slider> void addSliderRows(QGroupBox* group, const SliderRow (&rows)[5], std::initializer_list<Slider**> fields)
{
    // Counts along with `fields`, which therefore must not have more entries than the five rows.
    // The compiler checks the size of the table, but not the length of the list.
    int row = 0;
    // Each entry is the address of a member pointer, because the slider does not exist yet and the
    // member is to be filled here. The entries must all point to one slider type, or Slider cannot
    // be deduced.
    for (Slider** field : fields) {
        *field = makeSlider<Slider>(group, rows[row].fieldName);
        addRow(group, row, OxCreatePropertyDlg::tr(rows[row].label), rows[row].labelName, *field);
        ++row;
    }
}

// Used for the value and default of a node property and for the node of a numeric node property,
// so a change here reaches all three menus.
OxNodeMenu* makeNodeMenu(QGroupBox* group, const char* name)
{
    auto* menu = new OxNodeMenu(group, QLatin1String(name), true);
    menu->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return menu;
}

QPushButton* makeFixedButton(QWidget* parent, const QString& text, const char* name)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedWidth(kButtonWidth);
    return button;
}

} // namespace

// Builds the fields shared by the property types, which applyBaseAttributes reads back for each
// new property. checkNameAndLabel insists on two of them, Name and Label.
QGroupBox* OxCreatePropertyDlg::buildBaseGroup()
{
    QGroupBox* group = makeGroup(this, tr("Base Attributes"), "OxUniversalPropSettingsBox");
    group->setFixedWidth(kBaseGroupWidth);
    m_pathDefaults = new QComboBox(group);
    m_pathDefaults->setObjectName(QStringLiteral("OxPathDefaults"));
    addRow(group, 0, tr("Path Defaults:"), "OxPathDefaultsLabel", m_pathDefaults);
    m_path = new QLineEdit(group);
    m_path->setObjectName(QStringLiteral("OxPathAttrib"));
    // This label is kept in a member so that the dialog can still reach it once the group is
    // built.
    m_pathLabel = addRow(group, 1, tr("Path:"), "OxPathLabel", m_path);
    m_name = new QLineEdit(group);
    m_name->setObjectName(QStringLiteral("OxPropertyInternalNameAttrib"));
    addRow(group, 2, tr("Name:"), "OxInternalNameLabel", m_name);
    m_label = new QLineEdit(group);
    m_label->setObjectName(QStringLiteral("OxPropertyLabelAttrib"));
    addRow(group, 3, tr("Label:"), "OxPropertyLabel", m_label);
    m_hidden = makeYesNo(group, "OxPropertyHiddenAttrib");
    addRow(group, 4, tr("Hidden:"), "OxPropertyHiddenLabel", m_hidden);
    m_locked = makeYesNo(group, "OxPropertyLockedAttrib");
    addRow(group, 5, tr("Locked:"), "OxPropertyLockedLabel", m_locked);
    m_canAnimate = makeYesNo(group, "OxPropertyAnimationAttrib");
    addRow(group, 6, tr("Can Animate:"), "OxPropertyAnimationLabel", m_canAnimate);

    // textActivated is sent when the user picks an entry, not when code changes the selection, so
    // filling the box leaves the path alone. The picked text is just a starting point: the Path
    // field can be edited afterwards, and its text is what the property gets.
    connect(m_pathDefaults, &QComboBox::textActivated, m_path, &QLineEdit::setText);
    // The label follows the name when the Name field loses focus.
    m_name->installEventFilter(this);
    return group;
}

// Has a single row, as an image property gets a value from newProperty but no default.
QGroupBox* OxCreatePropertyDlg::buildImageGroup()
{
    QGroupBox* group = makeGroup(this, tr("Image Attributes"), "OxImagePropertyAttribs");
    m_image = new OxImageMenu(group, QStringLiteral("OxImageAttrib"));
    addRow(group, 0, tr("Image:"), "OxImageLabel", m_image);
    return group;
}

// Serves node and skeleton properties alike: newProperty reads the same two menus for both types.
// The group and its labels are kept in members, so they can be changed after building.
QGroupBox* OxCreatePropertyDlg::buildNodeGroup()
{
    m_nodeGroup = makeGroup(this, tr("Node Attributes"), "OxNodePropertyAttribs");
    m_node = makeNodeMenu(m_nodeGroup, "OxNodeAttrib");
    m_nodeLabel = addRow(m_nodeGroup, 0, tr("Node:"), "OxNodeLabel", m_node);
    m_defaultNode = makeNodeMenu(m_nodeGroup, "OxDefaultNodeAttrib");
    m_defaultNodeLabel = addRow(m_nodeGroup, 1, tr("Default Node:"), "OxDefaultNodeLabel", m_defaultNode);
    return m_nodeGroup;
}

// The switch built here belongs to the float and the int fields together. Switched on, it makes
// validation hold value and default to the limits, and it also becomes the clamping flag of the
// finished property.
QGroupBox* OxCreatePropertyDlg::buildNumericGroup()
{
    QGroupBox* group = makeGroup(this, tr("Numeric Attributes"), "OxNumericPropertyAttribs");
    m_obeyLimits = makeYesNo(group, "OxObeyLimitsAttrib");
    addRow(group, 0, tr("Obey Limits:"), "OxObeyLimitsPropertyLabel", m_obeyLimits);
    gridOf(group)->addWidget(new QWidget(group), 1, 0);
    return group;
}

// Besides float properties, these fields feed the numeric node properties and the value channel of
// a morph, all through applyFloatSettings.
QGroupBox* OxCreatePropertyDlg::buildFloatGroup()
{
    QGroupBox* group = makeGroup(this, tr("Float Attributes"), "OxFloatAttribs");
    // The order of the table decides the grid rows and must match the list of members below.
    static const SliderRow rows[] = {{QT_TR_NOOP("Value:"), "OxFloatValueLabel", "OxFloatVal"},
                                     {QT_TR_NOOP("Default Value:"), "OxDefaultFloatValueLabel", "OxDefaultFloatVal"},
                                     {QT_TR_NOOP("Min:"), "OxFloatMinPropertyLabel", "OxFloatMinAttrib"},
                                     {QT_TR_NOOP("Max:"), "OxFloatMaxPropertyLabel", "OxFloatMaxAttrib"},
                                     {QT_TR_NOOP("Sensitivity:"), "OxFloatSensitivityPropertyLabel", "OxFloatSensitivityAttrib"}};
    // Paired with the table by position: the third entry, m_floatMin, gets the third row, "Min:".
    // Swapping two entries on one side alone would put a slider under the wrong label, and the
    // compiler would not notice.
    addSliderRows(group, rows, {&m_floatValue, &m_floatDefault, &m_floatMin, &m_floatMax, &m_floatSensitivity});
    m_displayAsPercent = makeYesNo(group, "OxDisplayAsPercentAttrib");
    // Row 5 is the first one free after the five slider rows, 0 to 4.
    addRow(group, 5, tr("Display As Percent:"), "OxDisplayAsPercentLabel", m_displayAsPercent);
    return group;
}

// Holds just the node part of a numeric node property; its value, limits and sensitivity come from
// the float group.
QGroupBox* OxCreatePropertyDlg::buildNumericNodeGroup()
{
    QGroupBox* group = makeGroup(this, tr("Numeric Node Attributes"), "OxNumericNodeAttribs");
    m_numericNode = makeNodeMenu(group, "OxNumericNodeAttrib");
    addRow(group, 0, tr("Node:"), "OxNumericNodePropertyLabel", m_numericNode);
    m_requiresNode = makeYesNo(group, "OxRequiresNodeAttrib");
    addRow(group, 1, tr("Requires Node:"), "OxRequiresNodePropertyLabel", m_requiresNode);
    return group;
}

// Built like the float group but with sliders of its own, so numbers entered for one type do not
// carry over to the other. There is no percent switch, and the Obey Limits switch is the one from
// the numeric group.
QGroupBox* OxCreatePropertyDlg::buildIntGroup()
{
    QGroupBox* group = makeGroup(this, tr("Int Attributes"), "OxIntAttribs");
    static const SliderRow rows[] = {{QT_TR_NOOP("Value:"), "OxIntValueLabel", "OxIntVal"},
                                     {QT_TR_NOOP("Default Value:"), "OxDefaultIntValueLabel", "OxDefaultIntVal"},
                                     {QT_TR_NOOP("Min:"), "OxIntMinPropertyLabel", "OxIntMinAttrib"},
                                     {QT_TR_NOOP("Max:"), "OxIntMaxPropertyLabel", "OxIntMaxAttrib"},
                                     {QT_TR_NOOP("Sensitivity:"), "OxIntSensitivityPropertyLabel", "OxIntSensitivityAttrib"}};
    // Same order as the table above: value, default, min, max, sensitivity.
    addSliderRows(group, rows, {&m_intValue, &m_intDefault, &m_intMin, &m_intMax, &m_intSensitivity});
    // The maximum changes by dragging only.
    m_intMax->setTextEditable(false);
    return group;
}

QGroupBox* OxCreatePropertyDlg::buildBoolGroup()
{
    QGroupBox* group = makeGroup(this, tr("Bool Attributes"), "OxBoolAttribs");
    m_boolValue = makeToggle(group, tr("On"), tr("Off"), "OxBoolValueAttrib");
    addRow(group, 0, tr("Value:"), "OxBoolValueLabel", m_boolValue);
    m_boolDefault = makeToggle(group, tr("On"), tr("Off"), "OxDefaultBoolValueAttrib");
    // Row 1 stays empty; the rows of a grid need not follow on from each other.
    addRow(group, 2, tr("Default Value:"), "OxDefaultBoolValueLabel", m_boolDefault);
    return group;
}

// Both colours start out black, so a colour property made without touching them has black as value
// and default.
QGroupBox* OxCreatePropertyDlg::buildColorGroup()
{
    QGroupBox* group = makeGroup(this, tr("Color Attributes"), "OxColorAttribs");
    m_color = new OxColorWgt(Qt::black, group, QStringLiteral("OxColorAttrib"));
    addRow(group, 0, tr("Color:"), "OxColorLabel", m_color);
    m_defaultColor = new OxColorWgt(Qt::black, group, QStringLiteral("OxDefaultColorAttrib"));
    addRow(group, 1, tr("Default Color:"), "OxDefaultColorLabel", m_defaultColor);
    return group;
}

// Offers the two choices about morphs. The first is read by newProperty for the float type alone,
// the second by addModifierToNode once a morph has been made.
QGroupBox* OxCreatePropertyDlg::buildAdditionalOptions()
{
    QGroupBox* group = makeGroup(this, tr("Additional Options"), "OxAdditionalOptions");
    m_createAsMorph = new QCheckBox(tr("Create as empty morph"), group);
    m_createAsMorph->setObjectName(QStringLiteral("OxCreateAsMorphOption"));
    gridOf(group)->addWidget(m_createAsMorph, 0, 0);
    m_createAfterJoint = new QCheckBox(tr("Create morph after joint"), group);
    m_createAfterJoint->setObjectName(QStringLiteral("OxCreateAfterJointOption"));
    // toggled is sent on a change only, so the starting state has to be set by hand to match the
    // unticked box beside it.
    m_createAfterJoint->setEnabled(false);
    gridOf(group)->addWidget(m_createAfterJoint, 0, 1);
    // Unticking the first box disables the second but does not clear its tick, hence the
    // isEnabled() test in addModifierToNode.
    connect(m_createAsMorph, &QCheckBox::toggled, m_createAfterJoint, &QCheckBox::setEnabled);
    return group;
}

QWidget* OxCreatePropertyDlg::buildButtonRow()
{
    auto* row = new QGroupBox(this);
    row->setObjectName(QStringLiteral("OxCreatePropAcceptRejectBox"));
    row->setFlat(true);
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* buttons = new QHBoxLayout(row);
    auto* filler = new QWidget(row);
    // The filler takes the spare width and so pushes the two fixed-width buttons to the right
    // edge.
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    buttons->addWidget(filler);
    QPushButton* create = makeFixedButton(row, tr("Create"), "OxCreatePropButton");
    buttons->addWidget(create);
    QPushButton* cancel = makeFixedButton(row, tr("Cancel"), "OxCancelCreatePropButton");
    buttons->addWidget(cancel);
    // A click does not close the dialog by itself: accept() is called in validate() after the
    // checks have passed, so a rejected entry stays on screen to be corrected.
    connect(create, &QPushButton::clicked, this, &OxCreatePropertyDlg::acceptButtonClicked);
    // Cancel goes to the dialog's own resetValues and is not wired to reject() here.
    connect(cancel, &QPushButton::clicked, this, &OxCreatePropertyDlg::resetValues);
    return row;
}
