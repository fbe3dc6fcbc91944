/*
 * Writes a scene or node and, by recursion, the children it is the parent of. Transforms and
 * instances are sorted in one pass: those with a COLLADA element are written at once, the others
 * wait for an extra near the end. Visibility, layers and times take another way, as temporary
 * nodes in the entity's own extra, and must be added before WriteEntityEnd. The order of the steps
 * in Write is the order of the elements in the output.
 */
#include "faswscenenode.h"

#include <memory>
#include <string>

#include "fascodes.h"
#include "fasexportdocument.h"
#include "faswcontrollerinstance.h"
#include "faswemitterinstance.h"
#include "faswentityinstance.h"
#include "faswgeometryinstance.h"
#include "faswtransform.h"
#include "fcdcontrollerinstance.h"
#include "fcdemitterinstance.h"
#include "fcdentityinstance.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdgeometryinstance.h"
#include "fcdlayer.h"
#include "fcdocument.h"
#include "fcdscenenodelod.h"
#include "fcdtransform.h"
#include "fustringconversion.h"

namespace {

// Kinds COLLADA has no node element for.
bool IsKeptInExtra(const FCDTransform* transform)
{
    const FCDTransform::Type type = transform->GetType();
    return type == FCDTransform::QUATERNION || type == FCDTransform::AIM || type == FCDTransform::PATH;
}

// Kinds COLLADA has no instance element for.
bool IsKeptInExtra(const FCDEntityInstance* instance)
{
    const FCDEntity::Type type = instance->GetEntityType();
    return type == FCDEntity::FORCE_FIELD || type == FCDEntity::EMITTER;
}

// Compares entities by address, so only an instance of this very child counts.
bool IsInstancedBy(const FCDSceneNode* node, const FCDSceneNode* child)
{
    for (size_t i = 0; i < node->GetInstanceCount(); ++i)
        if (node->GetInstance(i)->GetEntity() == child)
            return true;
    return false;
}

} // namespace

FASWSceneNode::FASWSceneNode(FASExportDocument& exportDocument, FCDSceneNode* node, bool childNode)
    : FASWEntity(exportDocument, node), m_node(node), m_childNode(childNode)
{
}

void FASWSceneNode::Write()
{
    OpenElement(m_childNode ? "node" : "visual_scene");
    // Only child nodes open a sid scope; the same flag guards the PopSid at the end, and the two
    // tests must stay alike.
    if (m_childNode)
        GetExportDocument().PushSid(m_node->GetSubId());
    WriteEntityAttributes();
    // Has to run before WriteEntityHead, while the start tag still takes attributes.
    if (m_childNode)
        WriteNodeAttributes();
    WriteEntityHead();

    // Only tells whether an extra is needed; WriteKeptTransforms walks the node's full list again,
    // as it needs each transform's position there.
    std::vector<FCDTransform*> kept;
    for (size_t i = 0; i < m_node->GetTransformCount(); ++i) {
        FCDTransform* transform = m_node->GetTransform(i);
        if (IsKeptInExtra(transform))
            kept.push_back(transform);
        else
            WriteChild(std::make_unique<FASWTransform>(GetExportDocument(), transform));
    }
    bool keptInstances = false;
    for (size_t i = 0; i < m_node->GetInstanceCount(); ++i) {
        FCDEntityInstance* instance = m_node->GetInstance(i);
        // The casts below rely on the entity type alone, so an instance's type must match its
        // class.
        if (IsKeptInExtra(instance))
            keptInstances = true;
        else if (instance->GetEntityType() == FCDEntity::CONTROLLER)
            WriteChild(
                std::make_unique<FASWControllerInstance>(GetExportDocument(), static_cast<FCDControllerInstance*>(instance)));
        else if (instance->GetEntityType() == FCDEntity::GEOMETRY)
            WriteChild(std::make_unique<FASWGeometryInstance>(GetExportDocument(), static_cast<FCDGeometryInstance*>(instance)));
        else
            WriteChild(std::make_unique<FASWEntityInstance>(GetExportDocument(), instance));
    }
    // COLLADA puts instances ahead of nested nodes, so shared children are written before the
    // node's own.
    WriteSharedChildren();
    for (size_t i = 0; i < m_node->GetChildrenCount(); ++i) {
        FCDSceneNode* child = m_node->GetChild(i);
        // A child is nested only under its parent; under other nodes that list it,
        // WriteSharedChildren writes an instance. Dropping this test would write the same node,
        // with its id, several times.
        if (child->GetParent() == m_node)
            WriteChild(std::make_unique<FASWSceneNode>(GetExportDocument(), child, true));
    }
    if (m_node->GetType() == FCDEntity::SCENE_NODE_LOD)
        WriteLODInfo();
    if (!kept.empty())
        WriteKeptTransforms(kept);
    if (keptInstances)
        WriteKeptInstances();
    // Layers and times belong to the whole document, so only the scene the document instantiates
    // carries them. Only CloseElement follows WriteEntityEnd, so values added later would miss the
    // output.
    if (!m_childNode && m_node == GetExportDocument().GetDocument()->GetVisualSceneInstance())
        AddDocumentValues();
    WriteEntityEnd();
    CloseElement();
    if (m_childNode)
        GetExportDocument().PopSid();
}

