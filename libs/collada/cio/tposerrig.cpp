#include "tposerrig.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <locale>
#include <sstream>

#include "cioextratext.h"
#include "fcdenode.h"
#include "tnodeparts.h"
#include "tposerjoint.h"

namespace {

const char* const kRotationOrderNames[] = {"XYZ", "XZY", "YXZ", "YZX", "ZXY", "ZYX"};

void rigSetThree(float* values, float x, float y, float z)
{
    values[0] = x;
    values[1] = y;
    values[2] = z;
}

bool rigGetThree(const float* values, float* x, float* y, float* z)
{
    *x = values[0];
    *y = values[1];
    *z = values[2];
    return true;
}

void rigWriteThree(FCDENode* rig, const char* name, const float* values)
{
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << values[0] << ' ' << values[1] << ' ' << values[2];
    FCDENode* element = rig->AddChildNode(name);
    element->AddAttribute("sid", name);
    element->SetContent(stream.str());
}

// Up to three values in order; the first unreadable one ends the reading.
void rigReadThree(const FCDENode* rig, const char* name, float* values)
{
    const FCDENode* element = rig->FindChildNode(name);
    if (!element)
        return;
    std::istringstream stream(element->GetContent());
    stream.imbue(std::locale::classic());
    float value = 0.0f;
    for (int i = 0; i < 3 && stream >> value; ++i)
        values[i] = value;
}

// A shape index is an insertion index: what is no count of shapes reads as 0.
int rigShapeIndex(const std::string& text)
{
    const double value = CioExtraText::ToDouble(text);
    if (std::isnan(value) || value < 0.0 || value >= double(INT_MAX) + 1.0)
        return 0;
    return int(value);
}

unsigned long rigMark(bool& mark, bool conflict)
{
    if (conflict)
        return CIO_E_WRONG_STATE;
    mark = true;
    return CIO_OK;
}

std::string rigNodeReference(ICioNode* node)
{
    return std::string("#") + node->GetId();
}

ICioNode* rigFindNode(ICioDocument* document, std::string& reference, ICioNode* current)
{
    if (reference.empty())
        return current;
    ICioNode* found = document->FindNode(CioExtraText::WithoutHash(reference).c_str());
    reference.clear();
    return found;
}

} // namespace

TPoserRig::TPoserRig(ICioNode* owner) : m_owner(owner) {}

TPoserRig::~TPoserRig() = default;

bool TPoserRig::IsEqual(ICioDom* other)
{
    void* part = nullptr;
    auto* rig = other ? static_cast<ICioPoserRig*>(other->QueryInterface("ICioPoserRig", &part)) : nullptr;
    if (!rig)
        return false;
    float center[3], endPoint[3], orientation[3];
    rig->GetOrigin(&center[0], &center[1], &center[2]);
    rig->GetEndPoint(&endPoint[0], &endPoint[1], &endPoint[2]);
    rig->GetOrientation(&orientation[0], &orientation[1], &orientation[2]);
    for (int i = 0; i < 3; ++i) {
        if (!CioNearlyEqual(m_center[i], center[i]) || !CioNearlyEqual(m_endPoint[i], endPoint[i]) ||
            !CioNearlyEqual(m_orientation[i], orientation[i]))
            return false;
    }
    if (GetJointCount() != rig->GetJointCount())
        return false;
    for (const auto& joint : m_joints) {
        if (!joint->IsEqual(rig->GetJoint(rig->FindJoint(joint->GetName()))))
            return false;
    }
    return m_applyBend == rig->GetApplyBend();
}

unsigned long TPoserRig::Resolve()
{
    for (const auto& joint : m_joints)
        joint->Resolve();
    for (const auto& alternate : m_alternates)
        alternate->Resolve();
    ICioDocument* document = GetDocument();
    if (!document)
        return CIO_OK;
    m_baseNode = rigFindNode(document, m_baseReference, m_baseNode);
    m_zoneNode = rigFindNode(document, m_zoneReference, m_zoneNode);
    return CIO_OK;
}

ICioDocument* TPoserRig::GetDocument()
{
    return m_owner ? m_owner->GetDocument() : nullptr;
}

