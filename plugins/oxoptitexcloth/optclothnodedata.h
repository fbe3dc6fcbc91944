#pragma once

#include "cframecache.h"
#include "oxelementdata.h"
#include "oxtime.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <vector>

class CClothModel;
class CSimParams;
class OCO;
class OCOModifier;
class OptNodeListProperty;
class OxElement;
class OxNode;
class OxObject;

// The cloth state of a garment node: it ties the node to its garment modifier
// and its collision list ("ClothCollisionObjectProp"), shows the cached drape
// frames as the scene's time moves, rebinds the garment to the engine when its
// object or shape changes, and writes the animated drape to a cache file
// beside the scene. The model below is the engine model of the node's current
// shape; without it every step does nothing.
class OptClothNodeData : public OxElementData {
    Q_OBJECT
public:
    OptClothNodeData();

    // The element's data item "OptClothNodeData", or null.
    static OptClothNodeData* find(const OxElement* element);
    // Adds `data` to `node`, follows the node in and out of the scene and
    // gives the node its hidden collision list "Collide With".
    static void attach(OptClothNodeData* data, OxNode* node);

    OxNode* getNode() const;
    CClothModel* getClothModel() const;
    // The garment-wide parameters inside the model, or null.
    CSimParams* getGarmentParams() const;
    // The garment modifier: the one a scene file restored, else the one on
    // the node's object; null without either.
    OCOModifier* getModifier() const;
    void setModifier(OCOModifier* modifier);
    OptNodeListProperty* getCollisionProperty() const;

    // With true the object's cached vertex positions go into the model;
    // false when a link is missing or the vertex counts differ.
    bool prepareDrapeGeometry(bool prepare);
    // What a drape changes on the garment: the model's positions, velocities,
    // cached frames and time step, whether the next drape starts at rest, and
    // whether the drape is shown. Kept before a drape so that a cancelled one
    // gives the garment back as it was.
    struct DrapeState {
        std::vector<float> positions, velocities;
        CFrameCache cache;
        float timeStep = 0.0f;
        bool resetBeforeDrape = true, modifierEnabled = false, drapeShown = false;
    };
    DrapeState saveDrapeState() const;
    void restoreDrapeState(const DrapeState& state);
    void beginDrape();
    void endDrape();
    bool finishDrape();
    bool goToCachedFrame(int frame);
    bool hasCachedFrame(int frame) const;
    // The collision list's nodes, in its order.
    void getCollisionNodes(QList<OxNode*>& out, bool update) const;
    QString getCacheFolder() const { return m_cacheFolder; }
    void setCacheFolder(const QString& folder) { m_cacheFolder = folder; }
    bool isAnimating() const { return m_animating; }
    void setAnimating(bool animating) { m_animating = animating; }
    bool isResetBeforeDrape() const { return m_resetBeforeDrape; }
    QString getSceneFileName() const { return m_sceneFileName; }

    void connectSceneTime();
    void disconnectSceneTime();
    // Only the current shape's model is active.
    void activateCurrentModel();
    void watchObject();

    // The drape cache file of this node: saving into `sceneFile`'s folder
    // (or the cache folder), or loading for the scene it came from.
    QString cacheFileForSave(const QString& sceneFile) const;
    QString cacheFileForLoad() const;

    OX_SAVES_SECTIONS_AND_POINTERS
    void postLoadFile(OxInFile* file) override;

    enum NodeDataSection : short { SectionCacheFolder = 15818, SectionModifier = 15821, SectionCollisionProperty = 15828 };

public Q_SLOTS:
    void oxaTimeChanged(OxTime time);
    void oxaPlayRangeChanged(OxTimeRange range);
    void oxaAnimRangeChanged(OxTimeRange range);
    void oxaPlaybackStarted();
    void oxaPlaybackFinished();
    void owningNodeAboutToBeRemoved();
    void owningNodeAdded();
    void clearDrape();
    void doDeleteCacheAnim();
    void postLoadFinal();
    void oxaTransformChanged();
    void markDrapeCleared();
    void enable();
    void disable();
    void objectChanged(OxNode* node, OxObject* oldObject, OxObject* newObject);
    void modifierStackChanged();
    void shapeSwitched();
    bool getLayerRange(int& min, int& max) const;
    void shiftLayers(int delta);
    void layersChanged();

private:
    OCO* getGarment() const;
    void followNode();
    void watchObjectSignals(OxObject* object, bool watching);
    void writeCache(OxOutFile* file);
    void readCache();
    void takeCollisionProperty();
    QString uniqueCacheLabel(bool loading) const;

    QPointer<OCOModifier> m_modifier;
    QPointer<OptNodeListProperty> m_collisionProperty;
    bool m_collisionPropertyRestored = false;
    QString m_sceneFileName;
    bool m_animating = false;
    bool m_resetBeforeDrape = true;
    QString m_cacheFolder;

    bool m_followingNode = false;
    bool m_awaitingScene = false;
    int m_loadBatch = -1;
    QMetaObject::Connection m_autoRigConnection;
};
