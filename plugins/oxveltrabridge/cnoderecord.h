#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <memory>

namespace CBridgeData {
class CGeometryChunk;
class CMaterialChunk;
class CObjectInfoChunk;
} // namespace CBridgeData
class OxFigureWelder;
class OxNode;
class OxPolyMesh;
class OxShape;

// What the Veltra bridge sends for one node at one frame: the object-info,
// geometry and material chunks of the node's welded geometry, back to back.
class CNodeRecord {
public:
    // A figure (a skeleton) is welded whole; any other node with an object
    // gives its own geometry; a node without object gives an empty record.
    CNodeRecord(OxNode* node, int time, int index, bool materialFlag);
    ~CNodeRecord();
    CNodeRecord(const CNodeRecord&) = delete;
    CNodeRecord& operator=(const CNodeRecord&) = delete;

    OxNode* node() const { return m_node; }
    QByteArray label() const { return m_label; }
    int time() const { return m_time; }
    int index() const { return m_index; }
    bool materialFlag() const { return m_materialFlag; }
    // The bytes the three chunks take; 0 for an empty record.
    qint64 size() const { return m_size; }

    // Writes the record into `view`; the bytes written, or 0 (logged) when
    // there is nothing to write, no view, or the view is too small.
    qint64 write(uchar* view, qint64 capacity) const;

private:
    OxNode* m_node;
    std::unique_ptr<OxFigureWelder> m_welder;
    OxShape* m_shape = nullptr;
    OxPolyMesh* m_mesh = nullptr;
    QByteArray m_label;
    qint64 m_size = 0;
    int m_time;
    int m_index;
    bool m_materialFlag;
    std::unique_ptr<CBridgeData::CObjectInfoChunk> m_info;
    std::unique_ptr<CBridgeData::CGeometryChunk> m_geometry;
    std::unique_ptr<CBridgeData::CMaterialChunk> m_materials;
};