unsigned long TPoserRig::WriteExtra(FCDENode* parent)
{
    if (!parent)
        return CIO_E_NULL_POINTER;
    if (m_label.empty() && m_owner)
        m_label = m_owner->GetId();
    FCDENode* rig = parent->AddChildNode("poser_rig");
    rig->AddAttribute("sid", "poser_rig");
    rigWriteThree(rig, "center_point", m_center);
    rigWriteThree(rig, "end_point", m_endPoint);
    rigWriteThree(rig, "orientation", m_orientation);
    FCDENode* joints = rig->AddChildNode("poser_joints");
    joints->AddAttribute("sid", "poser_joints");
    joints->AddAttribute("apply_bend", CioExtraText::FromBool(m_applyBend));
    for (const auto& joint : m_joints)
        joint->WriteExtra(joints);
    if (!m_alternates.empty()) {
        FCDENode* alternates = rig->AddChildNode("alt_geoms");
        alternates->AddAttribute("sid", "alt_geoms");
        for (const auto& alternate : m_alternates)
            alternate->WriteExtra(alternates);
    }
    writeDeformer(rig);
    writeAttributes(rig);
    return CIO_OK;
}

void TPoserRig::writeDeformer(FCDENode* rig)
{
    if (m_deformerBase) {
        rig->AddChildNode("warpen_base");
    } else if (m_deformerZone) {
        std::ostringstream stream;
        stream.imbue(std::locale::classic());
        for (const auto& key : m_zoneKeys)
            stream << ' ' << key.first << ' ' << key.second;
        FCDENode* zone = rig->AddChildNode("warpen_zone");
        zone->AddAttribute("sid", "warpen_zone");
        zone->SetContent(stream.str());
    } else if (m_deformer && m_baseNode && m_zoneNode) {
        FCDENode* deformer = rig->AddChildNode("warpen");
        deformer->AddAttribute("base", rigNodeReference(m_baseNode));
        deformer->AddAttribute("zone", rigNodeReference(m_zoneNode));
    }
}

void TPoserRig::writeAttributes(FCDENode* rig)
{
    FCDENode* attributes = rig->AddChildNode("node_attributes");
    attributes->AddAttribute("sid", "attributes");
    attributes->AddAttribute("apply_rig", CioExtraText::FromBool(m_applyRig));
    attributes->AddAttribute("hidden", CioExtraText::FromBool(m_hidden));
    attributes->AddAttribute("subd", CioExtraText::FromBool(m_subdivided));
    attributes->AddAttribute("active_shape_index", CioExtraText::FromInt(m_activeShapeIndex));
    attributes->AddAttribute("label", m_label);
    attributes->AddAttribute("ik_target", CioExtraText::FromBool(m_ikTarget));
    const bool known = m_rotationOrder >= 0 && m_rotationOrder < 6;
    attributes->AddAttribute("rot_order", kRotationOrderNames[known ? m_rotationOrder : 0]);
}

unsigned long TPoserRig::ReadExtra(FCDENode* node)
{
    if (!node)
        return CIO_E_NULL_POINTER;
    if (!CioExtraText::SameIgnoringCase(node->GetName(), "poser_rig"))
        return CIO_E_FAILED;
    rigReadThree(node, "center_point", m_center);
    rigReadThree(node, "end_point", m_endPoint);
    rigReadThree(node, "orientation", m_orientation);
    if (FCDENode* joints = node->FindChildNode("poser_joints"))
        readJoints(joints);
    if (const FCDENode* attributes = node->FindChildNode("node_attributes"))
        readAttributes(attributes);
    if (FCDENode* alternates = node->FindChildNode("alt_geoms"))
        readAlternates(alternates);
    if (const FCDENode* deformer = node->FindChildNode("warpen")) {
        m_deformer = true;
        m_baseReference = CioExtraText::Attribute(deformer, "base");
        m_zoneReference = CioExtraText::Attribute(deformer, "zone");
    }
    if (const FCDENode* zone = node->FindChildNode("warpen_zone")) {
        m_deformerZone = true;
        readZoneKeys(zone->GetContent());
    }
    if (node->FindChildNode("warpen_base"))
        m_deformerBase = true;
    return CIO_OK;
}

void TPoserRig::readJoints(FCDENode* joints)
{
    m_applyBend = CioExtraText::BoolAttribute(joints, "apply_bend");
    for (size_t i = 0; i < joints->GetChildNodeCount(); ++i) {
        FCDENode* child = joints->GetChildNode(i);
        const std::string name = CioExtraText::Attribute(child, "sid");
        if (name.empty())
            continue;
        CioSmartPtr<ICioPoserJoint> joint = new TPoserJoint(name.c_str(), this);
        if (joint->ReadExtra(child) == CIO_OK)
            m_joints.push_back(joint);
    }
}

