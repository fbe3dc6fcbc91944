/*
 * Builds the dialog in one of two forms, depending on whether a mesh was handed in, and runs the
 * creation of the morphs. Both forms put their controls and the source list on an options page,
 * with a log page hidden beside it. Accepting first swaps the pages and fills the log; accepting
 * again closes the dialog with a result taken from that run. The preset widget and the scope combo
 * exist only in the standard form and the action combo only in the bridge form, so shared code
 * tests those pointers or relies on the stored action.
 */
#include "oxquillendlg.h"

#include "oxappsettings.h"
#include "oxfileiokeys.h"
#include "oxfileiopresetwidget.h"
#include "oxfileiosettings.h"
#include "oxmorphloadlog.h"
#include "oxmorphsourcelist.h"
#include "oxquillenhelp.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
const QString settingsGroup = QStringLiteral("QuillenPro");
const QString nodesKey = QStringLiteral("Nodes");
const QString presetKey = QStringLiteral("Preset");
} // namespace

OxQuillenDlg::OxQuillenDlg(QWidget* parent, bool allowPrimarySelection, OxVertexMesh* bridgeGeometry, OxNode* bridgeNode)
    : OxBasicDialog(parent, QStringLiteral("Quillen")), m_bridgeGeometry(bridgeGeometry)
{
    setWindowTitle(QStringLiteral("Quillen Pro"));
    const int m = style()->pixelMetric(QStyle::PM_CustomBase);
    m_optionsPage = new QWidget(this);
    addWidget(m_optionsPage, 0);
    auto* layout = new QVBoxLayout(m_optionsPage);
    layout->setSpacing(m);
    layout->setContentsMargins(m, m, m, m);
    // The form is built before the list so that its controls stand above it in the layout. Until
    // the list is made below, m_sourceList is null, so neither builder may use it.
    if (!bridgeGeometry)
        buildStandardForm(layout, allowPrimarySelection);
    else
        buildBridgeForm(layout);
    m_sourceList = new OxMorphSourceList(m_optionsPage, QStringLiteral("QuillenSourceList"));
    layout->addWidget(m_sourceList, 100);
    // The received mesh is the source here, which is why this form gets no buttons to choose,
    // remove or reorder files.
    if (bridgeGeometry)
        m_sourceList->addMesh(bridgeGeometry, bridgeNode);
    connect(m_sourceList, &OxMorphSourceList::saveObject, this, &OxQuillenDlg::saveObjectsOnly);
    setQuillenHelp(m_sourceList, tr("Morph sources"), tr("The geometry files to make morphs from, each with its options."));
    if (!bridgeGeometry) {
        auto* listButtons = new QHBoxLayout;
        listButtons->setSpacing(m);
        listButtons->setContentsMargins(m, m, m, m);
        addButton(listButtons, tr("Clear List"), QStringLiteral("QuillenClearBtn"), &OxQuillenDlg::clearList,
                  tr("Removes every source from the list."));
        addButton(listButtons, tr("Remove"), QStringLiteral("QuillenRemoveBtn"), &OxQuillenDlg::removeItem,
                  tr("Removes the selected sources."));
        addButton(listButtons, tr("Move Up"), QStringLiteral("QuillenMoveUpBtn"), &OxQuillenDlg::moveUp,
                  tr("Moves the selected sources one place up."));
        addButton(listButtons, tr("Move Down"), QStringLiteral("QuillenMoveDownBtn"), &OxQuillenDlg::moveDown,
                  tr("Moves the selected sources one place down."));
        layout->addLayout(listButtons);
    }
    m_logPage = buildLogPage();
    addWidget(m_logPage, 0);
    m_logPage->hide();
}

