/*
 * Presets the options of a source that arrives as a mesh instead of a file: the constructor walks
 * the rows under the new source and switches the listed ones through setOn, which changes the row
 * and its option together.
 */
#include "oxmorphmeshitem.h"

#include "oxmorphsourceboolitem.h"

#include <QTreeWidgetItemIterator>

OxMorphMeshItem::OxMorphMeshItem(QTreeWidget* list, OxVertexMesh* geometry, OxNode* node)
    : OxMorphFileItem(list, QStringLiteral("TessaroMorph"), Rtti), m_geometry(geometry), m_node(node)
{
    const QHash<int, bool> received{{OxMorphSourceItem::KyExportKind, true},
                                    {OxMorphSourceItem::IgnoredInvisibleKind, false},
                                    {OxMorphSourceItem::WeldedGeometryKind, true},
                                    {OxMorphSourceItem::RemovedUnusedKind, true},
                                    {OxMorphSourceItem::ReverseKind, true}};
    // The iterator would run on into the sources below, so the walk ends at the first other row
    // without a parent.
    for (QTreeWidgetItemIterator rows(this); *rows && (*rows == this || (*rows)->parent()); ++rows) {
        auto* row = dynamic_cast<OxMorphSourceBoolItem*>(*rows);
        if (row && received.contains(row->itemType()))
            row->setOn(received.value(row->itemType()));
    }
    setExpanded(true);
}
