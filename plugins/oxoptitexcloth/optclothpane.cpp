/*
 * Builds the cloth pane's widgets and turns its clicks into work on a list of cloth items. The
 * affect mode picks that list: getAffectedItems walks the selection, the primary selection's
 * figure or the whole scene, and the drape, clear and collision slots start from its result.
 * Draping goes on to the driver, which calls back through the OptDrapeSettings overrides to read
 * the tabs. The affect mode, the drape mode and the selectability check are restored from the
 * application settings while the widgets are built and written back when they change. The
 * selection label is computed separately, by selectionText, and has to follow the same mode rules
 * as the list.
 */
#include "optclothpane.h"

#include "optclothnodedata.h"
#include "optclothsettings.h"
#include "optclothwidgets.h"
#include "optdrapedriver.h"
#include "optgarmenttab.h"
#include "optiscene.h"
#include "optnodelistedit.h"
#include "optnodelistproperty.h"
#include "optpaneltab.h"
#include "optphysicstab.h"
#include "optpreferencestab.h"
#include "oxaction.h"
#include "oxactionmenu.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxboolproperty.h"
#include "oxmainwindow.h"
#include "oxmessagebox.h"
#include "oxq3buttongroup.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxstyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <cstdlib>
#include <exception>

using namespace OptClothWidgets;

namespace {

// The layouts and resizeEvent share this one style value, so the label's width limit matches the
// real margins.
int paneMargin()
{
    return OxStyle::customMetric(OxStyle::MarginMetric);
}

// A frameless row of buttons known by ids.
OxQ3ButtonGroup* framelessGroup(const char* name)
{
    auto* group = named(new OxQ3ButtonGroup(QString(), Qt::Horizontal), name);
    group->setFlat(true);
    group->setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }"));
    group->layout()->setContentsMargins(0, 0, 0, 0);
    group->layout()->setSpacing(paneMargin());
    return group;
}

bool isClothItem(const OxNode* node)
{
    return OptClothNodeData::find(node) != nullptr;
}

// Nodes without cloth data are dropped here, so callers can pass any node they meet, but not a
// null pointer they have not checked themselves unless find accepts it.
void appendItem(QList<OptClothNodeData*>& items, const OxNode* node)
{
    if (OptClothNodeData* data = OptClothNodeData::find(node))
        items.append(data);
}

} // namespace

// The driver gets this pane as its settings source before any tab exists, which is why the
// settings overrides below check their tab pointers first.
OptClothPane::OptClothPane() : OxPane(QStringLiteral("Dynamic Clothing")), m_driver(std::make_unique<OptDrapeDriver>(this))
{
    setObjectName(QStringLiteral("Dynamic Clothing"));
    buildWidgets();
    if (oxScene) {
        connect(oxScene, &OxScene::nodeSelectionListChanged, this, &OptClothPane::refreshSelected);
        connect(oxScene, &OxScene::nodeAdded, this, &OptClothPane::nodeAdded);
        connect(oxScene, &OxScene::sceneLoaded, this, &OptClothPane::sceneLoaded);
    }
    // The hint comes from the finished layout, so this has to follow buildWidgets.
    setMinimumSize(minimumSizeHint());
    if (oxScene)
        OptiScene::findOrCreate(oxScene);
    // Seeds std::rand from the clock in seconds, so sessions started at different seconds get
    // different sequences.
    std::srand(unsigned(QDateTime::currentSecsSinceEpoch()));
}

// Defined here because the header only forward-declares OptDrapeDriver, and unique_ptr needs the
// complete type to delete it.
OptClothPane::~OptClothPane() = default;

