/*
 * Builds the pane and ties it to the scene: nodes that are not bones get a layer group each, and
 * the groups share one stack. A choice in the node menu or in the scene ends in selectNode, which
 * brings the node's group to the front; the layer commands without a node argument then act on
 * whatever is in front. m_groups maps nodes to groups and owns them, with the default group under
 * the null key. Scene signals add and drop groups, and pass time changes to the active layer
 * outside Edit mode.
 */
#include "oxstrinderpane.h"

#include "oxactionmenu.h"
#include "oxapp.h"
#include "oxbone.h"
#include "oxhelpmgr.h"
#include "oxinputbox.h"
#include "oxnodemenu.h"
#include "oxscene.h"
#include "oxscript.h"
#include "oxskeleton.h"
#include "oxstrinderelementdata.h"
#include "oxstrinderkeys.h"
#include "oxstrinderlayer.h"
#include "oxstrinderlayergroup.h"
#include "oxstrinderlayerview.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// Space between the pane's edge and its contents.
constexpr int kMargin = 5;

// Null is not a bone, so callers that need a node must test for null themselves.
bool isBone(const OxNode* node)
{
    return node && node->inherits("OxBone");
}

// QString::arg would print a bool as 1 or 0, so the script's words are chosen here.
QString scriptBool(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

OxStrinderPane::OxStrinderPane() : OxPane(QStringLiteral("Strinder"))
{
    setObjectName(QStringLiteral("Strinder"));
    m_box = new QWidget(this);
    auto* column = new QVBoxLayout(m_box);
    column->setContentsMargins(0, 0, 0, 0);
    m_nodeMenu = new OxNodeMenu(m_box, tr("StrinderNodeMenu"), true);
    column->addWidget(m_nodeMenu);
    registerHelp(m_nodeMenu, tr("Node"), tr("The node whose layers are shown."));
    buildNodeList();
    connect(m_nodeMenu, &OxNodeMenu::aboutToShowMenu, this, &OxStrinderPane::buildNodeList);
    buildModeGroup(m_box);
    column->addWidget(m_modeBox);
    m_stack = new QStackedWidget(m_box);
    m_stack->setObjectName(QStringLiteral("StrinderLayerGroupWidgetStack"));
    // The stretch factor gives the stack the spare height, while the menu and the mode box keep
    // their own.
    column->addWidget(m_stack, 100);
    registerHelp(m_stack, tr("Layers"), tr("The layers of the selected node."));
    auto* defaultGroup = new OxStrinderLayerGroup(this, nullptr, m_stack, QStringLiteral("StrinderLayerGroup"));
    // The null key makes "no node selected" an ordinary lookup: selectNode(nullptr) finds this
    // group like any other.
    m_groups.insert(nullptr, defaultGroup);
    m_stack->addWidget(defaultGroup);
    // The nodeAdded signal covers later nodes, so those already in the scene are taken in by hand.
    if (oxScene && isInUse())
        for (QListIterator<OxNode*> nodes = oxScene->nodeListIterator(); nodes.hasNext();)
            nodeAdded(nodes.next());
    m_nodeMenu->selectNode(nullptr);
    // nodeAdded may have selected a node in the loop above; this puts the default group back in
    // front. The menu's selectionChanged is connected further down, so selectNode has to be called
    // directly.
    selectNode(nullptr);
    setAttribute(Qt::WA_MouseTracking, true);
    setPlayAudio(true);
    setFillFrames(true);
    setExtendFrames(true);
    setMinimumHeight(335);
    setMinimumWidth(235);
    connect(m_nodeMenu, &OxNodeMenu::selectionChanged, this, &OxStrinderPane::selectNode);
    // A pane made without a main window leaves the scene alone.
    if (oxScene && isInUse()) {
        connect(oxScene, &OxScene::primarySelectionChanged, this, &OxStrinderPane::primarySelectionChanged);
        connect(oxScene, &OxScene::nodeAdded, this, &OxStrinderPane::nodeAdded);
        connect(oxScene, &OxScene::nodeRemoved, this, &OxStrinderPane::nodeRemoved);
        connect(oxScene, &OxScene::timeChanged, this, &OxStrinderPane::timeChanged);
        connect(oxScene, &OxScene::sceneCleared, this, &OxStrinderPane::sceneCleared);
    } else if (oxScene && panesInUse()) {
        // A headless run's pane keeps only the groups its scripts ask for,
        // and drops them with their nodes.
        connect(oxScene, &OxScene::nodeRemoved, this, &OxStrinderPane::nodeRemoved);
    }
    // Connected outside the tests above, so the options are also saved when no interface is in
    // use.
    if (oxApp)
        connect(oxApp, &OxApp::saveStateScript, this, &OxStrinderPane::saveStateScript);
}

OxStrinderPane::~OxStrinderPane()
{
    // Groups delete their layers, and with them the layers' pending steps and timers.
    qDeleteAll(m_groups);
    // qDeleteAll deletes the groups but leaves their pointers in the map, so it is emptied at
    // once.
    m_groups.clear();
}

void OxStrinderPane::buildModeGroup(QWidget* box)
{
    m_modeBox = new QGroupBox(tr("Mode"), box);
    m_modeBox->setObjectName(QStringLiteral("StrinderModeGroupBox"));
    auto* row = new QHBoxLayout(m_modeBox);
    row->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    row->setSpacing(0);
    registerHelp(m_modeBox, tr("Mode"), tr("Edit places dots; Preview blends while dragging; Record also keys."));
    m_modeGroup = new QButtonGroup(m_modeBox);
    // The order of these rows sets the button ids 0 to 2, and mode() casts the checked id to
    // StrinderMode. The rows must therefore follow the values of that enum.
    const struct {
        const char* text;
        const char* name;
    } buttons[] = {{QT_TR_NOOP("Edit"), "StrinderEditModeButton"},
                   {QT_TR_NOOP("Preview"), "StrinderPreviewModeButton"},
                   {QT_TR_NOOP("Record"), "StrinderRecordModeButton"}};
    for (int id = 0; id < 3; ++id) {
        auto* button = new QRadioButton(tr(buttons[id].text), m_modeBox);
        button->setObjectName(QLatin1String(buttons[id].name));
        button->setChecked(id == EditMode);
        m_modeGroup->addButton(button, id);
        row->addWidget(button);
        registerHelp(button, tr(buttons[id].text), tr("Strinder mode"));
    }
    connect(m_modeGroup, &QButtonGroup::idClicked, this, &OxStrinderPane::setMode);
}

// Without an application or a help manager the text is dropped, so the pane can be built in either
// case.
void OxStrinderPane::registerHelp(QWidget* widget, const QString& title, const QString& text) const
{
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr)
        help->setOnlineHelp(widget, title, text);
}

