#include "tposerjoint.h"

#include <algorithm>
#include <cstring>
#include <locale>
#include <sstream>

#include "cioextratext.h"
#include "fcdenode.h"

namespace {

const char* const kJointKindNames[] = {"Twist", "Bend", "Scale", "Curve"};
const char* const kJointAxisNames[] = {"X", "Y", "Z", "XY", "XZ", "YZ"};

template <size_t Count> const char* jointName(const char* const (&names)[Count], int value)
{
    return value >= 0 && value < int(Count) ? names[value] : "Unknown";
}

// The index of the text among the names in any case, or the fallback.
template <size_t Count> int jointIndexOf(const char* const (&names)[Count], const std::string& text, int fallback)
{
    for (size_t i = 0; i < Count; ++i) {
        if (CioExtraText::SameIgnoringCase(text, names[i]))
            return int(i);
    }
    return fallback;
}

// Sixteen values at the stream's default precision, each followed by a space.
std::string jointMatrixText(const float* matrix)
{
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    for (int i = 0; i < 16; ++i)
        stream << matrix[i] << ' ';
    return stream.str();
}

// Up to sixteen values in order; the first unreadable one ends the reading.
void jointReadMatrix(const FCDENode* element, float* matrix)
{
    if (!element || element->GetContent().empty())
        return;
    std::istringstream stream(element->GetContent());
    stream.imbue(std::locale::classic());
    float value = 0.0f;
    for (int i = 0; i < 16 && stream >> value; ++i)
        matrix[i] = value;
}

// A group element with its "apply" flag and one child per value.
void jointWriteGroup(FCDENode* joint, const char* name, bool apply, const char* const (&children)[4], const float* values)
{
    FCDENode* group = joint->AddChildNode(name);
    group->AddAttribute("apply", CioExtraText::FromBool(apply));
    for (int i = 0; i < 4; ++i)
        CioExtraText::AddValueChild(group, children[i], values[i]);
}

// Reads a group written by jointWriteGroup; what is missing stays as it was.
void jointReadGroup(const FCDENode* joint, const char* name, bool* apply, const char* const (&children)[4], float* values)
{
    const FCDENode* group = joint->FindChildNode(name);
    if (!group)
        return;
    *apply = CioExtraText::BoolAttribute(group, "apply");
    for (int i = 0; i < 4; ++i) {
        if (const FCDENode* child = group->FindChildNode(children[i]))
            values[i] = float(CioExtraText::ToDouble(child->GetContent()));
    }
}

const char* const kAngleChildren[] = {"angle_a", "angle_b", "angle_c", "angle_d"};
const char* const kBulgeChildren[] = {"pos_left", "pos_right", "neg_left", "neg_right"};
const char* const kScaleZoneChildren[] = {"low_end", "low_start", "hi_start", "hi_end"};

void jointSetFour(float* values, float a, float b, float c, float d)
{
    values[0] = a;
    values[1] = b;
    values[2] = c;
    values[3] = d;
}

bool jointGetFour(const float* values, float* a, float* b, float* c, float* d)
{
    *a = values[0];
    *b = values[1];
    *c = values[2];
    *d = values[3];
    return true;
}

bool jointFourNearlyEqual(const float* a, const float* b)
{
    return std::equal(a, a + 4, b, CioNearlyEqual);
}

bool jointDriversEqual(ICioNode* a, ICioNode* b)
{
    if (!a || !b)
        return a == b;
    return std::strcmp(a->GetId(), b->GetId()) == 0;
}

} // namespace

TPoserJoint::TPoserJoint(const char* name, ICioPoserRig* rig) : m_name(name ? name : ""), m_rig(rig) {}

TPoserJoint::~TPoserJoint() = default;

bool TPoserJoint::IsEqual(ICioDom* other)
{
    void* part = nullptr;
    auto* joint = other ? static_cast<ICioPoserJoint*>(other->QueryInterface("ICioPoserJoint", &part)) : nullptr;
    if (!joint)
        return false;
    float staticMatrix[16], dynamicMatrix[16], angles[4], bulges[4], zone[4];
    joint->GetStaticMatrix(staticMatrix);
    joint->GetDynamicMatrix(dynamicMatrix);
    joint->GetAngles(&angles[0], &angles[1], &angles[2], &angles[3]);
    joint->GetBulges(&bulges[0], &bulges[1], &bulges[2], &bulges[3]);
    joint->GetScaleZone(&zone[0], &zone[1], &zone[2], &zone[3]);
    return m_name == joint->GetName() && CioMatricesNearlyEqual(m_staticMatrix, staticMatrix) &&
           CioMatricesNearlyEqual(m_dynamicMatrix, dynamicMatrix) && m_applyMatrix == joint->GetApplyMatrix() &&
           m_kind == joint->GetType() && m_axis == joint->GetAxis() && jointDriversEqual(m_driver, joint->GetDriver()) &&
           m_flipped == joint->IsFlipped() && m_applyAngles == joint->GetApplyAngles() &&
           m_applyBulges == joint->GetApplyBulges() && m_applyScaleZone == joint->GetApplyScaleZone() &&
           m_applyTwist == joint->GetApplyTwist() && jointFourNearlyEqual(m_angles, angles) &&
           jointFourNearlyEqual(m_bulges, bulges) && jointFourNearlyEqual(m_scaleZone, zone) &&
           CioNearlyEqual(m_twistEnd, joint->GetTwistEnd()) && CioNearlyEqual(m_twistStart, joint->GetTwistStart());
}

