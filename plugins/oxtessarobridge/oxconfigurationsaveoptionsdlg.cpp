/*
 * Offers a check box and a pair of exclusive radio buttons, and copies their state into plain
 * fields when apply runs. Until then accepted() is false and the other two getters return true,
 * the same as the boxes' starting state, so accepted() tells whether the values are the user's
 * choice.
 */
#include "oxconfigurationsaveoptionsdlg.h"

#include "oxq3buttongroup.h"
#include "oxquillenhelp.h"

#include <QCheckBox>
#include <QLayout>
#include <QRadioButton>
#include <QVBoxLayout>

OxConfigurationSaveOptionsDlg::OxConfigurationSaveOptionsDlg(QWidget* parent)
    : OxBasicDialog(parent, QStringLiteral("Configuration Save Options"))
{
    setWindowTitle(tr("Project Save Options"));
    auto* page = new QWidget(this);
    addWidget(page, 0);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* options = new OxQ3ButtonGroup(tr("Options:"), Qt::Vertical, page);
    // The check box stands in the box but outside its exclusive radio buttons.
    m_saveObjectsBox = new QCheckBox(tr("Save Object Configurations"), options);
    m_saveObjectsBox->setObjectName(QStringLiteral("QuillenSaveObjectConfigurationCheckBox"));
    m_saveObjectsBox->setChecked(true);
    options->layout()->addWidget(m_saveObjectsBox);
    m_relativeButton = new QRadioButton(tr("Save with Relative Paths"), options);
    m_relativeButton->setObjectName(QStringLiteral("QuillenRelativePathButton"));
    m_relativeButton->setChecked(true);
    options->addButton(m_relativeButton);
    // Kept in a local variable because the buttons exclude each other: apply reads
    // m_relativeButton, and unchecked there means absolute. The parent widget owns the button.
    auto* absoluteButton = new QRadioButton(tr("Save with Absolute Paths"), options);
    absoluteButton->setObjectName(QStringLiteral("QuillenAbsolutePathButton"));
    options->addButton(absoluteButton);
    // The help titles are taken from the buttons' own texts, so they follow the translated labels
    // without a second string.
    setQuillenHelp(m_saveObjectsBox, m_saveObjectsBox->text(),
                   tr("Also writes the object configuration of every listed file beside that file."));
    setQuillenHelp(m_relativeButton, m_relativeButton->text(),
                   tr("Stores the paths below the configuration's folder relative to it."));
    setQuillenHelp(absoluteButton, absoluteButton->text(), tr("Stores every path in full."));
    layout->addWidget(options, 0);
}

OxConfigurationSaveOptionsDlg::~OxConfigurationSaveOptionsDlg() = default;

void OxConfigurationSaveOptionsDlg::apply()
{
    // Nothing in the class sets this back to false, so it stays true for the rest of the dialog's
    // life.
    m_accepted = true;
    m_saveObjectConfigurations = m_saveObjectsBox->isChecked();
    m_relativePaths = m_relativeButton->isChecked();
}
