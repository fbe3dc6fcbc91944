/*
 * Collects the selected materials or the selected nodes, depending on the view mode, and hands
 * them to the UV widget. Changes of selection or UVs reach postRefreshEvent, which queues an
 * event; customEvent then calls refreshUVList, which rebuilds the list and clears the pending
 * flag. Scene loading uses the same flag to hold requests back. The lists of listened nodes and
 * materials let each rebuild undo the connections of the one before.
 */
#include "oxuvview.h"

#include "oxbone.h"
#include "oxmaterial.h"
#include "oxmenubutton.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxstyle.h"
#include "oxuvwgt.h"
#include "oxviewtoolbar.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

OxUVView::OxUVView() : OxView(QStringLiteral("OxUVView"))
{
    uvWgt = new OxUVWgt(this);
    setContent(uvWgt);
    // The tool bar is filled now rather than when a viewport first shows the view.
    prepare();
    if (oxScene) {
        connect(oxScene, &OxScene::sceneLoadStarting, this, &OxUVView::blockRefreshEvents);
        connect(oxScene, &OxScene::sceneLoaded, this, &OxUVView::unblockRefreshEvents);
        connect(oxScene, &OxScene::sceneClearStarting, this, &OxUVView::clearListeners);
        connect(oxScene, &OxScene::nodeRemoved, this, &OxUVView::nodeRemoved);
    }
    // Called directly because a posted request is dropped while the view is not visible.
    refreshUVList();
}

OxUVView::~OxUVView() = default;

QString OxUVView::getLabel() const
{
    return QStringLiteral("UV View");
}

QPixmap OxUVView::getPixmap() const
{
    return QApplication::style()->standardPixmap(QStyle::StandardPixmap(QStyle::SP_CustomBase + 21));
}

void OxUVView::setupToolBar()
{
    modeButton = new OxMenuButton(this, objectName(), QString());
    modeButton->setButtonStyle(OxMenuButton::TextWithArrow);
    const QStyle* look = style();
    modeButton->setFixedSize(110 + look->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + OxStyle::MenuButtonMetric)),
                             look->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + OxStyle::ToolButtonMetric)));
    modeButton->insertItem(QStringLiteral("View by Material"), -1, -1);
    modeButton->insertItem(QStringLiteral("View by Node"), -1, -1);
    connect(modeButton, &OxMenuButton::menuIndexSelected, this, &OxUVView::changeViewMode);
    modeButton->selectItemAt(ByMaterial);
    // The button does not report a selection made in code; the view takes
    // the mode it shows, so what is listed matches the button.
    changeViewMode(modeButton->getCurrentIndex());
    getToolBar()->addWidget(modeButton, OxViewToolBar::Left);
}

void OxUVView::changeViewMode(int newMode)
{
    // Unknown indices and the mode already in force change nothing, so connections are swapped
    // only on a real change.
    if ((newMode != ByMaterial && newMode != ByNode) || newMode == viewMode)
        return;
    viewMode = newMode;
    if (oxScene) {
        // Both selection signals are dropped before one is connected, so only the selection that
        // matters to the current mode asks for a refresh.
        disconnect(oxScene, &OxScene::materialSelectionChanged, this, &OxUVView::postRefreshEvent);
        disconnect(oxScene, &OxScene::nodeSelectionListChanged, this, &OxUVView::postRefreshEvent);
        if (viewMode == ByMaterial)
            connect(oxScene, &OxScene::materialSelectionChanged, this, &OxUVView::postRefreshEvent);
        else
            connect(oxScene, &OxScene::nodeSelectionListChanged, this, &OxUVView::postRefreshEvent);
    }
    postRefreshEvent();
}

void OxUVView::postRefreshEvent()
{
    // A hidden view queues nothing. While a request is pending, further ones join it: five changes
    // before the event is handled cost one rebuild.
    if (!isVisible() || refreshPending)
        return;
    refreshPending = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(RefreshEvent)));
}

void OxUVView::customEvent(QEvent* event)
{
    if (event->type() == RefreshEvent)
        refreshUVList();
}

