/*
 * Ties a geometry to its owner and passes the name and material bindings on to the kit instance,
 * or writes them as an extra element.
 */
#include "tgeometryinstance.h"

#include "fcdenode.h"
#include "fcdgeometry.h"

TGeometryInstance::TGeometryInstance(ICioDom* owner)
    : TCountedObject(owner, &ICioGeometryInstance::GetGeometry, "ICioGeometryInstance", &ICioDocument::FindGeometry,
                     "instance_geometry", false)
{
}

TGeometryInstance::~TGeometryInstance() = default;

unsigned long TGeometryInstance::WriteExtra(FCDENode* parent)
{
    if (!parent)
        return CIO_E_NULL_POINTER;
    // A missing entity or an empty id yields an empty reference instead of a lone "#".
    const char* id = m_entity ? m_entity->GetId() : nullptr;
    return writeElement(parent, id && *id ? std::string("#") + id : std::string(), TMaterialBindings::UvTarget(m_entity));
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
    // Null keeps the present name and still counts as success.
    if (!name)
        return CIO_OK;
    m_name = name;
    // The name is kept in m_name as well, so it is not lost when there is no kit instance yet.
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