bool OxStrinderPane::isInUse() const
{
    return oxApp && oxApp->usingInterface();
}

OxStrinderPaneLink::StrinderMode OxStrinderPane::mode() const
{
    // The checked button is the only record of the mode, so there is no second value to keep in
    // step.
    return StrinderMode(m_modeGroup->checkedId());
}

// Runs again each time the menu is about to open, so nodes hidden, shown or added since then are
// listed correctly. Bones are left out because their figure stands for them.
void OxStrinderPane::buildNodeList()
{
    QList<OxNode*> nodes;
    if (oxScene)
        for (QListIterator<OxNode*> all = oxScene->nodeListIterator(); all.hasNext();) {
            OxNode* node = all.next();
            if (!isBone(node) && !node->isHidden())
                nodes.append(node);
        }
    m_nodeMenu->setNodeList(nodes);
}

// A node that already has a group is left alone, so a repeated call neither replaces the group nor
// loses its layers.
void OxStrinderPane::nodeAdded(OxNode* node)
{
    if (!node || isBone(node) || !m_stack || m_groups.contains(node))
        return;
    // A node that already carries a data item of this name keeps it; a second one is not added.
    if (!node->findDataItem(OxStrinderKeys::kElementDataName)) {
        auto* data = new OxStrinderElementData;
        data->setNode(node);
        node->addDataItem(data);
    }
    auto* group = new OxStrinderLayerGroup(this, node, m_stack, QString());
    m_stack->addWidget(group);
    m_groups.insert(node, group);
    // The first node to arrive while the menu has no current node becomes the selected one. The
    // group must be in m_groups by now, because selectNode looks it up there.
    if (!m_nodeMenu->getCurrent()) {
        m_nodeMenu->selectNode(node);
        selectNode(node);
    }
}

