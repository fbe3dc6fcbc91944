/*
 * Refers to a morph's kit controller and writes that reference as an element with the controller's
 * id behind a "#". The morph must be set before materials are bound, since BindMaterial takes the
 * UV target from the controller held at that moment.
 */
#include "tmorphinstance.h"

#include "ciokitof.h"
#include "fcdcontroller.h"
#include "fcdenode.h"

TMorphInstance::TMorphInstance(ICioDom* owner)
    : TCountedObject(owner, &ICioMorphInstance::GetMorph, "ICioMorphInstance", &ICioDocument::FindMorph, "instance_controller",
                     true)
{
}

TMorphInstance::~TMorphInstance() = default;

unsigned long TMorphInstance::WriteExtra(FCDENode* parent)
{
    if (!parent)
        return CIO_E_NULL_POINTER;
    FCDController* controller = CioKitOf<FCDController>(m_entity);
    // Leaving the element out counts as success, so a caller cannot tell it from a written one.
    if (!controller || controller->GetDaeId().empty() || !controller->GetBaseTarget())
        return CIO_OK;
    return writeElement(parent, "#" + controller->GetDaeId(), uvTarget());
}

unsigned long TMorphInstance::SetMorph(ICioMorph* morph)
{
    return setEntity<FCDController>(morph);
}

std::string TMorphInstance::uvTarget()
{
    return TMaterialBindings::UvTargetOfController(GetDocument(), CioKitOf<FCDController>(m_entity));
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
    // A null name keeps the present one.
    if (name)
        m_name = name;
    return CIO_OK;
}
