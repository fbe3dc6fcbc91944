#include "oxuvsettingslistviewitem.h"

#include "oxbone.h"
#include "oxenumproperty.h"
#include "oxmap.h"
#include "oxmaterial.h"
#include "oxmrmmesh.h"
#include "oxobject.h"
#include "oxscenesettingslistview.h"
#include "oxshape.h"
#include "oxskeleton.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace {

// The materials of the node's current shape; of a figure, those of all its
// bones' current shapes, each once, in bone order.
QList<OxMaterial*> nodeMaterials(OxNode* node)
{
    QList<OxNode*> holders;
    if (auto* skeleton = qobject_cast<OxSkeleton*>(node)) {
        QList<OxBone*> bones;
        skeleton->getAllBones(bones);
        for (OxBone* bone : qAsConst(bones))
            holders << bone;
    } else {
        holders << node;
    }
    QList<OxMaterial*> materials;
    for (OxNode* holder : qAsConst(holders)) {
        OxShape* shape = holder->getObject() ? holder->getObject()->getCurrentShape() : nullptr;
        for (int i = 0; shape && i < shape->getNumMaterials(); ++i)
            if (OxMaterial* material = shape->getMaterial(i); material && !materials.contains(material))
                materials << material;
    }
    return materials;
}

QString uvText(const char* text)
{
    return QCoreApplication::translate("OxUvSettingsListView", text);
}

} // namespace

OxUvSettingsListViewItem::OxUvSettingsListViewItem(QTreeWidget* parent, OxNode* node, OxGeometry* geometry)
    : OxQ3ListItem(parent, Type)
{
    if (node)
        setNode(node, geometry);
}

OxUvSettingsListViewItem::~OxUvSettingsListViewItem() = default;

void OxUvSettingsListViewItem::setNode(OxNode* node, OxGeometry* geometry)
{
    m_node = node;
    m_geometry = geometry;
    auto* mesh = qobject_cast<OxMRMMesh*>(geometry);
    m_facetSet = mesh ? mesh->getActiveFacetSetId() : 0;
    m_sceneUvSet = m_exportUvSet = findSceneUvSet();
    updateTexts();
}

void OxUvSettingsListViewItem::setFacetSet(int level)
{
    m_facetSet = level;
    m_sceneUvSet = m_exportUvSet = findSceneUvSet();
    updateTexts();
}

void OxUvSettingsListViewItem::setExportUvSet(int menuId)
{
    if (!m_geometry || menuId < 0 || menuId >= getNumUvSets())
        return;
    m_exportUvSet = menuId;
    updateTexts();
}

int OxUvSettingsListViewItem::findSceneUvSet() const
{
    if (!m_geometry || !m_node)
        return 0;
    std::vector<int> counts;
    for (OxMaterial* material : nodeMaterials(m_node)) {
        const int set = std::max(0, material->getUVSetControl()->getValue());
        if (int(counts.size()) <= set)
            counts.resize(size_t(set) + 1, 0);
        ++counts[size_t(set)];
    }
    // max_element keeps the first of equal counts: the lowest index.
    return counts.empty() ? 0 : int(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

int OxUvSettingsListViewItem::getNumUvSets() const
{
    if (auto* mesh = qobject_cast<OxMRMMesh*>(m_geometry))
        return mesh->getFacetSetNumUVSets(m_facetSet);
    return m_geometry ? m_geometry->getNumUVSets() : 0;
}

OxMap* OxUvSettingsListViewItem::getUvSet(int index) const
{
    if (auto* mesh = qobject_cast<OxMRMMesh*>(m_geometry))
        return mesh->getFacetSetUVSet(m_facetSet, index);
    return m_geometry ? m_geometry->getUVSet(index) : nullptr;
}

QString OxUvSettingsListViewItem::uvSetText(int index) const
{
    if (OxMap* set = getUvSet(index))
        return set->getLabel();
    return uvText("UV Set %1").arg(index);
}

void OxUvSettingsListViewItem::updateTexts()
{
    setText(OxSceneSettingsListView::NodeColumn,
            OxSceneSettingsListView::columnText(m_node ? m_node->getLabel() : uvText("(no node)")));
    setText(OxSceneSettingsListView::SceneColumn,
            OxSceneSettingsListView::columnText(m_geometry ? uvSetText(m_sceneUvSet) : uvText("Default UV Set")));
    QString exported = uvText("(no UV Set's)");
    if (m_geometry)
        exported = m_exportUvSet < 0 ? uvText("< Default UV Set >") : uvSetText(m_exportUvSet);
    setText(OxSceneSettingsListView::ExportColumn, OxSceneSettingsListView::columnText(exported));
}
