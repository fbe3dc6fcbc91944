/*
 * Lays out four labelled fields and turns what the user enters into plain values for the getters.
 * The two ways in differ in timing: actionChanged updates m_action as soon as an entry is picked,
 * while group path, name and override flag are copied by apply. Before apply runs, the name and
 * path getters return empty strings.
 */
#include "oxbridgemorphdlg.h"

#include "oxhelpmgr.h"
#include "oxnode.h"
#include "oxpropertygrouptree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

namespace {
const char* const defaultGroupPath = "Morphs/TessaroBridge";
} // namespace

OxBridgeMorphDlg::OxBridgeMorphDlg(const QString& nodeLabel, QWidget* parent, OxNode* node)
    : OxBasicDialog(parent, QStringLiteral("Create Morph"))
{
    auto* box = new QGroupBox(tr("Morph Settings:"), this);
    new QVBoxLayout(box);

    m_actionBox = new QComboBox(box);
    m_actionBox->setObjectName(tr("TsBridgehAction"));
    // These texts are not translated because they are also values: getAction returns them and
    // actionChanged searches them for "Morph".
    m_actionBox->addItems({QStringLiteral("Create Morph"), QStringLiteral("Create Prop"),
                           QStringLiteral("Create Morph And Copy Materials"), QStringLiteral("Copy Materials")});
    m_actionBox->setEditable(false);
    // textActivated fires on a user's choice and not on changes made by code, so until then
    // m_action keeps its initial value, which has to match the first entry.
    connect(m_actionBox, &QComboBox::textActivated, this, &OxBridgeMorphDlg::actionChanged);
    addRow(box, tr("Action:"), m_actionBox, 0, 1);

    m_groupBox = new QComboBox(box);
    m_groupBox->setObjectName(tr("TsBridgeMorphGroup"));
    m_groupBox->setEditable(true);
    m_groupBox->addItem(QLatin1String(defaultGroupPath));
    // Without a node or a property group tree the list holds just the default path; the user can
    // still type another.
    if (OxPropertyGroupTree* groups = node ? node->getPropertyGroups() : nullptr)
        m_groupBox->addItems(groups->getAllPaths());
    m_groupBox->setCurrentIndex(0);
    addRow(box, tr("Group Path:"), m_groupBox, 0, 1);

    m_nameField = new QLineEdit(QStringLiteral("My Morph"), box);
    m_nameField->setObjectName(QStringLiteral("TsBridgeMorphName"));
    addRow(box, tr("Morph Name:"), m_nameField, 1, 0);

    m_overrideCheck = new QCheckBox(box);
    m_overrideCheck->setObjectName(tr("TsOverrideExistingCheck"));
    m_overrideCheck->setChecked(false);
    addRow(box, tr("Override Existing Morph?"), m_overrideCheck, 1, 3);

    addWidget(box, 100);
    setWindowTitle(tr("Action for ") + nodeLabel);
    resize(minimumSizeHint().expandedTo(QSize(300, 100)));

    OxHelpMgr::setWidgetHelp(m_nameField, tr("Morph Name:"), tr("The name of the morph the returned shape becomes."));
    OxHelpMgr::setWidgetHelp(m_groupBox, tr("Group Path:"), tr("The property group the morph's value is shown in."));
    OxHelpMgr::setWidgetHelp(m_overrideCheck, tr("Override Existing Morph?"),
                             tr("Replaces a morph of the same name instead of asking for a new name."));
    OxHelpMgr::setWidgetHelp(m_actionBox, tr("Action:"),
                             tr("What becomes of the returned shape: a morph, a prop, or a copy of its materials."));
}

OxBridgeMorphDlg::~OxBridgeMorphDlg() = default;

// Needs a box that already has a layout, since the row is added through box->layout(). The field
// is created under the box and moves to the row here, so the row owns it from then on.
void OxBridgeMorphDlg::addRow(QWidget* box, const QString& label, QWidget* field, int margin, int stretch)
{
    auto* row = new QWidget(box);
    auto* layout = new QHBoxLayout(row);
    layout->setSpacing(style()->pixelMetric(QStyle::PM_CustomBase));
    layout->setContentsMargins(margin, margin, margin, margin);
    auto* text = new QLabel(label, row);
    text->setBuddy(field);
    layout->addWidget(text);
    field->setParent(row);
    layout->addWidget(field);
    if (stretch > 0)
        layout->addStretch(stretch);
    box->layout()->addWidget(row);
}

void OxBridgeMorphDlg::actionChanged(const QString&)
{
    m_action = m_actionBox->currentText();
    // True for "Create Morph" and "Create Morph And Copy Materials", false for "Create Prop" and
    // "Copy Materials", where name, group and override do not apply.
    const bool morph = m_action.contains(QLatin1String("Morph"));
    for (QWidget* field :
         {static_cast<QWidget*>(m_nameField), static_cast<QWidget*>(m_groupBox), static_cast<QWidget*>(m_overrideCheck)})
        field->setEnabled(morph);
}

void OxBridgeMorphDlg::apply()
{
    // Group paths are separated by forward slashes, so a typed "Morphs\Mine" is stored as
    // "Morphs/Mine".
    if (m_groupBox)
        m_groupPath = m_groupBox->currentText().replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (m_nameField)
        m_morphName = m_nameField->text();
    if (m_overrideCheck)
        m_overrideExisting = m_overrideCheck->isChecked();
}