// Order matters: each saved value is put into its widget before the signals are connected, so
// restoring does not run the slots, and the two steps that are still needed, selectability and the
// label, are called by hand at the end.
void OptClothPane::buildWidgets()
{
    const int margin = paneMargin();
    OxAppSettings settings(OptClothSettings::Group);
    using namespace OptClothSettings;
    auto* layout = named(new QGridLayout(this), "clothPaneLayout");
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    int row = 0;
    // Each call takes the next grid row across both columns. Seven widgets use rows 0 to 6, which
    // leaves row 7 for the tabs.
    const auto addRow = [&](QWidget* widget) { layout->addWidget(widget, row++, 0, 1, 2); };

    m_selectionLabel = named(new QLabel(tr("Selected Item: ")), "clothPaneSelectionLabel");
    addRow(m_selectionLabel);

    auto* affectRow = named(new QWidget, "clothPaneAffectHBox");
    auto* affectLayout = new QHBoxLayout(affectRow);
    affectLayout->setContentsMargins(0, 0, 0, 0);
    affectLayout->setSpacing(margin);
    affectLayout->addWidget(named(new QLabel(tr("Cloth actions affect:")), "clothPaneDrapeEffectLabel"));
    auto* affectCombo = named(new QComboBox, "clothPaneDrapeEffectCombo");
    affectCombo->addItems({tr("All Selected Cloth"), tr("All Cloth on Figure"), tr("All Cloth in Scene")});
    affectLayout->addWidget(affectCombo, 100);
    m_affectMode = settings.getIntValue(DrapeEffectKey, AllClothOnFigure);
    // Setting the index from code does not emit activated, the signal connected below, so only a
    // choice by the user reaches drapeEffectActivated.
    affectCombo->setCurrentIndex(m_affectMode);
    addRow(affectRow);

    m_drapeButton = named(new QPushButton(tr("Drape")), "clothPaneDrapeButton");
    addRow(m_drapeButton);
    m_clearButton = named(new QPushButton(tr("Clear")), "clothPaneClearButton");
    addRow(m_clearButton);

    OxQ3ButtonGroup* modeGroup = framelessGroup("clothPaneModeButtonGroup");
    auto* singleFrame = named(new QRadioButton(tr("Single Frame")), "clothPaneSingleFrameModeRadio");
    auto* animated = named(new QRadioButton(tr("Animated")), "clothPaneAnimateModeRadio");
    modeGroup->addButton(singleFrame, SingleFrameDrape);
    modeGroup->addButton(animated, AnimatedDrape);
    // The expanding spacer takes the leftover width, which keeps the two radio buttons together at
    // the left.
    auto* spacer = named(new QWidget, "Spacer");
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    modeGroup->layout()->addWidget(spacer);
    m_drapeMode = settings.getIntValue(DrapeModeKey, SingleFrameDrape);
    if (m_drapeMode == SingleFrameDrape)
        singleFrame->setChecked(true);
    else if (m_drapeMode == AnimatedDrape)
        animated->setChecked(true);
    addRow(modeGroup);

    m_optionsGroup = framelessGroup("clothPaneOptionsButtonGroup");
    m_collideButton = named(new QPushButton(QStringLiteral("Collide With...")), "clothPaneCollideWithButton");
    m_optionsGroup->layout()->addWidget(m_collideButton);
    addRow(m_optionsGroup);

    m_allSelectable = named(new QCheckBox(QStringLiteral("All Selectable in Viewport")), "clothPaneAllSelectableCheckBox");
    m_allSelectable->setChecked(settings.getBoolValue(AllSelectableKey, false));
    addRow(m_allSelectable);

    auto* tabs = named(new QTabWidget, "clothPaneTabWidget");
    layout->addWidget(tabs, row, 0, 1, 2);
    // Only the tab row has a stretch factor, so extra height goes to the tabs and not to the
    // buttons above them.
    layout->setRowStretch(row, 100);
    buildTabs(tabs);

    registerHelp(m_selectionLabel, tr("Active Item"), tr("The cloth items the cloth actions affect."));
    registerHelp(affectCombo, tr("Cloth actions affect"),
                 tr("Chooses the cloth items that draping, clearing, collision lists and freezing affect: the selected "
                    "ones, every one on the selected figure, or every one in the scene."));
    registerHelp(m_drapeButton, tr("Drape"), tr("Drapes the affected cloth items over the items they collide with."));
    registerHelp(m_clearButton, tr("Clear"), tr("Takes the drape or the drape animation off the affected cloth items."));
    registerHelp(singleFrame, tr("Single Frame"), tr("Drapes the current frame."));
    registerHelp(animated, tr("Animated"), tr("Drapes every frame from the current one to the end of the play range."));
    registerHelp(m_collideButton, tr("Collide With"), tr("Chooses the items the affected cloth items collide with."));
    registerHelp(m_allSelectable, tr("All Selectable in Viewport"), tr("Lets cloth items be picked in the viewport."));

    connect(affectCombo, QOverload<int>::of(&QComboBox::activated), this, &OptClothPane::drapeEffectActivated);
    connect(m_drapeButton, &QPushButton::clicked, this, &OptClothPane::drapeClicked);
    connect(m_clearButton, &QPushButton::clicked, this, &OptClothPane::clearClicked);
    connect(singleFrame, &QRadioButton::toggled, this, &OptClothPane::singleFrameModeToggled);
    connect(animated, &QRadioButton::toggled, this, &OptClothPane::animatedModeToggled);
    connect(m_collideButton, &QPushButton::clicked, this, &OptClothPane::collideWithClicked);
    connect(m_allSelectable, &QCheckBox::toggled, this, &OptClothPane::toggleAllSelectable);
    // The restored check was set before the connection existed, so the garments already in the
    // scene get their selectability from this call.
    toggleAllSelectable(m_allSelectable->isChecked());
    updateSelectionLabel();
}