void OxQuillenDlg::buildStandardForm(QVBoxLayout* layout, bool allowPrimarySelection)
{
    const int m = style()->pixelMetric(QStyle::PM_CustomBase);
    auto* geometry = new QGroupBox(tr("Geometry:"), m_optionsPage);
    auto* geometryLayout = new QVBoxLayout(geometry);
    m_presetWidget = new OxFileIOPresetWidget(geometry, 0, QStringLiteral("OxQuillenPro"), QString());
    geometryLayout->addWidget(m_presetWidget);
    geometryLayout->addWidget(new QLabel(tr("Load Morphs for:"), geometry));
    m_scopeCombo = new QComboBox(geometry);
    m_scopeCombo->setObjectName(QStringLiteral("QuillenNodes"));
    m_scopeCombo->setEditable(false);
    m_scopeCombo->addItems({tr("All Group / Bone Matches in Figure"), tr("Group / Bone Matches for Selected Nodes"),
                            allowPrimarySelection ? tr("Primary Selection (Vertex Only)") : tr("Selected Node (Vertex Only)")});
    if (allowPrimarySelection) {
        // A stored index outside the three entries would leave the combo without a selection, and
        // run passes its index on as the scope. A stored 5 becomes 2, a stored -1 becomes 0.
        m_scopeCombo->setCurrentIndex(qBound(0, OxAppSettings(settingsGroup).getIntValue(nodesKey, 0), 2));
    } else {
        // Without a primary selection the last entry is the one that applies, so it is set and
        // locked.
        m_scopeCombo->setCurrentIndex(2);
        m_scopeCombo->setEnabled(false);
    }
    geometryLayout->addWidget(m_scopeCombo);
    setQuillenHelp(m_scopeCombo, tr("Load Morphs for:"), tr("Which nodes the morphs are made on."));
    layout->addWidget(geometry);

    auto* fileButtons = new QHBoxLayout;
    fileButtons->setSpacing(m);
    fileButtons->setContentsMargins(m, m, m, m);
    addButton(fileButtons, tr("Choose Files..."), QStringLiteral("QuillenBrowseBtn"), &OxQuillenDlg::chooseFiles,
              tr("Adds geometry files to the list of sources."));
    // The stretch takes the free width and so moves the configuration buttons to the right; the
    // fixed spacing keeps a gap of 50 when the dialog is narrow.
    fileButtons->addStretch(100);
    fileButtons->addSpacing(50);
    addButton(fileButtons, tr("Load Configuration..."), QStringLiteral("QuillenLoadConfigurationBtn"),
              &OxQuillenDlg::loadConfiguration, tr("Loads sources and their options from a configuration file."));
    addButton(fileButtons, tr("Save Configuration..."), QStringLiteral("QuillenSaveConfigurationBtn"),
              &OxQuillenDlg::saveConfiguration, tr("Saves the sources and their options in a configuration file."));
    layout->addLayout(fileButtons);
}

void OxQuillenDlg::buildBridgeForm(QVBoxLayout* layout)
{
    auto* row = new QWidget(m_optionsPage);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(style()->pixelMetric(QStyle::PM_CustomBase));
    rowLayout->addWidget(new QLabel(tr("Action:"), row));
    m_actionCombo = new QComboBox(row);
    m_actionCombo->setObjectName(QStringLiteral("TessaroBridgehAction"));
    m_actionCombo->setEditable(false);
    // These texts are not passed through tr because the code works with them: the chosen text
    // becomes m_action, which is searched for "Morph" and given out by getAction. The first entry
    // has to match the initial value of m_action, since filling the combo does not call
    // actionChanged.
    m_actionCombo->addItems({QStringLiteral("Create Morph"), QStringLiteral("Create Prop"),
                             QStringLiteral("Create Morph And Copy Materials"), QStringLiteral("Copy Materials")});
    // textActivated comes from a choice by the user and not from addItems, so the slot does not
    // run while the source list is still missing.
    connect(m_actionCombo, &QComboBox::textActivated, this, &OxQuillenDlg::actionChanged);
    rowLayout->addWidget(m_actionCombo);
    rowLayout->addStretch(1);
    layout->addWidget(row);
}

QWidget* OxQuillenDlg::buildLogPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new QLabel(tr("Loading Morphs..."), page));
    m_logBrowser = new QTextBrowser(page);
    layout->addWidget(m_logBrowser, 100);
    return page;
}

