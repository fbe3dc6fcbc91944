#pragma once

#include "oxeditaction.h"

#include <QVector>
#include <functional>

class OxDynLodHandler;
class OxDynLodUndoItem;
class OxFileIOSettings;
class OxGeometryImporter;
class OxMRMShape;
class OxNode;
class OxPolyMesh;
class OxPolyShape;
class OxSkeleton;

// Edit > Add Level of Detail...: a mesh the user imports becomes a further
// level of the selected prop's or figure's multi-resolution shape, made of
// the faces whose corners all lie on vertices of the item's base mesh.
class OxDynLodAction : public OxEditAction {
    Q_OBJECT
public:
    Q_INVOKABLE OxDynLodAction();

    void init() override;
    void executeAction() override;
    // The action's text: a level added is one undo step.
    QString getUndoCaption() const override;

    // The index of the first base vertex within 0.005 of each level vertex on
    // every axis (-1 for none); the lowest index wins.
    static QVector<int> matchVertices(const OxPolyMesh& base, const OxPolyMesh& level);
    // Adds the level mesh's faces whose corners all matched as the facet set
    // `levelName` of the multi-resolution shape, with their materials (new
    // default materials for names the shape lacks); `activate` shows it.
    static void matchLodLevel(OxMRMShape* shape, const OxPolyShape& level, const QString& messageName, const QString& levelName,
                              bool activate);
    // The faces of the face group `group` of the shape's mesh as a shape of
    // their own (empty when the mesh has no such group).
    static OxPolyShape* extractFaceGroupShape(const OxPolyShape& shape, const QString& group);
    // The name of a new level of the node: `label` unless it is empty or
    // taken, else what the user enters; empty when cancelled.
    static QString askLevelName(OxNode* node, const QString& label);

public Q_SLOTS:
    QString addLodLevel(OxNode* node, QString path, QString label);
    QString addLodLevel(OxNode* node, QString path, QString label, OxGeometryImporter* importer, OxFileIOSettings* options);
    QString addLodLevel(OxNode* node, OxPolyShape* shape, QString label);
    OxDynLodHandler* findLodHandler(OxNode* node);

protected Q_SLOTS:
    void enableAddLod(OxNode* node);
    void addLodLevel(OxNode* node, OxPolyShape* shape);

private:
    static OxNode* levelTarget(OxNode* node);
    void addPropLodLevel(OxNode* node, OxPolyShape* shape, QString name);
    void addFigureLodLevel(OxSkeleton* skeleton, OxPolyShape* shape, QString name);
    // Runs `change` to the nodes as one undo record, which takes what the change removes.
    static void changeAsOneStep(const QList<OxNode*>& nodes, const std::function<void(OxDynLodUndoItem&)>& change);
    static void convertToLodShape(OxNode* node, const OxPolyShape& level, const QString& levelName, bool wholeMesh,
                                  OxDynLodUndoItem& record);
    static void selectLastLevel(OxNode* node);
};