// The garment and panel tabs are kept as plain QWidget pointers, so getLayerOrder casts and
// updatePanelTab calls by name to reach their own methods.
void OptClothPane::buildTabs(QTabWidget* tabs)
{
    // In this order: "Garment", "Panel", physics, preferences.
    m_garmentTab = new OptGarmentTab(this, this);
    tabs->addTab(m_garmentTab, tr("Garment"));
    m_panelTab = new OptPanelTab(tabs);
    tabs->addTab(m_panelTab, tr("Panel"));
    m_physicsTab = new OptPhysicsTab(this);
    tabs->addTab(m_physicsTab, tr("Physics"));
    m_preferencesTab = new OptPreferencesTab(this);
    tabs->addTab(m_preferencesTab, tr("Preferences"));
}

// Only appends and never empties the list, so callers pass a fresh one. Without a scene, or with a
// mode outside the three, nothing is added and the calling slot sees an empty list.
void OptClothPane::getAffectedItems(QList<OptClothNodeData*>& items, int mode) const
{
    if (!oxScene)
        return;
    switch (mode) {
    case AllSelectedCloth:
        for (QListIterator<OxNode*> it = oxScene->selectedNodeListIterator(); it.hasNext();)
            appendItem(items, it.next());
        break;
    case AllClothOnFigure: {
        const OxNode* primary = oxScene->getPrimarySelection();
        if (!primary)
            break;
        // A garment on a figure is found through its skeleton: one that follows the figure's
        // skeleton and has a parent node, which is the candidate. With a shirt and a shoe both
        // following the figure, both parents are tried and appendItem keeps the shirt if only it
        // has cloth data.
        if (const OxSkeleton* figure = findFigureSkeleton(primary)) {
            for (const OxSkeleton* skeleton : oxScene->getSkeletonList())
                if (skeleton->getFollowTarget() == figure && skeleton->getNodeParent())
                    appendItem(items, skeleton->getNodeParent());
        } else {
            // A primary selection that belongs to no figure stands for itself, so a loose cloth
            // item can still be draped in this mode.
            appendItem(items, primary);
        }
        break;
    }
    case AllClothInScene:
        for (const OxNode* node : oxScene->getNodeList())
            appendItem(items, node);
        break;
    default:
        break;
    }
}

