/*
 * Builds one scene node and, through nested handlers, the tree below it. BeginElement sets the
 * sub-id and joint flag and pushes the sid. ChildElement creates child nodes, instances and
 * transforms on m_node and hands each to a handler that fills it. EndElement takes out of the
 * node's extra the values that belong elsewhere. The sid push and pop have to pair up, because
 * nested nodes share the stack in the import document.
 */
#include "fasscenenode.h"

#include <cstring>
#include <vector>

#include "fasattributes.h"
#include "fascodes.h"
#include "fascontrollerinstance.h"
#include "fasentityinstance.h"
#include "fasgeometryinstance.h"
#include "fasimportdocument.h"
#include "fasnodeextra.h"
#include "fasnodetechniqueinstances.h"
#include "fasnodetechniquelodinfo.h"
#include "fasnodetechniquetransforms.h"
#include "fastransform.h"
#include "fcdcontrollerinstance.h"
#include "fcdenode.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdgeometryinstance.h"
#include "fcdlayer.h"
#include "fcdocument.h"
#include "fcdscenenodelod.h"
#include "fcdtransform.h"
#include "fuerror.h"
#include "fustringconversion.h"

namespace {

struct TransformElement {
    const char* name;
    FCDTransform::Type type;
};

// These elements share one handler; only the type passed to AddTransform differs, so a further
// transform of this sort needs just a row here.
const TransformElement TRANSFORM_ELEMENTS[] = {
    {"translate", FCDTransform::TRANSLATION}, {"rotate", FCDTransform::ROTATION}, {"scale", FCDTransform::SCALE},
    {"matrix", FCDTransform::MATRIX},         {"lookat", FCDTransform::LOOKAT},   {"skew", FCDTransform::SKEW},
    {"quaternion", FCDTransform::QUATERNION},
};

struct InstanceElement {
    const char* name;
    FCDEntity::Type type;
};

// Instances that need no more than FASEntityInstance. Geometry and controller instances are absent
// because ChildElement gives them handlers of their own.
const InstanceElement INSTANCE_ELEMENTS[] = {
    {"instance_camera", FCDEntity::CAMERA},
    {"instance_light", FCDEntity::LIGHT},
    {"instance_node", FCDEntity::SCENE_NODE},
    {"instance_lod_node", FCDEntity::SCENE_NODE_LOD},
};

bool IsLayerNode(const FCDENode* node)
{
    return node->GetName() == "layer" || node->ReadAttribute("type") == "layer";
}

} // namespace

FASSceneNode::FASSceneNode(FASImportDocument& importDocument, FCDSceneNode* node) : FASEntity(importDocument, node), m_node(node)
{
}

bool FASSceneNode::BeginElement(const char* name, const char** attributes)
{
    const bool known = std::strcmp(name, "node") == 0 || std::strcmp(name, "visual_scene") == 0;
    if (!known)
        FUError::Error(FUError::ERROR_LEVEL, FASCode::UNEXPECTED_ELEMENT, GetLineNumber());
    // A missing sid leaves the sub-id as it is, yet the null is still pushed below so that PopSid
    // in EndElement has its match.
    const char* sid = FindAttribute(attributes, "sid");
    if (sid != nullptr)
        m_node->SetSubId(sid);
    // Other types, such as LOD, leave the joint flag alone; LOD was already acted on by the
    // parent's ChildElement, which chose the kind of node.
    if (const char* type = FindAttribute(attributes, "type")) {
        if (std::strcmp(type, "JOINT") == 0)
            m_node->SetJointFlag(true);
        else if (std::strcmp(type, "NODE") == 0)
            m_node->SetJointFlag(false);
    }
    GetImportDocument().PushSid(sid);
    // The entity part runs even for a wrong element, so the end pops what it pushed.
    return FASEntity::BeginElement(name, attributes) && known;
}

