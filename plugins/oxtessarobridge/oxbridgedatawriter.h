#pragma once

#include "oxbridgemapcopies.h"

#include <QString>
#include <memory>

class OxBridgeRecordSink;
class OxFigureWelder;
class OxMaterial;
class OxNode;
class OxPolyMesh;
class OxShape;
class OxSubDMesh;
class OxVertexMesh;

// The record of one node sent to the modeller: its label, vertices scaled to
// the modeller's unit, UV set, materials with JPEG copies of their maps, its
// faces grouped by material, then a closing text. A figure goes welded into
// one geometry; any other node with its morphs applied.
class OxBridgeDataWriter {
public:
    OxBridgeDataWriter(OxNode* node, const QString& text);
    ~OxBridgeDataWriter();
    OxBridgeDataWriter(const OxBridgeDataWriter&) = delete;
    OxBridgeDataWriter& operator=(const OxBridgeDataWriter&) = delete;

    // The exact number of bytes write() needs; 0 when there is nothing to
    // send (no object, shape or vertex mesh) or the record would not fit a
    // 32-bit size.
    int getSize() const { return m_size; }
    // Writes the record into `buffer` of `capacity` bytes and returns the
    // bytes written; 0, with the reason in the log, when there is nothing to
    // send or the record does not fit.
    int write(void* buffer, int capacity);

    OxShape* shape() const { return m_shape; }
    OxVertexMesh* geometry() const { return m_geometry; }

private:
    void writeRecord(OxBridgeRecordSink& sink);
    void writeVertices(OxBridgeRecordSink& sink) const;
    void writeMaterial(OxBridgeRecordSink& sink, const OxMaterial* material);
    void writeMaps(OxBridgeRecordSink& sink, const OxMaterial* material, const QString& propertyName);
    void writePolyFaces(OxBridgeRecordSink& sink, const OxPolyMesh& mesh, int materials) const;
    void writePatches(OxBridgeRecordSink& sink, const OxSubDMesh& mesh, int materials) const;
    int patchMaterial(int material) const;

    OxNode* m_node;
    std::unique_ptr<OxFigureWelder> m_welder;
    OxShape* m_shape = nullptr;
    // Owned by the welder for a figure, else one reference held here.
    OxVertexMesh* m_geometry = nullptr;
    QString m_text;
    QString m_label;
    int m_size = 0;
    OxBridgeMapCopies m_mapCopies;
};