unsigned long TPoserJoint::Resolve()
{
    ICioDocument* document = GetDocument();
    if (!document || m_driverReference.empty())
        return CIO_OK;
    m_driver = document->FindNode(CioExtraText::WithoutHash(m_driverReference).c_str());
    m_driverReference.clear();
    return CIO_OK;
}

ICioDocument* TPoserJoint::GetDocument()
{
    return m_rig ? m_rig->GetDocument() : nullptr;
}

unsigned long TPoserJoint::WriteExtra(FCDENode* parent)
{
    if (!parent)
        return CIO_E_NULL_POINTER;
    FCDENode* joint = parent->AddChildNode("joint");
    joint->AddAttribute("sid", m_name);
    joint->AddAttribute("type", jointName(kJointKindNames, m_kind));
    joint->AddAttribute("axis", jointName(kJointAxisNames, m_axis));
    joint->AddAttribute("apply_matrix", CioExtraText::FromBool(m_applyMatrix));
    joint->AddAttribute("flipped", CioExtraText::FromBool(m_flipped));
    switch (m_kind) {
    case Twist: {
        FCDENode* twist = joint->AddChildNode("twist");
        twist->AddAttribute("apply", CioExtraText::FromBool(m_applyTwist));
        CioExtraText::AddValueChild(twist, "start", m_twistStart);
        CioExtraText::AddValueChild(twist, "end", m_twistEnd);
        break;
    }
    case Bend:
        jointWriteGroup(joint, "angle", m_applyAngles, kAngleChildren, m_angles);
        jointWriteGroup(joint, "bulges", m_applyBulges, kBulgeChildren, m_bulges);
        break;
    case Scale:
        jointWriteGroup(joint, "scale_zone", m_applyScaleZone, kScaleZoneChildren, m_scaleZone);
        break;
    default:
        break;
    }
    FCDENode* driver = joint->AddChildNode("driver");
    if (m_driver)
        driver->AddAttribute("target", std::string("#") + m_driver->GetId());
    joint->AddChildNode("dynamic_matrix")->SetContent(jointMatrixText(m_dynamicMatrix));
    joint->AddChildNode("static_matrix")->SetContent(jointMatrixText(m_staticMatrix));
    return CIO_OK;
}

unsigned long TPoserJoint::ReadExtra(FCDENode* node)
{
    if (!node)
        return CIO_E_NULL_POINTER;
    if (!CioExtraText::SameIgnoringCase(node->GetName(), "joint"))
        return CIO_E_FAILED;
    m_flipped = CioExtraText::BoolAttribute(node, "flipped");
    m_applyMatrix = CioExtraText::BoolAttribute(node, "apply_matrix");
    const std::string kind = CioExtraText::Attribute(node, "type");
    if (!kind.empty())
        m_kind = jointIndexOf(kJointKindNames, kind, Bend);
    const std::string axis = CioExtraText::Attribute(node, "axis");
    if (!axis.empty())
        m_axis = jointIndexOf(kJointAxisNames, axis, 0);
    m_name = CioExtraText::Attribute(node, "sid");
    switch (m_kind) {
    case Twist:
        if (const FCDENode* twist = node->FindChildNode("twist")) {
            m_applyTwist = CioExtraText::BoolAttribute(twist, "apply");
            if (const FCDENode* start = twist->FindChildNode("start"))
                m_twistStart = float(CioExtraText::ToDouble(start->GetContent()));
            if (const FCDENode* end = twist->FindChildNode("end"))
                m_twistEnd = float(CioExtraText::ToDouble(end->GetContent()));
        }
        break;
    case Bend:
        jointReadGroup(node, "angle", &m_applyAngles, kAngleChildren, m_angles);
        jointReadGroup(node, "bulges", &m_applyBulges, kBulgeChildren, m_bulges);
        break;
    case Scale:
        jointReadGroup(node, "scale_zone", &m_applyScaleZone, kScaleZoneChildren, m_scaleZone);
        break;
    default:
        break;
    }
    if (const FCDENode* driver = node->FindChildNode("driver"))
        m_driverReference = CioExtraText::Attribute(driver, "target");
    jointReadMatrix(node->FindChildNode("static_matrix"), m_staticMatrix);
    jointReadMatrix(node->FindChildNode("dynamic_matrix"), m_dynamicMatrix);
    return CIO_OK;
}

