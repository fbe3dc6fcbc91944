#include "fascontrollerinstance.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "fascodes.h"
#include "fasimportdocument.h"
#include "fasprimitivedirect.h"
#include "fcdcontroller.h"
#include "fcdcontrollerinstance.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "fcdskincontroller.h"
#include "fuerror.h"
#include "fuuri.h"

namespace {

// The skin of a controller, or of the first skinned controller its base
// targets lead to (a morph over a skin). A file may make morphs target each
// other in a ring: a controller met twice ends the walk.
FCDSkinController* FindSkin(FCDEntity* entity)
{
    std::vector<const FCDEntity*> visited;
    while (entity != nullptr && entity->GetType() == FCDEntity::CONTROLLER &&
           std::find(visited.begin(), visited.end(), entity) == visited.end()) {
        auto* controller = static_cast<FCDController*>(entity);
        if (FCDSkinController* skin = controller->GetSkinController())
            return skin;
        visited.push_back(entity);
        entity = controller->GetBaseTarget();
    }
    return nullptr;
}

// The nodes at or below the roots by sub-id (or id): for each name the
// first met, trying the roots in order and a node before its children. One
// walk per instance, without recursion, as files may nest nodes deeply and
// hold many joints; a node under several parents is walked once.
std::unordered_map<std::string, FCDSceneNode*> IndexJointNodes(const std::vector<FCDSceneNode*>& roots, bool bySubId)
{
    std::unordered_map<std::string, FCDSceneNode*> index;
    std::unordered_set<const FCDSceneNode*> visited;
    for (FCDSceneNode* root : roots) {
        std::vector<FCDSceneNode*> pending{root};
        while (!pending.empty()) {
            FCDSceneNode* node = pending.back();
            pending.pop_back();
            if (!visited.insert(node).second)
                continue;
            index.emplace(bySubId ? node->GetSubId() : node->GetDaeId(), node);
            for (size_t i = node->GetChildrenCount(); i > 0; --i)
                pending.push_back(node->GetChild(i - 1));
        }
    }
    return index;
}

} // namespace

FASControllerInstance::FASControllerInstance(FASImportDocument& importDocument, FCDControllerInstance* instance)
    : FASGeometryInstance(importDocument, instance), m_controllerInstance(instance)
{
}

bool FASControllerInstance::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "skeleton") == 0) {
        m_skeletons.emplace_back();
        PushChild(new FASPrimitiveDirect<std::string>(GetImportDocument(), m_skeletons.back()));
        return true;
    }
    return FASGeometryInstance::ChildElement(name, attributes);
}

bool FASControllerInstance::EndElement()
{
    std::vector<FUUri> roots;
    roots.reserve(m_skeletons.size());
    for (const std::string& skeleton : m_skeletons)
        roots.emplace_back(skeleton);
    m_controllerInstance->SetSkeletonRoots(roots);
    return FASGeometryInstance::EndElement();
}

bool FASControllerInstance::PostProcess()
{
    if (!FASGeometryInstance::PostProcess())
        return false;
    const FCDSkinController* skin = FindSkin(m_controllerInstance->GetEntity());
    if (skin == nullptr)
        return true;
    const std::vector<FCDSceneNode*> roots = FindSkeletonRoots();
    if (skin->GetJointCount() == 0)
        return true;
    const std::unordered_map<std::string, FCDSceneNode*> nodes =
        IndexJointNodes(roots, GetImportDocument().AreSkinJointsBySubId(skin));
    for (size_t j = 0; j < skin->GetJointCount(); ++j) {
        const auto found = nodes.find(skin->GetJoint(j).id);
        if (found != nodes.end())
            m_controllerInstance->AddJoint(found->second);
        else
            FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_JOINT, 0);
    }
    return true;
}

std::vector<FCDSceneNode*> FASControllerInstance::FindSkeletonRoots() const
{
    std::vector<FCDSceneNode*> roots;
    for (const FUUri& uri : m_controllerInstance->GetSkeletonRoots()) {
        if (FCDSceneNode* root = GetDocument()->FindSceneNode(uri.GetFragment()))
            roots.push_back(root);
        else
            FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_JOINT, 0);
    }
    if (roots.empty())
        if (FCDSceneNode* scene = GetDocument()->GetVisualSceneInstance())
            roots.push_back(scene);
    return roots;
}