void OxUVView::blockRefreshEvents()
{
    // Setting the flag without posting an event makes postRefreshEvent return early for as long as
    // it stays set.
    refreshPending = true;
}

void OxUVView::unblockRefreshEvents()
{
    // The flag must be lowered before posting, or the request would be dropped. This one request
    // stands in for those held back during loading.
    refreshPending = false;
    postRefreshEvent();
}

void OxUVView::listenToUVs(QObject* source, bool listen)
{
    // Nodes and materials both announce UV changes by this signal name.
    if (source->metaObject()->indexOfSignal("uvsChanged()") < 0)
        return;
    // The string form of connect is needed because the source is known only as a QObject.
    // UniqueConnection keeps a source listed again from being connected twice.
    if (listen)
        connect(source, SIGNAL(uvsChanged()), this, SLOT(postRefreshEvent()), Qt::UniqueConnection);
    else
        disconnect(source, SIGNAL(uvsChanged()), this, SLOT(postRefreshEvent()));
}

void OxUVView::listNodes()
{
    // Old connections go first, so a node that has left the selection no longer causes refreshes.
    for (OxNode* node : qAsConst(listenedNodes))
        if (node)
            listenToUVs(node, false);
    QList<OxNode*> nodes;
    // A bone can arrive twice, selected itself and through its skeleton. A skeleton with bones A,
    // B and C selected together with B gives three entries, not four; the skeleton itself is not
    // listed.
    const auto addOnce = [&nodes](OxNode* node) {
        if (!nodes.contains(node))
            nodes.append(node);
    };
    QListIterator<OxNode*> selected = oxScene->selectedNodeListIterator();
    while (selected.hasNext()) {
        OxNode* node = selected.next();
        if (auto* skeleton = qobject_cast<OxSkeleton*>(node)) {
            QList<OxBone*> bones;
            skeleton->getAllBones(bones);
            for (OxBone* bone : qAsConst(bones))
                addOnce(bone);
        } else {
            addOnce(node);
        }
    }
    listenedNodes.clear();
    for (OxNode* node : qAsConst(nodes)) {
        listenToUVs(node, true);
        listenedNodes.append(node);
    }
    uvWgt->setUVList(nodes);
}

// Works in the same order as listNodes: disconnect the old list, collect, connect the new one,
// hand it over. The selection is read from each material's own state, so no scene is needed.
void OxUVView::listMaterials()
{
    for (OxMaterial* material : qAsConst(listenedMaterials))
        if (material)
            listenToUVs(material, false);
    QList<OxMaterial*> materials;
    for (int i = 0; i < OxMaterial::getNumMaterials(); ++i) {
        OxMaterial* material = OxMaterial::getMaterial(i);
        // Null entries in the material table are skipped.
        if (material && material->isSelected())
            materials.append(material);
    }
    listenedMaterials.clear();
    for (OxMaterial* material : qAsConst(materials)) {
        listenToUVs(material, true);
        listenedMaterials.append(material);
    }
    uvWgt->setUVList(materials);
}

void OxUVView::refreshUVList()
{
    if (viewMode == ByNode && oxScene)
        listNodes();
    else if (viewMode == ByMaterial)
        listMaterials();
    // Cleared even when neither list was built, as in node mode without a scene; otherwise later
    // requests would stay blocked.
    refreshPending = false;
}

// Takes the node and the materials of its shapes off the lists, so the next rebuild does not reach
// them through these entries. A node without an object has no shapes to go through, so only the
// node itself is taken off.
void OxUVView::nodeRemoved(OxNode* node)
{
    listenedNodes.removeAll(node);
    const OxObject* object = node ? node->getObject() : nullptr;
    if (!object)
        return;
    for (int s = 0; s < object->getNumShapes(); ++s) {
        const OxShape* shape = object->getShape(s);
        for (int m = 0; m < shape->getNumMaterials(); ++m)
            listenedMaterials.removeAll(shape->getMaterial(m));
    }
}

// Connected to the start of a scene clear, so that no entry from the old scene is left for the
// next rebuild to disconnect.
void OxUVView::clearListeners()
{
    listenedNodes.clear();
    listenedMaterials.clear();
}