unsigned long TPoserJoint::SetType(int type)
{
    m_kind = type;
    return CIO_OK;
}

unsigned long TPoserJoint::SetAxis(int axis)
{
    m_axis = axis;
    return CIO_OK;
}

unsigned long TPoserJoint::SetStaticMatrix(const float* matrix)
{
    std::copy(matrix, matrix + 16, m_staticMatrix);
    return CIO_OK;
}

unsigned long TPoserJoint::SetDynamicMatrix(const float* matrix)
{
    std::copy(matrix, matrix + 16, m_dynamicMatrix);
    return CIO_OK;
}

unsigned long TPoserJoint::SetApplyMatrix(bool apply)
{
    m_applyMatrix = apply;
    return CIO_OK;
}

unsigned long TPoserJoint::SetDriver(ICioNode* node)
{
    m_driver = node;
    return CIO_OK;
}

unsigned long TPoserJoint::SetFlipped(bool flipped)
{
    m_flipped = flipped;
    return CIO_OK;
}

unsigned long TPoserJoint::SetApplyAngles(bool apply)
{
    m_applyAngles = apply;
    return CIO_OK;
}

unsigned long TPoserJoint::SetApplyBulges(bool apply)
{
    m_applyBulges = apply;
    return CIO_OK;
}

unsigned long TPoserJoint::SetApplyScaleZone(bool apply)
{
    m_applyScaleZone = apply;
    return CIO_OK;
}

unsigned long TPoserJoint::SetApplyTwist(bool apply)
{
    m_applyTwist = apply;
    return CIO_OK;
}

unsigned long TPoserJoint::SetAngles(float a, float b, float c, float d)
{
    jointSetFour(m_angles, a, b, c, d);
    return CIO_OK;
}

unsigned long TPoserJoint::SetBulges(float positiveLeft, float positiveRight, float negativeLeft, float negativeRight)
{
    jointSetFour(m_bulges, positiveLeft, positiveRight, negativeLeft, negativeRight);
    return CIO_OK;
}

unsigned long TPoserJoint::SetScaleZone(float lowEnd, float lowStart, float highStart, float highEnd)
{
    jointSetFour(m_scaleZone, lowEnd, lowStart, highStart, highEnd);
    return CIO_OK;
}

unsigned long TPoserJoint::SetTwistStart(float start)
{
    m_twistStart = start;
    return CIO_OK;
}

unsigned long TPoserJoint::SetTwistEnd(float end)
{
    m_twistEnd = end;
    return CIO_OK;
}

const char* TPoserJoint::GetName()
{
    return m_name.c_str();
}

ICioPoserRig* TPoserJoint::GetRig()
{
    return m_rig;
}

bool TPoserJoint::GetStaticMatrix(float* matrix)
{
    std::copy(m_staticMatrix, m_staticMatrix + 16, matrix);
    return true;
}

bool TPoserJoint::GetDynamicMatrix(float* matrix)
{
    std::copy(m_dynamicMatrix, m_dynamicMatrix + 16, matrix);
    return true;
}

bool TPoserJoint::GetApplyMatrix()
{
    return m_applyMatrix;
}

int TPoserJoint::GetType()
{
    return m_kind;
}

int TPoserJoint::GetAxis()
{
    return m_axis;
}

ICioNode* TPoserJoint::GetDriver()
{
    return m_driver;
}

bool TPoserJoint::IsFlipped()
{
    return m_flipped;
}

bool TPoserJoint::GetApplyAngles()
{
    return m_applyAngles;
}

bool TPoserJoint::GetApplyBulges()
{
    return m_applyBulges;
}

bool TPoserJoint::GetApplyScaleZone()
{
    return m_applyScaleZone;
}

bool TPoserJoint::GetApplyTwist()
{
    return m_applyTwist;
}

bool TPoserJoint::GetAngles(float* a, float* b, float* c, float* d)
{
    return jointGetFour(m_angles, a, b, c, d);
}

bool TPoserJoint::GetBulges(float* positiveLeft, float* positiveRight, float* negativeLeft, float* negativeRight)
{
    return jointGetFour(m_bulges, positiveLeft, positiveRight, negativeLeft, negativeRight);
}

bool TPoserJoint::GetScaleZone(float* lowEnd, float* lowStart, float* highStart, float* highEnd)
{
    return jointGetFour(m_scaleZone, lowEnd, lowStart, highStart, highEnd);
}

float TPoserJoint::GetTwistEnd()
{
    return m_twistEnd;
}

float TPoserJoint::GetTwistStart()
{
    return m_twistStart;
}