bool FASSceneNode::ChildElement(const char* name, const char** attributes)
{
    FASImportDocument& document = GetImportDocument();
    if (std::strcmp(name, "node") == 0) {
        // The kind of node has to be settled before its handler is made, so the type is read here
        // from the child's attributes.
        const char* type = FindAttribute(attributes, "type");
        FCDSceneNode* child =
            type != nullptr && std::strcmp(type, "LOD") == 0 ? m_node->AddChildNodeLOD() : m_node->AddChildNode();
        PushChild(new FASSceneNode(document, child));
        return true;
    }
    for (const InstanceElement& element : INSTANCE_ELEMENTS) {
        if (std::strcmp(name, element.name) == 0) {
            PushChild(new FASEntityInstance(document, m_node->AddInstance(element.type)));
            return true;
        }
    }
    if (std::strcmp(name, "instance_geometry") == 0) {
        auto* instance = static_cast<FCDGeometryInstance*>(m_node->AddInstance(FCDEntity::GEOMETRY));
        PushChild(new FASGeometryInstance(document, instance));
        return true;
    }
    if (std::strcmp(name, "instance_controller") == 0) {
        auto* instance = static_cast<FCDControllerInstance*>(m_node->AddInstance(FCDEntity::CONTROLLER));
        PushChild(new FASControllerInstance(document, instance));
        return true;
    }
    for (const TransformElement& element : TRANSFORM_ELEMENTS) {
        if (std::strcmp(name, element.name) == 0) {
            PushChild(new FASTransform(document, m_node->AddTransform(element.type)));
            return true;
        }
    }
    const char* extraType = std::strcmp(name, "extra") == 0 ? FindAttribute(attributes, "type") : nullptr;
    if (extraType != nullptr && std::strcmp(extraType, "instances") == 0) {
        PushChild(new FASNodeExtra<FASNodeTechniqueInstances>(document, m_node));
        return true;
    }
    if (extraType != nullptr && std::strcmp(extraType, "transforms") == 0) {
        PushChild(new FASNodeExtra<FASNodeTechniqueTransforms>(document, m_node));
        return true;
    }
    // On a node that is not an LOD node, a lod_info extra goes on to FASEntity like other extras.
    if (extraType != nullptr && std::strcmp(extraType, "lod_info") == 0 && m_node->GetType() == FCDEntity::SCENE_NODE_LOD) {
        PushChild(new FASNodeExtra<FASNodeTechniqueLODInfo>(document, m_node));
        return true;
    }
    return FASEntity::ChildElement(name, attributes);
}

bool FASSceneNode::EndElement()
{
    // Nodes are collected first and released afterwards, as releasing inside the loop could change
    // the child list while it is walked by index.
    std::vector<FCDENode*> taken;
    if (FCDEType* type = m_node->GetExtra()->FindType(std::string())) {
        for (size_t t = 0; t < type->GetTechniqueCount(); ++t) {
            FCDETechnique* technique = type->GetTechnique(t);
            for (size_t i = 0; i < technique->GetChildNodeCount(); ++i)
                if (TakeExtraValue(technique->GetChildNode(i)))
                    taken.push_back(technique->GetChildNode(i));
        }
    }
    for (FCDENode* node : taken)
        ReleaseTakenNode(node);
    // Runs after the taken nodes are released, so the base class finishes without them. The sid is
    // popped last, undoing the push in BeginElement.
    const bool result = FASEntity::EndElement();
    GetImportDocument().PopSid();
    return result;
}

bool FASSceneNode::TakeExtraValue(FCDENode* extraNode)
{
    FCDocument* document = GetDocument();
    const std::string& name = extraNode->GetName();
    if (name == "start_time") {
        document->SetStartTime(FUStringConversion::ToFloat(extraNode->GetContent()));
        return true;
    }
    if (name == "end_time") {
        document->SetEndTime(FUStringConversion::ToFloat(extraNode->GetContent()));
        return true;
    }
    if (name == "visibility") {
        // Visibility is stored as a float, 1 for true and 0 for false. ReplaceAnimated gets the
        // extra node's animated value together with the scene node's own, and has to run before
        // EndElement releases the extra node.
        m_node->GetVisibility().Set(FUStringConversion::ToBoolean(extraNode->GetContent().c_str()) ? 1.0f : 0.0f);
        GetImportDocument().ReplaceAnimated(&extraNode->GetAnimated(), &m_node->GetVisibility());
        return true;
    }
    // Without a name attribute the layer is not taken and stays in the extra.
    if (IsLayerNode(extraNode) && extraNode->FindAttribute("name") != nullptr) {
        FCDLayer* layer = document->AddLayer();
        layer->name = extraNode->ReadAttribute("name");
        layer->objects = FUStringConversion::ToStringList(extraNode->GetContent());
        return true;
    }
    return false;
}
