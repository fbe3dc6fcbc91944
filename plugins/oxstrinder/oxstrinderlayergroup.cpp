/*
 * Keeps the layers of one node in two places: m_layers owns and orders all of them, while the tabs
 * show those not hidden. New and adopted layers both enter through addLayerTab(), which refuses a
 * layer without a view. A tab leads back to its layer through its view, in layerOfTab(), and
 * titles are looked up in m_layers, so hidden layers are found too.
 */
#include "oxstrinderlayergroup.h"

#include "oxapp.h"
#include "oxhelpmgr.h"
#include "oxnode.h"
#include "oxstrinderlayer.h"
#include "oxstrinderlayerview.h"

namespace {
// The title a fresh group's first layer gets, before translation.
const char* const kDefaultLayerTitle = "Layer 1";
} // namespace

OxStrinderLayerGroup::OxStrinderLayerGroup(OxStrinderPaneLink* pane, OxNode* node, QWidget* parent, const QString& name)
    : QTabWidget(parent), m_pane(pane), m_node(node)
{
    setObjectName(name);
    // m_layers is still empty here, so the number in the title is 1.
    addLayer(nextLayerTitle());
    setUsesScrollButtons(true);
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr)
        help->setOnlineHelp(this, tr("Strinder Layers"), tr("The layers of the selected node, one tab each."));
}

OxStrinderLayerGroup::~OxStrinderLayerGroup()
{
    // Every layer goes, hidden ones too; each takes its view (and tab) with it.
    const QList<OxStrinderLayer*> layers = m_layers;
    // Emptied before the deletes, so getLayers() offers no half-destroyed layer while they run.
    m_layers.clear();
    qDeleteAll(layers);
}

OxStrinderLayer* OxStrinderLayerGroup::addLayer(QString title)
{
    if (title.isEmpty())
        title = nextLayerTitle();
    auto* layer = new OxStrinderLayer(m_pane, this, title, QStringLiteral("Layer"));
    layer->setNode(m_node);
    addLayerTab(layer);
    return layer;
}

QString OxStrinderLayerGroup::nextLayerTitle() const
{
    // Takes the lowest free number: with "Layer 1" and "Layer 3" present it returns "Layer 2".
    // Hidden layers count as taken.
    for (int a = 1;; ++a) {
        const QString title = tr("Layer %1").arg(a);
        if (!findLayer(title))
            return title;
    }
}

void OxStrinderLayerGroup::addLayerTab(OxStrinderLayer* layer)
{
    if (!layer || !layer->getView())
        return;
    setCurrentIndex(addTab(layer->getView(), layer->getTitle()));
    m_layers.append(layer);
}

void OxStrinderLayerGroup::removeLayer(OxStrinderLayer* layer)
{
    if (!layer || !layer->getView())
        return;
    const int tab = indexOf(layer->getView());
    // removeTab() only takes the page out of the tabs; the view lives on until its layer is
    // deleted below.
    if (tab >= 0)
        removeTab(tab);
    m_layers.removeOne(layer);
    delete layer;
}

void OxStrinderLayerGroup::deleteCurrentLayer()
{
    if (count() > 0)
        removeLayer(layerOfTab(currentIndex()));
}

void OxStrinderLayerGroup::deleteAllLayers()
{
    while (count() > 0)
        removeLayer(layerOfTab(0));
}

void OxStrinderLayerGroup::deleteEmptyDefaultLayer()
{
    // A second tab, another title or a single pose is enough to keep the layer.
    if (count() != 1 || tabText(0) != QLatin1String(kDefaultLayerTitle))
        return;
    OxStrinderLayer* layer = layerOfTab(0);
    if (layer && layer->getNumPoses() == 0)
        removeLayer(layer);
}

void OxStrinderLayerGroup::renameCurrentLayer(const QString& title)
{
    if (OxStrinderLayer* layer = getCurrentLayer()) {
        setTabText(currentIndex(), title);
        layer->setTitle(title);
    }
}

void OxStrinderLayerGroup::hideLayer(const QString& title)
{
    if (OxStrinderLayer* layer = findLayer(title)) {
        const int tab = indexOf(layer->getView());
        if (tab >= 0)
            removeTab(tab);
    }
    relayout();
}

void OxStrinderLayerGroup::showLayer(const QString& title)
{
    if (OxStrinderLayer* layer = findLayer(title)) {
        const int tab = indexOf(layer->getView());
        if (tab >= 0)
            removeTab(tab);
        // The tab is appended, so a shown layer moves to the end: showing A among A, B, C gives B,
        // C, A.
        addTab(layer->getView(), layer->getTitle());
    }
    relayout();
}

void OxStrinderLayerGroup::hideAllLayers(bool onoff)
{
    // Removing and appending in list order also sorts the tabs: list A, B, C with tabs C, A ends
    // as A, B, C.
    for (OxStrinderLayer* layer : qAsConst(m_layers)) {
        const int tab = indexOf(layer->getView());
        if (tab >= 0)
            removeTab(tab);
        if (!onoff) {
            addTab(layer->getView(), layer->getTitle());
            layer->getView()->repaint();
        }
    }
    relayout();
}

OxStrinderLayer* OxStrinderLayerGroup::getCurrentLayer() const
{
    return layerOfTab(currentIndex());
}

void OxStrinderLayerGroup::adoptLayer(OxStrinderLayer* layer)
{
    if (!layer || !layer->getView())
        return;
    // The title is kept as it is, so two layers may share one afterwards; findLayer() then returns
    // the one listed first.
    layer->setParent(this);
    layer->getView()->setParent(this);
    layer->getView()->move(0, 0);
    addLayerTab(layer);
}

OxStrinderLayer* OxStrinderLayerGroup::layerOfTab(int index) const
{
    // With no tabs the current index is -1, widget() gives null, and the cast passes that null on.
    auto* view = qobject_cast<OxStrinderLayerView*>(widget(index));
    return view ? view->getLayer() : nullptr;
}

OxStrinderLayer* OxStrinderLayerGroup::findLayer(const QString& title) const
{
    for (OxStrinderLayer* layer : m_layers)
        if (layer->getTitle() == title)
            return layer;
    return nullptr;
}

void OxStrinderLayerGroup::relayout()
{
    // Only a shown group: a hidden page of the pane's stack stays hidden.
    if (isVisible()) {
        hide();
        show();
    }
}
