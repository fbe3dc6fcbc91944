#pragma once

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include "fbxrecord.h"

class KFbxScene;
class KFbxObject;
class KFbxNode;
class KFbxGeometry;
class KFbxMesh;
class KFbxSurfacePhong;
class KFbxTexture;
class KFbxPose;
class KFCurve;

// Turns a scene into the FBX 7.4 document tree that the writers serialise.
// Object ids are handed out in the order the objects are met, from a fixed
// start, so that one scene always gives the same tree; the clock is the
// caller's. Every property a reader needs is written on its object, as the
// readers' own defaults differ; no property templates are written.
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
    qint64 idOf(const void* object);
    qint64 newId() { return nextId++; }
    void connect(qint64 child, qint64 parent, const QByteArray& property = {});
    // Appends an object record (id, "name\x00\x01Class", subclass) under Objects and counts its type.
    FbxRecord& addObject(const QByteArray& recordName, qint64 id, const QByteArray& className, const QString& name,
                         const QByteArray& subclass);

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
    void addAnimation();
    // One animated property in one take: a curve node and its keyed curves, connected to the target's property.
    void addCurveNode(const QString& take, qint64 target, const QByteArray& property, const QByteArray& nodeName,
                      const QStringList& channels, const QVector<double>& values, const QVector<const KFCurve*>& curves);
    void addCurve(const KFCurve& curve, double defaultValue, qint64 curveNode, const QByteArray& channel);
    void collectTakes();
    void widenSpan(const QString& take, const KFCurve& curve);

    KFbxScene& scene;
    Settings settings;
    FbxRecord objects{"Objects"};
    FbxRecord connections{"Connections"};
    QHash<const void*, qint64> ids;
    qint64 nextId = 1000000;
    QHash<QByteArray, int> typeCounts;
    QSet<const KFbxNode*> written;
    QSet<const void*> writtenObjects;
    QVector<KFbxGeometry*> skinned;
    QVector<KFbxObject*> propertyOwners; // written objects whose properties may be animated, in order
    QHash<QString, qint64> videos;       // embedded images by file path
    QStringList takes;
    QHash<QString, QPair<qint64, qint64>> takeSpans;
    QHash<QString, qint64> layers;
};
