#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fcdlayer.h"
#include "fcdlibrary.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"
#include "futrackable.h"
#include "fuuri.h"
#include "fuversion.h"

class FCDAnimation;
class FCDAnimationClip;
class FCDAsset;
class FCDCamera;
class FCDController;
class FCDEffect;
class FCDEmitter;
class FCDEntity;
class FCDEntityReference;
class FCDExtra;
class FCDForceField;
class FCDGeometry;
class FCDImage;
class FCDLight;
class FCDMaterial;
class FCDObjectWithId;
class FCDPhysicsMaterial;
class FCDPhysicsModel;
class FCDPhysicsScene;
class FCDSceneNode;

// A COLLADA document in memory: version, file location, asset, extra, the
// fifteen entity libraries, the instantiated visual and physics scenes, the
// animation time span and layers, and the registry that keeps ids unique.
class FCOLLADA_EXPORT FCDocument : public FUTrackable {
    FU_DECLARE_OBJECT_TYPE(FCDocument)
public:
    FCDocument();
    ~FCDocument() override;

    // 1.4.1 for a new document.
    const FUVersion& GetVersion() const { return m_version; }
    void SetVersion(const FUVersion& version) { m_version = version; }

    const FUUri& GetFileUrl() const { return m_fileUrl; }
    // A relative URI is taken from the working folder (nothing is opened).
    void SetFileUrl(const FUUri& uri);
    void SetFileUrl(const std::string& uriText) { SetFileUrl(FUUri(uriText)); }
    // The file-system path of the file URL; empty when it has none.
    std::string GetFilePath() const { return m_fileUrl.GetAbsolutePath(); }

    FCDAsset* GetAsset() const { return m_asset.get(); }
    FCDExtra* GetExtra() const { return m_extra.get(); }

    FCDLibrary<FCDAnimationClip>* GetAnimationClipLibrary() const { return m_animationClips.get(); }
    FCDLibrary<FCDAnimation>* GetAnimationLibrary() const { return m_animations.get(); }
    FCDLibrary<FCDCamera>* GetCameraLibrary() const { return m_cameras.get(); }
    FCDLibrary<FCDController>* GetControllerLibrary() const { return m_controllers.get(); }
    FCDLibrary<FCDEffect>* GetEffectLibrary() const { return m_effects.get(); }
    FCDLibrary<FCDEmitter>* GetEmitterLibrary() const { return m_emitters.get(); }
    FCDLibrary<FCDForceField>* GetForceFieldLibrary() const { return m_forceFields.get(); }
    FCDLibrary<FCDGeometry>* GetGeometryLibrary() const { return m_geometries.get(); }
    FCDLibrary<FCDImage>* GetImageLibrary() const { return m_images.get(); }
    FCDLibrary<FCDLight>* GetLightLibrary() const { return m_lights.get(); }
    FCDLibrary<FCDMaterial>* GetMaterialLibrary() const { return m_materials.get(); }
    // Visual scenes and the nodes of COLLADA's node library share this one.
    FCDLibrary<FCDSceneNode>* GetVisualSceneLibrary() const { return m_visualScenes.get(); }
    FCDLibrary<FCDPhysicsMaterial>* GetPhysicsMaterialLibrary() const { return m_physicsMaterials.get(); }
    FCDLibrary<FCDPhysicsModel>* GetPhysicsModelLibrary() const { return m_physicsModels.get(); }
    FCDLibrary<FCDPhysicsScene>* GetPhysicsSceneLibrary() const { return m_physicsScenes.get(); }

    // The instantiated visual scene.
    FCDEntityReference* GetVisualSceneRootReference() const { return m_visualSceneRoot.get(); }
    FCDSceneNode* GetVisualSceneInstance() const;
    size_t GetPhysicsSceneInstanceCount() const { return m_physicsSceneRoots.size(); }
    FCDEntityReference* GetPhysicsSceneInstanceReference(size_t index) const { return m_physicsSceneRoots.at(index); }
    FCDEntityReference* AddPhysicsSceneInstanceReference();

    // The animation time span; each end counts only once given.
    float GetStartTime() const { return m_startTime; }
    void SetStartTime(float time);
    bool HasStartTime() const { return m_hasStartTime; }
    float GetEndTime() const { return m_endTime; }
    void SetEndTime(float time);
    bool HasEndTime() const { return m_hasEndTime; }

