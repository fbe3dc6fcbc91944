/*
 * Owns the whole document model: the libraries, the scene references, the layers, the asset and
 * the extra. Objects with ids enter themselves in one id map, through which the typed finders and
 * the entity references look them up. Extras enter themselves in a list in the same way. Both
 * indexes hold plain pointers, so objects must leave them before they die and must be gone before
 * the document is.
 */
#include "fcdocument.h"

#include <algorithm>
#include <iterator>
#include <unistd.h>

#include "fcdanimation.h"
#include "fcdanimationclip.h"
#include "fcdasset.h"
#include "fcdcamera.h"
#include "fcdcontroller.h"
#include "fcdeffect.h"
#include "fcdemitter.h"
#include "fcdentityreference.h"
#include "fcdextra.h"
#include "fcdforcefield.h"
#include "fcdgeometry.h"
#include "fcdimage.h"
#include "fcdlight.h"
#include "fcdmaterial.h"
#include "fcdphysicsmaterial.h"
#include "fcdphysicsmodel.h"
#include "fcdphysicsscene.h"
#include "fcdscenenode.h"
#include "fcollada.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDocument, FUTrackable)

FCDocument::FCDocument()
    : m_asset(new FCDAsset(this)), m_extra(new FCDExtra(this, this)), m_visualSceneRoot(new FCDEntityReference(this)),
      m_animationClips(new FCDLibrary<FCDAnimationClip>(this)), m_animations(new FCDLibrary<FCDAnimation>(this)),
      m_cameras(new FCDLibrary<FCDCamera>(this)), m_controllers(new FCDLibrary<FCDController>(this)),
      m_effects(new FCDLibrary<FCDEffect>(this)), m_emitters(new FCDLibrary<FCDEmitter>(this)),
      m_forceFields(new FCDLibrary<FCDForceField>(this)), m_geometries(new FCDLibrary<FCDGeometry>(this)),
      m_images(new FCDLibrary<FCDImage>(this)), m_lights(new FCDLibrary<FCDLight>(this)),
      m_materials(new FCDLibrary<FCDMaterial>(this)), m_visualScenes(new FCDLibrary<FCDSceneNode>(this)),
      m_physicsMaterials(new FCDLibrary<FCDPhysicsMaterial>(this)), m_physicsModels(new FCDLibrary<FCDPhysicsModel>(this)),
      m_physicsScenes(new FCDLibrary<FCDPhysicsScene>(this))
{
}

FCDocument::~FCDocument()
{
    // Trackers first, then the references, then what they may point at.
    Detach();
    // Released by hand in the body, while the id map and the extras list still exist: a dying
    // object with an id calls UnregisterDaeId and a dying extra calls UnregisterExtra. Plain
    // member destruction would follow the reverse of the declaration order instead.
    m_physicsSceneRoots.clear();
    m_visualSceneRoot.reset();
    m_animations.reset();
    m_animationClips.reset();
    m_visualScenes.reset();
    m_physicsScenes.reset();
    m_physicsModels.reset();
    m_controllers.reset();
    m_geometries.reset();
    m_materials.reset();
    m_effects.reset();
    m_images.reset();
    m_cameras.reset();
    m_lights.reset();
    m_emitters.reset();
    m_forceFields.reset();
    m_physicsMaterials.reset();
    // The libraries' own extras have already gone with them; this is the document's.
    m_extra.reset();
    m_asset.reset();
}

void FCDocument::SetFileUrl(const FUUri& uri)
{
    // A relative path is made absolute now, so that a later change of working folder does not
    // alter which file it means. An empty URI is stored as it is.
    if (!uri.IsAbsolute() && !uri.GetPath().empty()) {
        char folder[4096];
        if (::getcwd(folder, sizeof(folder)) != nullptr) {
            // The closing slash marks the base as a folder, since resolving drops what follows the
            // last slash: in /home/work, "a/b.dae" becomes /home/work/a/b.dae.
            m_fileUrl = uri.Resolve(FUUri::FromFilePath(std::string(folder) + "/"));
            return;
        }
    }
    // Also reached when the working folder cannot be read, which leaves a relative URI relative.
    m_fileUrl = uri;
}

FCDSceneNode* FCDocument::GetVisualSceneInstance() const
{
    // The reference looks its entity up on demand, so the scene may be made after the reference
    // was set. The cast keeps out an entity of another kind.
    return FUDynamicCast<FCDSceneNode>(m_visualSceneRoot->GetEntity());
}

FCDEntityReference* FCDocument::AddPhysicsSceneInstanceReference()
{
    // The document owns the new reference, which stays empty until the caller sets a URI or an
    // entity.
    return m_physicsSceneRoots.add(new FCDEntityReference(this));
}

void FCDocument::SetStartTime(float time)
{
    m_startTime = time;
    // A separate mark, since 0 is a valid start time and cannot stand for "not set".
    m_hasStartTime = true;
}

void FCDocument::SetEndTime(float time)
{
    m_endTime = time;
    // Marked apart from the start time, so either can be given alone.
    m_hasEndTime = true;
}