// The result can be shorter than the item list: an item whose owner is null or not an OxNode is
// left out.
void OptClothPane::getAffectedNodes(QList<OxNode*>& nodes, int mode) const
{
    QList<OptClothNodeData*> items;
    getAffectedItems(items, mode);
    for (const OptClothNodeData* item : qAsConst(items))
        if (auto* node = qobject_cast<OxNode*>(item->getOwner()))
            nodes.append(node);
}

CSimParams* OptClothPane::getNodeGarmentParams(const OxNode* node)
{
    const OptClothNodeData* data = OptClothNodeData::find(node);
    return data ? data->getGarmentParams() : nullptr;
}

// The node's own skeleton wins, so the children are searched only for a cloth item without one.
// The first child skeleton with a follow target decides, and later children are not looked at.
OxSkeleton* OptClothPane::findFigureSkeleton(const OxNode* node)
{
    if (!node)
        return nullptr;
    if (OxSkeleton* skeleton = node->getSkeleton())
        return skeleton;
    if (!isClothItem(node))
        return nullptr;
    for (QListIterator<OxNode*> it = node->nodeChildrenIterator(); it.hasNext();) {
        const auto* child = qobject_cast<const OxSkeleton*>(it.next());
        if (child && child->getFollowTarget())
            return child->getFollowTarget();
    }
    return nullptr;
}

// The garment list is not used, because the tab works out for itself which items to update. The
// same holds for applyGravity.
void OptClothPane::applyGlobalSettings(const QList<OxNode*>&)
{
    if (m_preferencesTab)
        m_preferencesTab->applyGlobalSettings();
}

void OptClothPane::applyGravity(const QList<OxNode*>&)
{
    if (m_physicsTab)
        m_physicsTab->gravityChanged();
}

// Values below 1 become 1 before the cast, since a negative count would wrap: -1 would turn into
// 4294967295 sub-frames with a 32-bit unsigned int.
unsigned int OptClothPane::getSubFrames() const
{
    int subFrames = 1;
    if (!m_preferencesTab || !m_preferencesTab->getSubFrames(subFrames) || subFrames < 1)
        return 1;
    return unsigned(subFrames);
}

// The cast gives null for a missing tab as well as for another type, and the order list then stays
// as the caller passed it.
void OptClothPane::getLayerOrder(QList<OxNode*>& order) const
{
    if (auto* garments = qobject_cast<OptGarmentTab*>(m_garmentTab))
        garments->getLayerOrder(order);
}

void OptClothPane::applyWind(OxNode* garment)
{
    if (m_physicsTab)
        m_physicsTab->applyWind(garment);
}

void OptClothPane::buildOptionsMenu(OxActionMenu* menu)
{
    menu->insertAction(QStringLiteral("OptFreezeAction"));
}

int OptClothPane::getOptionsMenuVersion()
{
    return 4;
}

void OptClothPane::refreshSelected()
{
    updateSelectionLabel();
}

void OptClothPane::updatePanelTab()
{
    // The call goes by name through Qt's meta-object system, so renaming the tab's
    // UpdateUISimParams would still compile and fail only at run time.
    if (m_panelTab)
        QMetaObject::invokeMethod(m_panelTab, "UpdateUISimParams");
}

// Zero iterations end the click without a message, before the items are looked up, while an empty
// list gets a warning.
void OptClothPane::drapeClicked()
{
    if (!m_preferencesTab || m_preferencesTab->getIterations() == 0)
        return;
    QList<OxNode*> nodes;
    getAffectedNodes(nodes, m_affectMode);
    if (nodes.isEmpty()) {
        warnSelection(tr("No cloth items were active for draping. Please check your selection\nand the \"Cloth actions "
                         "affect\" setting and try again."));
        return;
    }
    setActionsEnabled(false);
    // The catch takes every exception, so none escapes into Qt's event loop and the line that
    // enables the actions again is reached after a failed drape too.
    try {
        m_driver->drape(m_preferencesTab->getIterations(), nodes, m_drapeMode, m_preferencesTab->isSequentialDrape());
    } catch (...) {
        OxMessageBox::critical(oxApp ? oxApp->getInterface() : nullptr, tr("Simulation Error"),
                               tr("Nuvora encountered an error while performing the cloth simulation."));
    }
    setActionsEnabled(true);
    // The garments show their drape: the views draw them again.
    if (oxScene)
        oxScene->update();
}