void OxStrinderPane::nodeRemoved(OxNode* node)
{
    if (!node || isBone(node) || !m_stack)
        return;
    // The selection moves to the default group first, so that neither m_selectedNode nor the menu
    // still refers to the node that is going away.
    if (node == m_selectedNode) {
        m_nodeMenu->selectNode(nullptr);
        selectNode(nullptr);
    }
    // take() removes the entry before the group is deleted, so the destructor cannot delete it a
    // second time.
    if (OxStrinderLayerGroup* group = m_groups.take(node)) {
        m_stack->removeWidget(group);
        delete group;
    }
}

void OxStrinderPane::primarySelectionChanged(OxNode* node)
{
    // Groups belong to figures, not bones, so picking a bone selects its skeleton. When the result
    // is null the pane stays on the node it had.
    if (isBone(node))
        node = node->getSkeleton();
    if (node && node != m_selectedNode) {
        m_nodeMenu->selectNode(node);
        selectNode(node);
    }
}

void OxStrinderPane::timeChanged(OxTime time)
{
    OxStrinderLayer* layer = getActiveLayer();
    // During a drag the mouse sets the control point, so a time change must not move it as well. A
    // layer without a view cannot be dragged and still gets the new time.
    if (mode() != EditMode && layer && !(layer->getView() && layer->getView()->isDragging()))
        layer->layerTimeChanged(time);
}

OxStrinderLayerGroup* OxStrinderPane::getActiveLayerGroup() const
{
    return m_stack ? qobject_cast<OxStrinderLayerGroup*>(m_stack->currentWidget()) : nullptr;
}

// The active layer is found through the view on the current tab, which in turn comes from the
// group in front. A null at any step is passed on, so callers test just the final result.
OxStrinderLayer* OxStrinderPane::getActiveLayer() const
{
    OxStrinderLayerView* view = getActiveLayerView();
    return view ? view->getLayer() : nullptr;
}

OxStrinderLayerView* OxStrinderPane::getActiveLayerView() const
{
    OxStrinderLayerGroup* group = getActiveLayerGroup();
    return group ? qobject_cast<OxStrinderLayerView*>(group->currentWidget()) : nullptr;
}

// With an interface the groups already exist. In a headless run they are made on demand, and the
// scene's list is searched first so that no group is made for a node outside the scene.
OxStrinderLayerGroup* OxStrinderPane::groupForScript(OxNode* node)
{
    if (!m_groups.contains(node) && node && !isInUse() && panesInUse() && oxScene) {
        for (QListIterator<OxNode*> nodes = oxScene->nodeListIterator(); nodes.hasNext();)
            if (nodes.next() == node) {
                nodeAdded(node);
                break;
            }
    }
    // A null node gives the default group. A bone gives null, because nodeAdded makes no group for
    // it.
    return m_groups.value(node);
}

OxStrinderLayer* OxStrinderPane::addLayer(OxNode* node, QString title)
{
    OxStrinderLayerGroup* group = groupForScript(node);
    // Null tells the script that there is no group for the node or that the title was empty.
    return group && !title.isEmpty() ? group->addLayer(title) : nullptr;
}

