#pragma once

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include "fbxanimationrecords.h"
#include "fbxobjecttable.h"
#include "fbxrecord.h"

class KFbxScene;
class KFbxObject;
class KFbxNode;
class KFbxGeometry;
class KFbxMesh;
class KFbxSurfacePhong;
class KFbxTexture;
class KFbxPose;

// Turns a scene into the FBX 7.4 document tree that the writers serialise:
// the node tree under the root with attributes, geometry, materials,
// textures (and their images, when embedding), skins, blend shapes, poses,
// then the animation. Objects get their ids in the order they are met, so
// that one scene always gives the same tree; the clock is the caller's. Every property a reader needs is written on its object,
// as the readers' own defaults differ; no property templates are written.
class FbxDocumentBuilder {
public:
    struct Settings {
        int version = 7400;
        bool embedMedia = false;
        QDateTime creationTime;
        QString filePath; // the file being written: relative texture names start from its folder
    };

    FbxDocumentBuilder(KFbxScene& scene, const Settings& settings);
    // The document: a nameless record whose children are the top-level records.
    FbxRecord build();

private:
    void addHeader(FbxRecord& document);
    void addGlobalSettings(FbxRecord& document);
    void addDocuments(FbxRecord& document);
    void addDefinitions(FbxRecord& document);
    void addTakes(FbxRecord& document);

    void addNode(KFbxNode* node, qint64 parent);
    void addModel(KFbxNode* node);
    void addAttribute(KFbxNode* node);
    void addMesh(KFbxMesh* mesh);
    void addLayers(FbxRecord& geometry, KFbxMesh* mesh);
    void addShapes(KFbxGeometry* geometry);
    void addSkins(KFbxGeometry* geometry);
    void addMaterial(KFbxSurfacePhong* material);
    void addTexture(KFbxTexture* texture);
    void addPose(KFbxPose* pose);

    KFbxScene& scene;
    Settings settings;
    FbxObjectTable table;
    FbxAnimationRecords animation;
    QSet<const KFbxNode*> written;
    QSet<const void*> writtenObjects;
    QVector<KFbxGeometry*> skinned;
    QVector<KFbxObject*> propertyOwners; // written objects whose properties may be animated, in order
    QHash<QString, qint64> videos;       // embedded images by file path
};