void OptClothPane::setActionsEnabled(bool enabled)
{
    for (QPushButton* button : {m_drapeButton, m_clearButton, m_collideButton})
        button->setEnabled(enabled);
    // The freeze action belongs to the application's action manager and is looked up by name on
    // each call. Without an application, a manager or that action, only the three buttons change.
    OxActionMgr* actions = oxApp ? oxApp->getActionMgr() : nullptr;
    if (OxAction* freeze = actions ? actions->findAction(QStringLiteral("OptFreezeAction")) : nullptr)
        freeze->setEnabled(enabled);
}

// The list gathered here only decides whether to warn. The two clearing slots are public and
// gather their own, so they also work when called directly.
void OptClothPane::clearClicked()
{
    QList<OptClothNodeData*> items;
    getAffectedItems(items, m_affectMode);
    if (items.isEmpty()) {
        warnSelection(tr("No cloth items were active for clearing. Please check your selection\nand the \"Cloth actions "
                         "affect\" setting and try again."));
        return;
    }
    if (m_drapeMode == SingleFrameDrape)
        clearSingleFrameDrape();
    else if (m_drapeMode == AnimatedDrape)
        clearAnimation();
    // The garments show their undraped shape: the views draw them again.
    if (oxScene)
        oxScene->update();
}

// Switching modes makes both radio buttons emit toggled, one with false and one with true. Acting
// only on true gives one mode change per switch.
void OptClothPane::singleFrameModeToggled(bool on)
{
    if (on)
        setDrapeMode(SingleFrameDrape);
}

void OptClothPane::animatedModeToggled(bool on)
{
    if (on)
        setDrapeMode(AnimatedDrape);
}

// An unchanged mode returns early, so drapeModeChanged is emitted only for real changes. The
// member is set before the signal, so receivers that ask getDrapeMode read the new value.
void OptClothPane::setDrapeMode(int mode)
{
    if (m_drapeMode == mode)
        return;
    m_drapeMode = mode;
    emit drapeModeChanged(mode);
    OxAppSettings(OptClothSettings::Group).setIntValue(OptClothSettings::DrapeModeKey, mode);
}

void OptClothPane::clearSingleFrameDrape()
{
    QList<OptClothNodeData*> items;
    getAffectedItems(items, m_affectMode);
    for (OptClothNodeData* item : qAsConst(items))
        item->clearDrape();
}