// Cancelling and entering nothing both come back as an empty string, which the callers take as
// "change nothing".
QString OxStrinderPane::askLayerTitle(const QString& text) const
{
    bool ok = false;
    const QString title = OxInputBox::getText(oxApp ? oxApp->getDialogParent() : nullptr, QStringLiteral("Strinder"),
                                              tr("Enter a name for the layer:"), text, &ok);
    return ok ? title : QString();
}

void OxStrinderPane::addLayer()
{
    if (OxStrinderLayerGroup* group = getActiveLayerGroup()) {
        const QString title = askLayerTitle(group->nextLayerTitle());
        if (!title.isEmpty())
            group->addLayer(title);
    }
}

void OxStrinderPane::renameLayer()
{
    if (OxStrinderLayerGroup* group = getActiveLayerGroup()) {
        // The prompt starts from the current tab's title, whereas addLayer offers the group's next
        // title.
        const QString title = askLayerTitle(group->tabText(group->currentIndex()));
        if (!title.isEmpty())
            group->renameCurrentLayer(title);
    }
}

void OxStrinderPane::deleteLayer()
{
    if (OxStrinderLayerGroup* group = getActiveLayerGroup())
        group->deleteCurrentLayer();
}

void OxStrinderPane::deleteAllLayers(OxNode* node)
{
    if (OxStrinderLayerGroup* group = groupForScript(node))
        group->deleteAllLayers();
}

void OxStrinderPane::deleteEmptyDefaultLayer(OxNode* node)
{
    if (OxStrinderLayerGroup* group = groupForScript(node))
        group->deleteEmptyDefaultLayer();
}

void OxStrinderPane::clearLayer()
{
    if (OxStrinderLayer* layer = getActiveLayer())
        layer->clear();
}

void OxStrinderPane::clearLayerAnimation()
{
    // The range is read at the moment of the call, so it is the scene's play range at that time
    // that the layer receives.
    if (OxStrinderLayer* layer = getActiveLayer(); layer && oxScene)
        layer->clearAnimation(oxScene->getPlayRange());
}

// The signal is sent even when the value stays the same, so a slot that answers it by calling this
// setter again would never stop. The same goes for the two setters below.
void OxStrinderPane::setPlayAudio(bool onOff)
{
    m_playAudio = onOff;
    emit playAudioChanged(onOff);
}

void OxStrinderPane::setFillFrames(bool onOff)
{
    m_fillFrames = onOff;
    emit fillFramesChanged(onOff);
}

void OxStrinderPane::setExtendFrames(bool onOff)
{
    m_extendFrames = onOff;
    emit extendFramesChanged(onOff);
}

void OxStrinderPane::setMode(int mode)
{
    // A click has already checked its button, so this step serves calls from code. setChecked does
    // not emit idClicked, so the method is not entered again. An id without a button leaves the
    // mode as it was.
    if (mode != m_modeGroup->checkedId())
        if (QAbstractButton* button = m_modeGroup->button(mode))
            button->setChecked(true);
    if (OxStrinderLayerView* view = getActiveLayerView())
        view->repaint();
}

void OxStrinderPane::saveStateScript(OxScript& script)
{
    script.addLine(QStringLiteral("/*********************************************************************/"), 0);
    script.addLine(QStringLiteral("// Strinder Tab State:\n"), 0);
    // The saved script looks the pane up by class name and tests the result, so it also runs where
    // the pane is missing. It restores the three options by calling their setters, whose names are
    // thus part of saved scripts; the mode is not written.
    script.addLine(QStringLiteral("var o_strinderPane = MainWindow.getPaneMgr().findPane( \"OxStrinderPane\" );"), 0);
    script.addLine(QStringLiteral("if( o_strinderPane != undefined ) {"), 0);
    script.addLine(QStringLiteral("o_strinderPane.setPlayAudio( %1 )").arg(scriptBool(m_playAudio)), 1);
    script.addLine(QStringLiteral("o_strinderPane.setFillFrames( %1 )").arg(scriptBool(m_fillFrames)), 1);
    script.addLine(QStringLiteral("o_strinderPane.setExtendFrames( %1 )").arg(scriptBool(m_extendFrames)), 1);
    script.addLine(QStringLiteral("}\n"), 0);
}

