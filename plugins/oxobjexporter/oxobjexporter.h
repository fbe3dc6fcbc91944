#pragma once

#include "oxaxisconverter.h"
#include "oxexporter.h"
#include "oxlodsetting.h"
#include "oxtarray.h"

#include <QString>
#include <QStringList>
#include <memory>

class OxFigureWelder;
class OxFileIOSettings;
class OxGeometry;
class OxGroupMap;
class OxNode;
class OxObjMaterialLibrary;
class OxSaveFileWriter;
class OxShape;
class OxSkeleton;
class QTextStream;

// Writes the scene as an ASCII Wavefront OBJ file with an MTL material library
// beside it: figures welded into one geometry each, other nodes each on their
// own, with groups, material switches and maps as the options say.
class OxObjExporter : public OxExporter {
    Q_OBJECT
public:
    // Result codes of write() besides OxExporter's.
    enum ObjResult : unsigned { CannotOpen = 512 };

    OxObjExporter();
    ~OxObjExporter() override;

    void getDefaultOptions(OxFileIOSettings& options) override;
    QString getDescription() override;
    // 0 when written, 98 when the writing failed, 100 when the options dialog
    // was cancelled (or nobody could answer it), 512 when the file does not open.
    // A failure is reported with its reason (OxFileIO::error) and leaves the
    // old OBJ and MTL files as they were.
    unsigned write(const QString& filename, const OxFileIOSettings* options) override;

private:
    // Thrown by the geometry writer when the user cancels the export.
    struct Cancelled {};
    // The progress steps of one node's geometry, the weld's share included.
    static constexpr int StepsPerNode = 1000;
    static constexpr int WeldStepsPerNode = 300;
    bool getRunOptions(OxFileIOSettings& working, const OxFileIOSettings& options);
    void takeOptions(const OxFileIOSettings& options);
    bool commitPair(OxSaveFileWriter& objFile, OxSaveFileWriter& mtlFile) const;
    void writeNodes(QTextStream& out);
    // The geometry writer's steps (oxobjgeometrywriter.cpp).
    // The node (a figure: its bones) welded into one geometry over its weld steps.
    std::unique_ptr<OxFigureWelder> weld(OxNode* node);
    void writeFigure(QTextStream& out, OxSkeleton* figure);
    void writeNode(QTextStream& out, OxNode* node);
    void writeObjectLine(QTextStream& out, const QString& name);
    void writeGeometry(QTextStream& out, OxGeometry* geometry, OxShape* shape, const OxGroupMap& groups);
    void writeCorner(QTextStream& out, int vertex, int uv, int normal, bool hasUVs) const;
    void switchMaterial(QTextStream& out, int material, const QString& group, OxShape* shape);
    int lodLevel(const OxNode* node) const;

    bool m_ignoreInvisible = true;
    bool m_weldSeams = false;
    bool m_writeNormals = true;
    bool m_writeUVs = true;
    bool m_writeObjects = true;
    bool m_writeGroups = true;
    bool m_writeMaterialSwitches = true;
    bool m_writeMaterialLibrary = true;
    bool m_collectMaps = true;
    bool m_convertMaps = true;
    int m_groupMode = 0;
    bool m_orderOutput = false;
    // What each figure's vertex order file could not give, for one warning.
    QStringList m_orderFileProblems;
    bool m_selectedFigureOnly = false;
    OxAxisConverter m_axisConverter{OxAxisConverter::Export};
    bool m_removeUnusedVertices = false;
    OxTArray<OxLodSetting> m_lodSettings{16};
    int m_vertexOffset = 0;
    int m_uvOffset = 0;
    int m_normalOffset = 0;
    quint8 m_lastMaterial = 255;
    QString m_lastGroup;
    QString m_currentMaterialName;
    std::unique_ptr<OxObjMaterialLibrary> m_materials;
    OxTArray<int> m_subdTexMap{16};
};
