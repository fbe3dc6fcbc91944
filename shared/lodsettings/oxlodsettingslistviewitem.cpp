/*
 * Keeps one row's node, mesh and two facet set indices, and renders them as the three column
 * texts. setNode fills the state from the scene, setExportLevel changes just the export side, and
 * both finish with updateTexts so that the display follows the fields.
 */
#include "oxlodsettingslistviewitem.h"

#include "oxmrmmesh.h"
#include "oxnode.h"
#include "oxscenesettingslistview.h"

#include <QCoreApplication>

OxLodSettingsListViewItem::OxLodSettingsListViewItem(QTreeWidget* parent, OxNode* node, OxGeometry* geometry)
    : OxQ3ListItem(parent, Type)
{
    // Without a node the row keeps its null pointers and levels of -1, and its texts stay unset
    // until setNode or updateTexts is called.
    if (node)
        setNode(node, geometry);
}

OxLodSettingsListViewItem::~OxLodSettingsListViewItem() = default;

void OxLodSettingsListViewItem::setNode(OxNode* node, OxGeometry* geometry)
{
    m_node = node;
    if (auto* mesh = qobject_cast<OxMRMMesh*>(geometry)) {
        m_mesh = mesh;
        // Both levels start equal, so a fresh row does not count as changed until the user picks
        // another level.
        m_sceneLevel = m_exportLevel = mesh->getActiveFacetSetId();
    }
    updateTexts();
}

bool OxLodSettingsListViewItem::setExportLevel(int level)
{
    // A mesh with 4 facet sets accepts 0 to 3; -1 and 4 are refused, which keeps the index valid
    // for getFacetSetName.
    if (!m_mesh || level < 0 || level >= m_mesh->getNumFacetSets())
        return false;
    m_exportLevel = level;
    updateTexts();
    return true;
}

void OxLodSettingsListViewItem::updateTexts()
{
    // The fallback captions are looked up under the list's class name, so their translations must
    // be filed in that context.
    auto tr = [](const char* text) { return QCoreApplication::translate("OxLodSettingsListView", text); };
    setText(OxSceneSettingsListView::NodeColumn,
            OxSceneSettingsListView::columnText(m_node ? m_node->getLabel() : tr("(no node)")));
    setText(OxSceneSettingsListView::SceneColumn,
            OxSceneSettingsListView::columnText(m_mesh ? m_mesh->getFacetSetName(m_sceneLevel) : tr("Base Mesh")));
    setText(OxSceneSettingsListView::ExportColumn,
            OxSceneSettingsListView::columnText(m_mesh ? m_mesh->getFacetSetName(m_exportLevel) : tr("(no LOD's)")));
}