void FASWSceneNode::WriteNodeAttributes()
{
    if (!m_node->GetSubId().empty())
        AddAttribute("sid", m_node->GetSubId());
    // The joint flag wins over the level-of-detail type. Such a node is marked JOINT, but Write
    // still gives it the lod_info extra, as that depends on the type alone.
    if (m_node->GetJointFlag())
        AddAttribute("type", "JOINT");
    else if (m_node->GetType() == FCDEntity::SCENE_NODE_LOD)
        AddAttribute("type", "LOD");
    else
        AddAttribute("type", "NODE");
    FCDParameterAnimatableFloat& visibility = m_node->GetVisibility();
    // A visible node without animation gets no entry: a plain 1.0 is left out, a plain 0.2 is
    // written as "0", and an animated 1.0 as "1", so that the animation has a value to refer to.
    if (visibility.IsAnimated() || visibility.Get() <= 0.5f)
        AddAnimatedTemporaryNode(GetDefaultTechnique(FASKitExtra::PROFILE), "visibility", visibility.Get() >= 0.5f ? "1" : "0",
                                 visibility);
}

void FASWSceneNode::WriteSharedChildren()
{
    for (size_t i = 0; i < m_node->GetChildrenCount(); ++i) {
        FCDSceneNode* child = m_node->GetChild(i);
        // A child that already has an instance in the node was written by the instance loop in
        // Write, and a second one would double it.
        if (child->GetParent() == m_node || IsInstancedBy(m_node, child))
            continue;
        // This instance exists for one iteration only and is never added to the node, so its
        // writer must be done with it when WriteChild returns.
        auto instance = std::make_unique<FCDEntityInstance>(child->GetDocument(), m_node, FCDEntity::SCENE_NODE);
        instance->SetEntity(child);
        WriteChild(std::make_unique<FASWEntityInstance>(GetExportDocument(), instance.get()));
    }
}

void FASWSceneNode::WriteLODInfo()
{
    const auto* lod = static_cast<const FCDSceneNodeLOD*>(m_node);
    OpenElement("extra");
    AddAttribute("type", "lod_info");
    OpenTechnique(FASKitExtra::PROFILE);
    OpenElement("min_lod_pixels", FUStringConversion::ToString(lod->GetMinPixels()));
    OpenElement("max_lod_pixels", FUStringConversion::ToString(lod->GetMaxPixels()));
    OpenElement("lod_bounding_box", lod->GetBoundingBox());
    CloseElement();
    CloseElement();
}

// Gives each kept transform the number of plain transforms ahead of it as its insert index. For
// translation, quaternion, rotation, aim the quaternion at 1 gets 1 - 0 = 1, and the aim at 3 gets
// 3 - 1 = 2.
void FASWSceneNode::WriteKeptTransforms(const std::vector<FCDTransform*>& kept)
{
    OpenElement("extra");
    AddAttribute("type", "transforms");
    OpenTechnique(FASKitExtra::PROFILE);
    size_t written = 0;
    for (size_t i = 0; i < m_node->GetTransformCount(); ++i) {
        FCDTransform* transform = m_node->GetTransform(i);
        if (!IsKeptInExtra(transform))
            continue;
        // The reader adds the ones written before this one to the index.
        WriteChild(std::make_unique<FASWTransform>(GetExportDocument(), transform, int(i - written)));
        ++written;
    }
    CloseElement();
    CloseElement();
}

void FASWSceneNode::WriteKeptInstances()
{
    OpenElement("extra");
    AddAttribute("type", "instances");
    OpenTechnique(FASKitExtra::PROFILE);
    for (size_t i = 0; i < m_node->GetInstanceCount(); ++i) {
        FCDEntityInstance* instance = m_node->GetInstance(i);
        // Emitters are tested first because they have a writer of their own; what remains for the
        // general one is the force fields.
        if (instance->GetEntityType() == FCDEntity::EMITTER)
            WriteChild(std::make_unique<FASWEmitterInstance>(GetExportDocument(), static_cast<FCDEmitterInstance*>(instance)));
        else if (IsKeptInExtra(instance))
            WriteChild(std::make_unique<FASWEntityInstance>(GetExportDocument(), instance));
    }
    CloseElement();
    CloseElement();
}

void FASWSceneNode::AddDocumentValues()
{
    FCDocument* document = GetExportDocument().GetDocument();
    FASExportDocument& exportDocument = GetExportDocument();
    if (document->GetLayerCount() > 0) {
        FCDETechnique* technique = GetDefaultTechnique("MAYA");
        for (size_t i = 0; i < document->GetLayerCount(); ++i) {
            const FCDLayer* layer = document->GetLayer(i);
            FCDENode* node = technique->AddChildNode("layer");
            if (!layer->name.empty())
                node->AddAttribute("name", layer->name);
            node->SetContent(NameText(layer->objects));
            // Each node is registered as it is added, so that it does not stay in the document
            // after the save.
            exportDocument.AddTemporaryNode(node);
        }
    }
    // One known time is enough to write both, so with only a start time set, end_time still goes
    // out with what GetEndTime returns.
    if (document->HasStartTime() || document->HasEndTime()) {
        FCDETechnique* technique = GetDefaultTechnique(FASKitExtra::PROFILE);
        exportDocument.AddTemporaryNode(
            technique->AddParameter("start_time", FUStringConversion::ToString(document->GetStartTime())));
        exportDocument.AddTemporaryNode(
            technique->AddParameter("end_time", FUStringConversion::ToString(document->GetEndTime())));
    }
}

// Leads to the technique in the node's own extra. WriteLODInfo and the two kept writers do not use
// it: they write separate extra elements straight to the output.
FCDETechnique* FASWSceneNode::GetDefaultTechnique(const char* profile)
{
    return m_node->GetExtra()->GetDefaultType()->AddTechnique(profile);
}