FCDLayer* FCDocument::AddLayer()
{
    // Each layer has its own allocation, so pointers handed out earlier survive the growth of the
    // vector.
    m_layers.push_back(std::make_unique<FCDLayer>());
    return m_layers.back().get();
}

void FCDocument::ReleaseLayer(FCDLayer* layer)
{
    // Matches by address and destroys the layer; a pointer that is not in the list changes
    // nothing.
    m_layers.erase(std::remove_if(m_layers.begin(), m_layers.end(), [layer](const auto& own) { return own.get() == layer; }),
                   m_layers.end());
}

FCDObjectWithId* FCDocument::FindObjectWithId(const std::string& id) const
{
    // The text is cleaned as ids are, so "#my box" finds the object registered as "my_box".
    auto it = m_ids.find(FCDObjectWithId::CleanReference(id));
    return it != m_ids.end() ? it->second : nullptr;
}

template <class T> T* FCDocument::FindOfKind(const std::string& id) const
{
    // Ids of all kinds share one map, so an id that belongs to a light gives no camera, even
    // though it is found.
    return FUDynamicCast<T>(FindObjectWithId(id));
}

FCDEntity* FCDocument::FindEntity(const std::string& id) const
{
    // Accepts any entity kind; FCDEntityReference::GetEntity resolves its ids here.
    return FindOfKind<FCDEntity>(id);
}

FCDAnimation* FCDocument::FindAnimation(const std::string& id) const
{
    return FindOfKind<FCDAnimation>(id);
}

FCDAnimationClip* FCDocument::FindAnimationClip(const std::string& id) const
{
    return FindOfKind<FCDAnimationClip>(id);
}

FCDCamera* FCDocument::FindCamera(const std::string& id) const
{
    return FindOfKind<FCDCamera>(id);
}

FCDController* FCDocument::FindController(const std::string& id) const
{
    return FindOfKind<FCDController>(id);
}

FCDEffect* FCDocument::FindEffect(const std::string& id) const
{
    return FindOfKind<FCDEffect>(id);
}

FCDEmitter* FCDocument::FindEmitter(const std::string& id) const
{
    return FindOfKind<FCDEmitter>(id);
}

FCDForceField* FCDocument::FindForceField(const std::string& id) const
{
    return FindOfKind<FCDForceField>(id);
}

FCDGeometry* FCDocument::FindGeometry(const std::string& id) const
{
    return FindOfKind<FCDGeometry>(id);
}

FCDImage* FCDocument::FindImage(const std::string& id) const
{
    return FindOfKind<FCDImage>(id);
}

FCDLight* FCDocument::FindLight(const std::string& id) const
{
    return FindOfKind<FCDLight>(id);
}

FCDMaterial* FCDocument::FindMaterial(const std::string& id) const
{
    return FindOfKind<FCDMaterial>(id);
}

FCDSceneNode* FCDocument::FindSceneNode(const std::string& id) const
{
    return FindOfKind<FCDSceneNode>(id);
}

FCDPhysicsMaterial* FCDocument::FindPhysicsMaterial(const std::string& id) const
{
    return FindOfKind<FCDPhysicsMaterial>(id);
}

FCDPhysicsModel* FCDocument::FindPhysicsModel(const std::string& id) const
{
    return FindOfKind<FCDPhysicsModel>(id);
}

FCDPhysicsScene* FCDocument::FindPhysicsScene(const std::string& id) const
{
    return FindOfKind<FCDPhysicsScene>(id);
}

bool FCDocument::LoadFromFile(const std::string& path)
{
    return FCollada::LoadDocumentFromFile(this, path);
}

bool FCDocument::SaveToFile(const std::string& path)
{
    return FCollada::SaveDocument(this, path);
}

void FCDocument::RegisterDaeId(const std::string& id, FCDObjectWithId* object)
{
    // An entry under the same id is overwritten; SetDaeId looks for a free id before it calls
    // this.
    m_ids[id] = object;
}

void FCDocument::UnregisterDaeId(const std::string& id, FCDObjectWithId* object)
{
    auto it = m_ids.find(id);
    // The entry goes only if it still names this object, so one object cannot remove another's
    // registration.
    if (it != m_ids.end() && it->second == object)
        m_ids.erase(it);
}

void FCDocument::RegisterExtra(FCDExtra* extra)
{
    // Runs already while the document's constructor creates its own extra and those of its
    // libraries, so the list must be declared before those members.
    m_extras.push_back(extra);
}

void FCDocument::UnregisterExtra(FCDExtra* extra)
{
    // Each extra is registered once, and they mostly go in the reverse order
    // they came: looked for from the back.
    const auto it = std::find(m_extras.rbegin(), m_extras.rend(), extra);
    // A reverse iterator's base lies one past its element, hence the extra step: for c in a, b, c
    // the base of the match is the end, and that of the next is c. An extra not in the list is
    // ignored.
    if (it != m_extras.rend())
        m_extras.erase(std::next(it).base());
}
