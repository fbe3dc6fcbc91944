/*
 * Welds a node's geometry and sizes its three chunks in the constructor, so size() is known before
 * there is a view to write to. write then puts them out in a fixed order: info, geometry,
 * materials. The geometry chunk borrows the welder's mesh and table, so the record holds on to the
 * welder as long as it lives.
 */
#include "cnoderecord.h"

#include "cchunkcursor.h"
#include "cgeometrychunk.h"
#include "cmaterialchunk.h"
#include "cobjectinfochunk.h"
#include "oxapp.h"
#include "oxfigurewelder.h"
#include "oxnode.h"
#include "oxpolymesh.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxsubdmesh.h"
#include "oxsubdshape.h"

using namespace CBridgeData;

namespace {
// A subdivision weld carries its materials only on a subdivision shape.
OxShape* materialShape(OxShape* shape, bool subdivision)
{
    return !subdivision || qobject_cast<OxSubDShape*>(shape) ? shape : nullptr;
}
} // namespace

CNodeRecord::CNodeRecord(OxNode* node, int time, int index, bool materialFlag)
    : m_node(node), m_time(time), m_index(index), m_materialFlag(materialFlag)
{
    if (!node)
        return;
    // Tested first, so that a skeleton is welded as a figure even if it has an object of its own.
    if (auto* skeleton = qobject_cast<OxSkeleton*>(node))
        m_welder = std::make_unique<OxFigureWelder>(skeleton, true, true, false, false);
    else if (node->getObject())
        m_welder = std::make_unique<OxFigureWelder>(node, true, true, false, false, 0, 0);
    else
        return;
    m_label = node->getLabel().toLatin1();
    m_shape = m_welder->shape();
    m_mesh = qobject_cast<OxPolyMesh*>(m_welder->geometry());
    // The size stays 0 here, which write takes as an empty record.
    if (!m_mesh || !m_shape)
        return;
    const bool subdivision = qobject_cast<OxSubDMesh*>(m_mesh) != nullptr;
    m_info = std::make_unique<CObjectInfoChunk>(m_label, index, time, oxScene ? oxScene->getTimeStep() : 0);
    m_geometry = std::make_unique<CGeometryChunk>(m_mesh, m_shape, &m_welder->getSubdTexMap());
    // The sense turns round: with materialFlag set, the materials go out as not unchanged.
    m_materials = std::make_unique<CMaterialChunk>(materialShape(m_shape, subdivision), !materialFlag);
    m_size = m_info->size() + m_geometry->size() + m_materials->size();
}

CNodeRecord::~CNodeRecord() = default;

qint64 CNodeRecord::write(uchar* view, qint64 capacity) const
{
    if (m_size == 0 || !view)
        return 0;
    CChunkCursor cursor(view, capacity);
    try {
        m_info->write(cursor);
        m_geometry->write(cursor);
        m_materials->write(cursor);
    } catch (const CChunkError&) {
        if (oxApp)
            oxApp->log(qobject_cast<OxSubDMesh*>(m_mesh) ? QStringLiteral("Error writting node to shared memory map.")
                                                         : QStringLiteral("Error writing node to shared memory map."));
        // Earlier chunks may already be in the view by now, so 0 does not mean it is untouched.
        return 0;
    }
    return cursor.position() - view;
}