void OptClothPane::clearAnimation()
{
    const OxMessageBox::Button answer = OxMessageBox::warning(
        oxApp ? oxApp->getInterface() : nullptr, tr("Clear Animation"),
        tr("This will clear all existing drape animation from the affected cloth items.\nAre you sure you want to "
           "continue?"),
        QMessageBox::Ok | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return;
    // The items are gathered after the question is answered, so they match the scene as it is when
    // the deletion starts.
    QList<OptClothNodeData*> items;
    getAffectedItems(items, m_affectMode);
    for (OptClothNodeData* item : qAsConst(items))
        item->doDeleteCacheAnim();
}

void OptClothPane::drapeEffectActivated(int mode)
{
    // QComboBox emits activated even when the user picks the current entry again, and that case
    // needs no work.
    if (mode == m_affectMode)
        return;
    m_affectMode = mode;
    updateSelectionLabel();
    // The garment settings show the newly affected items.
    if (m_preferencesTab)
        m_preferencesTab->refreshSelected();
    OxAppSettings(OptClothSettings::Group).setIntValue(OptClothSettings::DrapeEffectKey, mode);
}

void OptClothPane::collideWithClicked()
{
    QList<OptClothNodeData*> items;
    getAffectedItems(items, m_affectMode);
    if (items.isEmpty()) {
        warnSelection(tr("You must select cloth objects to affect before setting collision objects."));
        return;
    }
    QList<OptNodeListProperty*> lists;
    // Items without a collision list are skipped, so the editor gets no null entries.
    for (const OptClothNodeData* item : qAsConst(items))
        if (OptNodeListProperty* list = item->getCollisionProperty())
            lists.append(list);
    editCollisionLists(lists, this);
}

// Garments are recognised by class name and need no cloth data to be included, and those without a
// selectability control are passed over. The setting is saved even when there is no scene.
void OptClothPane::toggleAllSelectable(bool on)
{
    if (oxScene)
        for (const OxNode* node : oxScene->getNodeList())
            if (node->inherits("OCO"))
                if (OxBoolProperty* selectable = node->getSelectabilityControl())
                    selectable->setBoolValue(on);
    OxAppSettings(OptClothSettings::Group).setBoolValue(OptClothSettings::AllSelectableKey, on);
}

// A new garment triggers a pass over the whole scene, so the existing garments are set to the
// check box's state again as well.
void OptClothPane::nodeAdded(OxNode* node)
{
    if (node && node->inherits("OCO"))
        toggleAllSelectable(m_allSelectable->isChecked());
}

void OptClothPane::sceneLoaded()
{
    toggleAllSelectable(m_allSelectable->isChecked());
}

void OptClothPane::updateSelectionLabel()
{
    m_selectionLabel->setText(tr("Active Item: ") + selectionText());
}

QString OptClothPane::selectionText() const
{
    const QString none = QStringLiteral("<None>");
    const QString notApplicable = QStringLiteral("<Not Applicable>");
    if (!oxScene)
        return none;
    switch (m_affectMode) {
    case AllSelectedCloth: {
        // The text moves in one direction: none, then not applicable, then a label. Selecting a
        // lamp and a shirt gives the shirt's label in either order, and a second cloth item ends
        // the loop with "<Multiple>".
        QString text = none;
        for (QListIterator<OxNode*> it = oxScene->selectedNodeListIterator(); it.hasNext();) {
            const OxNode* node = it.next();
            if (!isClothItem(node)) {
                if (text == none)
                    text = notApplicable;
            } else if (text == none || text == notApplicable) {
                text = node->getLabel();
            } else {
                return QStringLiteral("<Multiple>");
            }
        }
        return text;
    }
    case AllClothOnFigure: {
        const OxNode* primary = oxScene->getPrimarySelection();
        if (!primary)
            return none;
        // A figure is named even if none of its followers is cloth, so this label can appear while
        // the affected list is empty.
        if (const OxSkeleton* figure = findFigureSkeleton(primary))
            return QStringLiteral("<All on Figure %1>").arg(figure->getLabel());
        return isClothItem(primary) ? primary->getLabel() : notApplicable;
    }
    case AllClothInScene:
        for (const OxNode* node : oxScene->getNodeList())
            if (isClothItem(node))
                return QStringLiteral("<All in Scene>");
        return none;
    default:
        return QString();
    }
}

void OptClothPane::warnSelection(const QString& text) const
{
    OxMessageBox::warning(oxApp ? oxApp->getInterface() : nullptr, tr("Selection Error"), text);
}

void OptClothPane::resizeEvent(QResizeEvent* event)
{
    OxPane::resizeEvent(event);
    // A long item label would otherwise widen the pane. With a pane 300 wide and a margin of 5,
    // the label gets at most 290.
    m_selectionLabel->setMaximumWidth(event->size().width() - 2 * paneMargin());
}
