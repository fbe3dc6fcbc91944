/*
 * Keeps one link from a property to the controller that drives it, with its type, flags and two
 * numbers. ReadExtra stores the controller only as a path; Resolve later looks it up in the
 * document reached through the owner. Until then GetController does not reflect what was read, so
 * Resolve has to follow reading.
 */
#include "tpropertylink.h"

#include "cioextratext.h"
#include "ciopropertypath.h"
#include "fcdenode.h"

namespace {

// The position is the type number, used in both directions: "multiply" reads as 3, and 3 is
// written as "Multiply".
const char* const kLinkTypeTexts[] = {"DeltaAdd", "DivideInto", "DivideBy", "Multiply", "Subtract", "Add"};
const int kLinkTypeCount = 6;

// The link type of a text in any case; DeltaAdd for any other text.
int linkTypeOfText(const std::string& text)
{
    for (int type = 0; type < kLinkTypeCount; ++type) {
        if (CioExtraText::SameIgnoringCase(text, kLinkTypeTexts[type]))
            return type;
    }
    // This also catches the "Unknown" that TypeText gives for numbers out of range, so a type 6
    // comes back as 0.
    return 0;
}

// A float child's number into *value; a missing child or text without a number leaves it.
void readLinkFloat(const FCDENode* link, const char* name, float* value)
{
    const FCDENode* child = link->FindChildNode(name);
    double read = 0.0;
    if (child && CioExtraText::TryDouble(child->GetContent(), &read))
        *value = float(read);
}

// A flag attribute's value into *flag; a missing or empty attribute leaves it.
void readLinkFlag(const FCDENode* link, const char* name, bool* flag)
{
    const std::string text = link->ReadAttribute(name);
    if (!text.empty())
        *flag = CioExtraText::ToBool(text);
}

} // namespace

TPropertyLink::TPropertyLink(ICioProperty* owner) : m_owner(owner) {}

TPropertyLink::~TPropertyLink() = default;

// Compares the controller and the settings, with the floats compared exactly. The owner and a path
// not yet resolved play no part.
bool TPropertyLink::IsEqual(ICioDom* other)
{
    void* part = nullptr;
    auto* link = other ? static_cast<ICioPropertyLink*>(other->QueryInterface("ICioPropertyLink", &part)) : nullptr;
    return link && CioObjectsEqual<ICioProperty>(m_controller, link->GetController()) && m_type == link->GetType() &&
           m_active == link->IsActive() && m_autoOverride == link->GetAutoOverride() && m_scalar == link->GetScalar() &&
           m_addend == link->GetAddend();
}

unsigned long TPropertyLink::Resolve()
{
    // An empty path means nothing is waiting, so a controller set through SetController is kept.
    if (m_controllerPath.empty())
        return CIO_OK;
    m_controller = CioPropertyPath::Find(GetDocument(), CioExtraText::WithoutHash(m_controllerPath));
    // Cleared whether or not a property was found, so a second Resolve does not search again or
    // change the controller.
    m_controllerPath.clear();
    return CIO_OK;
}

ICioDocument* TPropertyLink::GetDocument()
{
    return m_owner ? m_owner->GetDocument() : nullptr;
}

unsigned long TPropertyLink::WriteExtra(FCDENode* parent)
{
    if (!parent)
        return CIO_E_NULL_POINTER;
    FCDENode* link = parent->AddChildNode("link");
    // Without a controller the attribute is left out, and reading then gives an empty path with
    // nothing to resolve.
    if (m_controller) {
        const char* path = m_controller->GetPath();
        link->AddAttribute("controller", path ? path : "");
    }
    link->AddAttribute("active", CioExtraText::FromBool(m_active));
    link->AddAttribute("auto_override", CioExtraText::FromBool(m_autoOverride));
    link->AddParameter("type", TypeText(m_type));
    CioExtraText::AddValueChild(link, "scalar", m_scalar);
    CioExtraText::AddValueChild(link, "addend", m_addend);
    return CIO_OK;
}

unsigned long TPropertyLink::ReadExtra(FCDENode* node)
{
    if (!node)
        return CIO_E_FAILED;
    // Missing children and attributes leave the link's present values, so a sparse element is
    // still read with CIO_OK.
    if (const FCDENode* type = node->FindChildNode("type"))
        m_type = linkTypeOfText(type->GetContent());
    readLinkFloat(node, "scalar", &m_scalar);
    readLinkFloat(node, "addend", &m_addend);
    readLinkFlag(node, "active", &m_active);
    readLinkFlag(node, "auto_override", &m_autoOverride);
    // Assigned without a test, so a link without the attribute drops any path still waiting.
    m_controllerPath = node->ReadAttribute("controller");
    return CIO_OK;
}

unsigned long TPropertyLink::SetController(ICioProperty* controller)
{
    m_controller = controller;
    return CIO_OK;
}

unsigned long TPropertyLink::SetType(int type)
{
    m_type = type;
    return CIO_OK;
}

unsigned long TPropertyLink::SetActive(bool active)
{
    m_active = active;
    return CIO_OK;
}

unsigned long TPropertyLink::SetAutoOverride(bool autoOverride)
{
    m_autoOverride = autoOverride;
    return CIO_OK;
}

unsigned long TPropertyLink::SetScalar(float scalar)
{
    m_scalar = scalar;
    return CIO_OK;
}

unsigned long TPropertyLink::SetAddend(float addend)
{
    m_addend = addend;
    return CIO_OK;
}

ICioProperty* TPropertyLink::GetController()
{
    return m_controller;
}

int TPropertyLink::GetType()
{
    return m_type;
}

bool TPropertyLink::IsActive()
{
    return m_active;
}

bool TPropertyLink::GetAutoOverride()
{
    return m_autoOverride;
}

float TPropertyLink::GetScalar()
{
    return m_scalar;
}

float TPropertyLink::GetAddend()
{
    return m_addend;
}

const char* TPropertyLink::TypeText(int type)
{
    return type >= 0 && type < kLinkTypeCount ? kLinkTypeTexts[type] : "Unknown";
}