void TPoserRig::readAttributes(const FCDENode* attributes)
{
    m_hidden = CioExtraText::BoolAttribute(attributes, "hidden");
    m_subdivided = CioExtraText::BoolAttribute(attributes, "subd");
    m_label = CioExtraText::Attribute(attributes, "label");
    m_applyRig = CioExtraText::BoolAttribute(attributes, "apply_rig");
    const std::string order = CioExtraText::Attribute(attributes, "rot_order");
    m_rotationOrder = 0;
    for (int i = 0; i < 6; ++i) {
        if (CioExtraText::SameIgnoringCase(order, kRotationOrderNames[i]))
            m_rotationOrder = i;
    }
    m_activeShapeIndex = rigShapeIndex(CioExtraText::Attribute(attributes, "active_shape_index"));
    m_ikTarget = CioExtraText::BoolAttribute(attributes, "ik_target");
}

void TPoserRig::readAlternates(FCDENode* alternates)
{
    TNodeParts* parts = TNodeParts::Installed();
    if (!parts)
        return;
    for (size_t i = 0; i < alternates->GetChildNodeCount(); ++i) {
        FCDENode* child = alternates->GetChildNode(i);
        CioSmartPtr<ICioExtra> instance;
        if (CioExtraText::SameIgnoringCase(child->GetName(), "instance_geometry"))
            instance = parts->MakeGeometryInstance(this);
        else if (CioExtraText::SameIgnoringCase(child->GetName(), "instance_controller"))
            instance = parts->MakeMorphInstance(this);
        if (instance && instance->ReadExtra(child) == CIO_OK)
            m_alternates.push_back(instance);
    }
}

void TPoserRig::readZoneKeys(const std::string& text)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    float x = 0.0f;
    while (stream >> x) {
        float y = 0.0f;
        if (!(stream >> y))
            y = 0.0f;
        m_zoneKeys.emplace_back(x, y);
    }
}

unsigned long TPoserRig::SetOrigin(float x, float y, float z)
{
    rigSetThree(m_center, x, y, z);
    return CIO_OK;
}

unsigned long TPoserRig::SetCurrentOrigin(float x, float y, float z)
{
    rigSetThree(m_altCenter, x, y, z);
    m_hasAltCenter = true;
    return CIO_OK;
}

unsigned long TPoserRig::SetEndPoint(float x, float y, float z)
{
    rigSetThree(m_endPoint, x, y, z);
    return CIO_OK;
}

unsigned long TPoserRig::SetOrientation(float x, float y, float z)
{
    rigSetThree(m_orientation, x, y, z);
    return CIO_OK;
}

unsigned long TPoserRig::CreateJoint(const char* name, ICioPoserJoint** joint)
{
    if (!name || !joint || FindJoint(name) >= 0)
        return CIO_E_NULL_POINTER;
    CioSmartPtr<ICioPoserJoint> made = new TPoserJoint(name, this);
    CioHandOut(joint, made.Get());
    m_joints.push_back(made);
    return CIO_OK;
}

unsigned long TPoserRig::SetApplyBend(bool apply)
{
    m_applyBend = apply;
    return CIO_OK;
}

unsigned long TPoserRig::SetHidden(bool hidden)
{
    m_hidden = hidden;
    return CIO_OK;
}

unsigned long TPoserRig::SetSubdivided(bool subdivided)
{
    m_subdivided = subdivided;
    return CIO_OK;
}

unsigned long TPoserRig::SetLabel(const char* label)
{
    if (!label)
        return CIO_E_NULL_POINTER;
    m_label = label;
    return CIO_OK;
}

ICioNode* TPoserRig::GetNode()
{
    return m_owner;
}

bool TPoserRig::GetOrigin(float* x, float* y, float* z)
{
    return rigGetThree(m_center, x, y, z);
}

bool TPoserRig::GetCurrentOrigin(float* x, float* y, float* z)
{
    return rigGetThree(m_hasAltCenter ? m_altCenter : m_center, x, y, z);
}

bool TPoserRig::GetEndPoint(float* x, float* y, float* z)
{
    return rigGetThree(m_endPoint, x, y, z);
}

bool TPoserRig::GetOrientation(float* x, float* y, float* z)
{
    return rigGetThree(m_orientation, x, y, z);
}

bool TPoserRig::IsHidden()
{
    return m_hidden;
}

unsigned long TPoserRig::SetApplyRig(bool apply)
{
    m_applyRig = apply;
    return CIO_OK;
}

bool TPoserRig::IsSubdivided()
{
    return m_subdivided;
}

ICioPoserJoint* TPoserRig::GetJoint(int index)
{
    return index >= 0 && index < GetJointCount() ? m_joints[size_t(index)].Get() : nullptr;
}

int TPoserRig::GetJointCount()
{
    return int(m_joints.size());
}