// The text serves both as the button's label and as the title of its help. The slot takes no
// arguments, so the checked flag of the clicked signal is dropped.
void OxQuillenDlg::addButton(QLayout* layout, const QString& text, const QString& name, void (OxQuillenDlg::*slot)(),
                             const QString& whatsThis)
{
    auto* button = new QPushButton(text, m_optionsPage);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this, slot);
    layout->addWidget(button);
    setQuillenHelp(button, text, whatsThis);
}

void OxQuillenDlg::clearList()
{
    m_sourceList->clear();
}

void OxQuillenDlg::removeItem()
{
    m_sourceList->removeSelected();
}

void OxQuillenDlg::moveUp()
{
    m_sourceList->moveSelected(true);
}

void OxQuillenDlg::moveDown()
{
    m_sourceList->moveSelected(false);
}

void OxQuillenDlg::actionChanged(const QString&)
{
    if (!m_actionCombo)
        return;
    m_action = m_actionCombo->currentText();
    // The list matters only when morphs are made: "Create Morph And Copy Materials" keeps it
    // enabled, while "Create Prop" and "Copy Materials" disable it.
    m_sourceList->setEnabled(m_action.contains(QLatin1String("Morph")));
}

void OxQuillenDlg::accept()
{
    // Actions without morphs need no run here, so the dialog closes as accepted at once. In the
    // standard form m_action keeps its initial "Create Morph", so this branch is not taken there.
    if (!m_action.contains(QLatin1String("Morph"))) {
        OxBasicDialog::accept();
        return;
    }
    // After the run the same button closes the dialog. A run with warnings or errors ends in
    // reject, so the caller sees a rejected dialog even though Ok was pressed.
    if (m_hasRun) {
        if (m_runClean)
            OxBasicDialog::accept();
        else
            reject();
        return;
    }
    run();
}

void OxQuillenDlg::run()
{
    OxAppSettings settings(settingsGroup);
    OxMorphLoadLog log;
    m_optionsPage->hide();
    m_logPage->show();
    // Cancel is switched off because the outcome is now decided by the run: Ok leads back to
    // accept, which looks at m_runClean.
    getCancelButton()->setEnabled(false);
    getAcceptButton()->setText(tr("Ok"));
    OxFileIOSettings importSettings;
    // The bridge form has no scope combo and keeps this value, which is the index of "Group / Bone
    // Matches for Selected Nodes" in the standard form.
    int scope = 1;
    if (m_presetWidget) {
        // The preset and the scope are remembered only when a run starts, so cancelling the dialog
        // leaves the stored ones as they were. They are kept even if the run then reports errors.
        settings.setStringValue(presetKey, m_presetWidget->getActivePresetName());
        settings.setIntValue(nodesKey, m_scopeCombo->currentIndex());
        m_presetWidget->getAllSettings(importSettings, false);
        scope = m_scopeCombo->currentIndex();
    } else {
        // Without a preset widget the import settings are spelled out: each axis maps to itself,
        // nothing is inverted and the scale is 1, so the mesh is used as received.
        importSettings.setStringValue(QLatin1String(OxFileIOKeys::LatAxis), QStringLiteral("X"));
        importSettings.setStringValue(QLatin1String(OxFileIOKeys::VertAxis), QStringLiteral("Y"));
        importSettings.setStringValue(QLatin1String(OxFileIOKeys::DepthAxis), QStringLiteral("Z"));
        importSettings.setBoolValue(QLatin1String(OxFileIOKeys::InvertLat), false);
        importSettings.setBoolValue(QLatin1String(OxFileIOKeys::InvertVert), false);
        importSettings.setBoolValue(QLatin1String(OxFileIOKeys::InvertDepth), false);
        importSettings.setFloatValue(QLatin1String(OxFileIOKeys::Scale), 1.0f);
        importSettings.setStringValue(QLatin1String(OxFileIOKeys::Preset), QStringLiteral("Custom"));
    }
    m_sourceList->createMorphs(&importSettings, scope, &log);
    // The log lives only as long as this call, so both its text and its verdict are taken before
    // returning.
    m_logBrowser->setHtml(log.toHtml());
    m_hasRun = true;
    m_runClean = !log.hasWarningsOrErrors();
}