    size_t GetLayerCount() const { return m_layers.size(); }
    FCDLayer* GetLayer(size_t index) const { return index < m_layers.size() ? m_layers[index].get() : nullptr; }
    FCDLayer* AddLayer();
    void ReleaseLayer(FCDLayer* layer);

    // Lookups by COLLADA id (a leading "#" is ignored); null when the id is
    // unknown or names an object of another kind.
    FCDObjectWithId* FindObjectWithId(const std::string& id) const;
    FCDEntity* FindEntity(const std::string& id) const;
    FCDAnimation* FindAnimation(const std::string& id) const;
    FCDAnimationClip* FindAnimationClip(const std::string& id) const;
    FCDCamera* FindCamera(const std::string& id) const;
    FCDController* FindController(const std::string& id) const;
    FCDEffect* FindEffect(const std::string& id) const;
    FCDEmitter* FindEmitter(const std::string& id) const;
    FCDForceField* FindForceField(const std::string& id) const;
    FCDGeometry* FindGeometry(const std::string& id) const;
    FCDImage* FindImage(const std::string& id) const;
    FCDLight* FindLight(const std::string& id) const;
    FCDMaterial* FindMaterial(const std::string& id) const;
    FCDSceneNode* FindSceneNode(const std::string& id) const;
    FCDPhysicsMaterial* FindPhysicsMaterial(const std::string& id) const;
    FCDPhysicsModel* FindPhysicsModel(const std::string& id) const;
    FCDPhysicsScene* FindPhysicsScene(const std::string& id) const;

    // Through the archive the path's extension selects; false when the kit is
    // not initialised, no archive claims the extension or the archive fails.
    bool LoadFromFile(const std::string& path);
    bool SaveToFile(const std::string& path);

    // Every extra of the document, in the order they were made.
    const std::vector<FCDExtra*>& GetExtras() const { return m_extras; }

    // Bookkeeping of the document's objects; not for other callers.
    void RegisterDaeId(const std::string& id, FCDObjectWithId* object);
    void UnregisterDaeId(const std::string& id, FCDObjectWithId* object);
    void RegisterExtra(FCDExtra* extra);
    void UnregisterExtra(FCDExtra* extra);

private:
    template <class T> T* FindOfKind(const std::string& id) const;

    // Declared first so that it outlives every object that unregisters.
    std::map<std::string, FCDObjectWithId*> m_ids;
    std::vector<FCDExtra*> m_extras;

    FUVersion m_version{1, 4, 1};
    FUUri m_fileUrl;
    float m_startTime = 0.0f, m_endTime = 0.0f;
    bool m_hasStartTime = false, m_hasEndTime = false;
    std::vector<std::unique_ptr<FCDLayer>> m_layers;

    struct ObjectDeleter {
        void operator()(FUObject* object) const { object->Release(); }
    };
    template <class T> using Owned = std::unique_ptr<T, ObjectDeleter>;
    Owned<FCDAsset> m_asset;
    Owned<FCDExtra> m_extra;
    Owned<FCDEntityReference> m_visualSceneRoot;
    FUObjectContainer<FCDEntityReference> m_physicsSceneRoots;
    Owned<FCDLibrary<FCDAnimationClip>> m_animationClips;
    Owned<FCDLibrary<FCDAnimation>> m_animations;
    Owned<FCDLibrary<FCDCamera>> m_cameras;
    Owned<FCDLibrary<FCDController>> m_controllers;
    Owned<FCDLibrary<FCDEffect>> m_effects;
    Owned<FCDLibrary<FCDEmitter>> m_emitters;
    Owned<FCDLibrary<FCDForceField>> m_forceFields;
    Owned<FCDLibrary<FCDGeometry>> m_geometries;
    Owned<FCDLibrary<FCDImage>> m_images;
    Owned<FCDLibrary<FCDLight>> m_lights;
    Owned<FCDLibrary<FCDMaterial>> m_materials;
    Owned<FCDLibrary<FCDSceneNode>> m_visualScenes;
    Owned<FCDLibrary<FCDPhysicsMaterial>> m_physicsMaterials;
    Owned<FCDLibrary<FCDPhysicsModel>> m_physicsModels;
    Owned<FCDLibrary<FCDPhysicsScene>> m_physicsScenes;
};