void OxStrinderPane::sceneCleared()
{
    // Back in Edit mode, later time changes no longer reach a layer through timeChanged.
    if (mode() != EditMode)
        setMode(EditMode);
}

// Looks in m_groups directly instead of through groupForScript, so hiding or showing never creates
// a group. A node without one is ignored.
void OxStrinderPane::hideLayer(QString& layerName, OxNode* node)
{
    if (OxStrinderLayerGroup* group = m_groups.value(node))
        group->hideLayer(layerName);
}

void OxStrinderPane::showLayer(QString& layerName, OxNode* node)
{
    if (OxStrinderLayerGroup* group = m_groups.value(node))
        group->showLayer(layerName);
}

void OxStrinderPane::hideAllLayers(bool onoff, OxNode* node)
{
    if (OxStrinderLayerGroup* group = m_groups.value(node))
        group->hideAllLayers(onoff);
}

void OxStrinderPane::hideLayer(QString& layerName)
{
    // Goes by the scene's primary selection, which need not be the node the pane shows. With
    // nothing selected the node is null, which means the default group.
    hideLayer(layerName, oxScene ? oxScene->getPrimarySelection() : nullptr);
}

void OxStrinderPane::showLayer(QString& layerName)
{
    showLayer(layerName, oxScene ? oxScene->getPrimarySelection() : nullptr);
}

void OxStrinderPane::hideAllLayers(bool onoff)
{
    hideAllLayers(onoff, oxScene ? oxScene->getPrimarySelection() : nullptr);
}

void OxStrinderPane::hideMode(bool offon)
{
    // Hides the buttons alone; the checked one still sets the mode.
    m_modeBox->setHidden(offon);
}

bool OxStrinderPane::modeHidden() const
{
    // isHidden tells whether the box itself was hidden. Testing isVisible instead would also
    // report it as hidden whenever the pane is not on screen.
    return m_modeBox->isHidden();
}

void OxStrinderPane::buildOptionsMenu(OxActionMenu* menu)
{
    // Actions are named by class and inserted in this order, and a null entry stands for a
    // separator.
    const char* const entries[] = {"OxStrinderPlayAudioAction",
                                   "OxStrinderFillFramesAction",
                                   "OxStrinderExtendFramesAction",
                                   nullptr,
                                   "OxStrinderZoomToFitAction",
                                   "OxStrinderCenterViewAction",
                                   "OxStrinderResetViewAction",
                                   nullptr,
                                   "OxStrinderAddLayerAction",
                                   "OxStrinderDeleteLayerAction",
                                   "OxStrinderRenameLayerAction",
                                   "OxStrinderClearLayerAction",
                                   nullptr,
                                   "OxStrinderClearLayerAnimationAction",
                                   nullptr,
                                   "OxStrinderDeletePoseAction",
                                   "OxStrinderUpdatePoseAction"};
    for (const char* entry : entries) {
        if (entry)
            menu->insertAction(QLatin1String(entry), -1);
        else
            menu->insertSeparator(-1);
    }
}

// Replaces the base class's painting with nothing; the child widgets draw themselves.
void OxStrinderPane::paintEvent(QPaintEvent*) {}

void OxStrinderPane::resizeEvent(QResizeEvent*)
{
    // The box is in no layout of the pane, so it is placed by hand at each resize. At the minimum
    // size of 235 by 335 it gets 225 by 325.
    m_box->setGeometry(kMargin, kMargin, width() - 2 * kMargin, height() - 2 * kMargin);
}

// A null node brings up the default group. For a node without a group the stack keeps its page,
// although the node is still recorded as selected.
void OxStrinderPane::selectNode(OxNode* node)
{
    m_selectedNode = node;
    if (OxStrinderLayerGroup* group = m_groups.value(node))
        m_stack->setCurrentWidget(group);
}