int TPoserRig::FindJoint(const char* name)
{
    for (size_t i = 0; name && i < m_joints.size(); ++i) {
        if (std::strcmp(m_joints[i]->GetName(), name) == 0)
            return int(i);
    }
    return -1;
}

bool TPoserRig::GetApplyBend()
{
    return m_applyBend;
}

bool TPoserRig::GetApplyRig()
{
    return m_applyRig;
}

const char* TPoserRig::GetLabel()
{
    return m_label.c_str();
}

unsigned long TPoserRig::SetActiveShapeIndex(int index)
{
    if (index < 0)
        return CIO_E_NULL_POINTER;
    m_activeShapeIndex = index;
    return CIO_OK;
}

int TPoserRig::GetActiveShapeIndex()
{
    return m_activeShapeIndex;
}

int TPoserRig::GetAltGeometryCount()
{
    return int(m_alternates.size());
}

ICioUnknown* TPoserRig::GetAltGeometry(int index)
{
    if (index < 0 || index >= GetAltGeometryCount())
        return nullptr;
    return static_cast<ICioDom*>(m_alternates[size_t(index)].Get());
}

template <class Instance, class Target>
unsigned long TPoserRig::addAlternate(Instance* made, Target* target, unsigned long (Instance::*bind)(Target*), Instance** out)
{
    CioSmartPtr<Instance> instance = made;
    if (!instance || !out)
        return CIO_E_FAILED;
    const unsigned long created = instance->Create();
    if (created != CIO_OK)
        return created;
    CioHandOut(out, instance.Get());
    (instance.Get()->*bind)(target);
    m_alternates.push_back(static_cast<ICioExtra*>(instance.Get()));
    return CIO_OK;
}

unsigned long TPoserRig::AddAltMorph(ICioMorph* morph, ICioMorphInstance** instance)
{
    TNodeParts* parts = TNodeParts::Installed();
    return addAlternate(parts ? parts->MakeMorphInstance(this) : nullptr, morph, &ICioMorphInstance::SetMorph, instance);
}

unsigned long TPoserRig::AddAltGeometry(ICioGeometry* geometry, ICioGeometryInstance** instance)
{
    TNodeParts* parts = TNodeParts::Installed();
    return addAlternate(parts ? parts->MakeGeometryInstance(this) : nullptr, geometry, &ICioGeometryInstance::SetGeometry,
                        instance);
}

void TPoserRig::SetNode(ICioNode* node)
{
    m_owner = node;
}

int TPoserRig::GetRotationOrder()
{
    return m_rotationOrder;
}

unsigned long TPoserRig::SetRotationOrder(int order)
{
    m_rotationOrder = order;
    return CIO_OK;
}

unsigned long TPoserRig::SetDeformerZone()
{
    return rigMark(m_deformerZone, m_deformer || m_deformerBase);
}

unsigned long TPoserRig::SetDeformerBase()
{
    return rigMark(m_deformerBase, m_deformer || m_deformerZone);
}

unsigned long TPoserRig::SetDeformer(ICioNode* base, ICioNode* zone)
{
    const unsigned long result = rigMark(m_deformer, m_deformerBase || m_deformerZone);
    if (result == CIO_OK) {
        m_baseNode = base;
        m_zoneNode = zone;
    }
    return result;
}

bool TPoserRig::IsDeformerZone()
{
    return m_deformerZone;
}

bool TPoserRig::IsDeformerBase()
{
    return m_deformerBase;
}

bool TPoserRig::IsDeformer()
{
    return m_deformer;
}

ICioNode* TPoserRig::GetDeformerZoneNode()
{
    return m_zoneNode;
}

ICioNode* TPoserRig::GetDeformerBaseNode()
{
    return m_baseNode;
}

int TPoserRig::GetDeformerZonePairCount()
{
    return int(m_zoneKeys.size());
}

unsigned long TPoserRig::GetDeformerZonePair(int index, float* a, float* b)
{
    if (index < 0 || index >= GetDeformerZonePairCount())
        return CIO_E_OUT_OF_RANGE;
    *a = m_zoneKeys[size_t(index)].first;
    *b = m_zoneKeys[size_t(index)].second;
    return CIO_OK;
}

unsigned long TPoserRig::AddDeformerZonePair(float a, float b)
{
    m_zoneKeys.emplace_back(a, b);
    return CIO_OK;
}

bool TPoserRig::GetIkTarget()
{
    return m_ikTarget;
}

unsigned long TPoserRig::SetIkTarget(bool target)
{
    m_ikTarget = target;
    return CIO_OK;
}
