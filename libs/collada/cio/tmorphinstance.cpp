#include "tmorphinstance.h"

#include "fcdcontroller.h"
#include "fcdenode.h"

namespace {

FCDController* morphInstanceController(ICioDom* object)
{
    return object ? FUDynamicCast<FCDController>(static_cast<FUObject*>(object->GetNativeObject())) : nullptr;
}

} // namespace

TMorphInstance::TMorphInstance(ICioDom* owner) : TCountedObject(owner, &ICioMorphInstance::GetMorph, "ICioMorphInstance") {}

TMorphInstance::~TMorphInstance() = default;

unsigned long TMorphInstance::Attach(void* native)
{
    return attachKit(native, &ICioDocument::FindMorph, true);
}

unsigned long TMorphInstance::Resolve()
{
    return resolveRead(m_url, &ICioDocument::FindMorph);
}

unsigned long TMorphInstance::WriteExtra(FCDENode* parent)
{
    if (!parent)
        return CIO_E_NULL_POINTER;
    FCDController* controller = morphInstanceController(m_entity);
    if (!controller || controller->GetDaeId().empty() || !controller->GetBaseTarget())
        return CIO_OK;
    FCDENode* element = parent->AddChildNode("instance_controller");
    // COLLADA names must not be empty: an unnamed instance writes none, which reads back as empty.
    if (!m_name.empty())
        element->AddAttribute("name", m_name);
    element->AddAttribute("url", "#" + controller->GetDaeId());
    m_bindings.Write(element, uvTarget());
    return CIO_OK;
}

unsigned long TMorphInstance::ReadExtra(FCDENode* node)
{
    return readElement(node, "instance_controller", m_name, m_url);
}

unsigned long TMorphInstance::SetMorph(ICioMorph* morph)
{
    return setEntity<FCDController>(morph);
}

std::string TMorphInstance::uvTarget()
{
    return TMaterialBindings::UvTargetOfController(GetDocument(), morphInstanceController(m_entity));
}

unsigned long TMorphInstance::BindMaterial(ICioMaterial* material, const char* symbol)
{
    return m_bindings.Add(m_instance.get(), material, symbol, uvTarget());
}

ICioMorph* TMorphInstance::GetMorph()
{
    return m_entity;
}

ICioUnknown* TMorphInstance::GetOwner()
{
    return m_owner;
}

unsigned long TMorphInstance::SetName(const char* name)
{
    if (name)
        m_name = name;
    return CIO_OK;
}

const char* TMorphInstance::GetName()
{
    return m_name.c_str();
}
