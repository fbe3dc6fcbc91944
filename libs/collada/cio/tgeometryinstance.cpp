#include "tgeometryinstance.h"

#include "fcdenode.h"
#include "fcdgeometry.h"

TGeometryInstance::TGeometryInstance(ICioDom* owner)
    : TCountedObject(owner, &ICioGeometryInstance::GetGeometry, "ICioGeometryInstance")
{
}

TGeometryInstance::~TGeometryInstance() = default;

unsigned long TGeometryInstance::Attach(void* native)
{
    return attachKit(native, &ICioDocument::FindGeometry, false);
}

unsigned long TGeometryInstance::Resolve()
{
    return resolveRead(m_url, &ICioDocument::FindGeometry);
}

unsigned long TGeometryInstance::WriteExtra(FCDENode* parent)
{
    if (!parent)
        return CIO_E_NULL_POINTER;
    FCDENode* element = parent->AddChildNode("instance_geometry");
    // COLLADA names must not be empty: an unnamed instance writes none, which reads back as empty.
    if (!m_name.empty())
        element->AddAttribute("name", m_name);
    const char* id = m_entity ? m_entity->GetId() : nullptr;
    element->AddAttribute("url", id && *id ? std::string("#") + id : std::string());
    m_bindings.Write(element, TMaterialBindings::UvTarget(m_entity));
    return CIO_OK;
}

unsigned long TGeometryInstance::ReadExtra(FCDENode* node)
{
    return readElement(node, "instance_geometry", m_name, m_url);
}

unsigned long TGeometryInstance::SetGeometry(ICioGeometry* geometry)
{
    return setEntity<FCDGeometry>(geometry);
}

unsigned long TGeometryInstance::AddMaterialBinding(ICioMaterial* material, const char* symbol)
{
    return m_bindings.Add(m_instance.get(), material, symbol, TMaterialBindings::UvTarget(m_entity));
}

unsigned long TGeometryInstance::SetName(const char* name)
{
    if (!name)
        return CIO_OK;
    m_name = name;
    if (m_instance)
        m_instance->SetName(m_name);
    return CIO_OK;
}

ICioGeometry* TGeometryInstance::GetGeometry()
{
    return m_entity;
}

ICioDom* TGeometryInstance::GetParent()
{
    return m_owner;
}

const char* TGeometryInstance::GetName()
{
    return m_name.c_str();
}
