#include "tmorphinstance.h"

#include "cioextratext.h"
#include "cioquerytable.h"
#include "fcdcontroller.h"
#include "fcdenode.h"
#include "fcdscenenode.h"

namespace {

FCDController* morphInstanceController(ICioDom* object)
{
    return object ? FUDynamicCast<FCDController>(static_cast<FUObject*>(object->GetNativeObject())) : nullptr;
}

} // namespace

TMorphInstance::TMorphInstance(ICioDom* owner) : m_owner(owner) {}

TMorphInstance::~TMorphInstance() = default;

void* TMorphInstance::QueryInterface(const char* name, void** out)
{
    return CioQueryTable::Answer(
        CioQueryTable::Class::MorphInstance, name, out,
        {static_cast<ICioMorphInstance*>(this), static_cast<ICioDom*>(this), static_cast<ICioExtra*>(this)});
}

void TMorphInstance::AddRef()
{
    TRefCountedItem::AddRef();
}

int TMorphInstance::Release()
{
    return TRefCountedItem::Release();
}

bool TMorphInstance::IsEqual(ICioDom* other)
{
    void* part = nullptr;
    auto* instance = other ? static_cast<ICioMorphInstance*>(other->QueryInterface("ICioMorphInstance", &part)) : nullptr;
    return instance && CioObjectsEqual<ICioDom>(m_morph, instance->GetMorph()) && m_bindings.MaterialsEqual(instance);
}

void* TMorphInstance::GetNativeObject()
{
    return m_instance.get();
}

unsigned long TMorphInstance::Create()
{
    if (!m_owner)
        return CIO_E_FAILED;
    if (auto* node = FUDynamicCast<FCDSceneNode>(static_cast<FUObject*>(m_owner->GetNativeObject())))
        m_instance = static_cast<FCDControllerInstance*>(node->AddInstance(FCDEntity::CONTROLLER));
    return CIO_OK;
}

unsigned long TMorphInstance::Attach(void* native)
{
    return attachController(native, m_instance, m_morph, &ICioDocument::FindMorph);
}

unsigned long TMorphInstance::Resolve()
{
    ICioDocument* document = GetDocument();
    if (!document)
        return CIO_OK;
    if (!m_url.empty()) {
        m_morph = document->FindMorph(CioExtraText::WithoutHash(m_url).c_str());
        m_url.clear();
    }
    m_bindings.Resolve(document);
    return CIO_OK;
}

ICioDocument* TMorphInstance::GetDocument()
{
    return m_owner ? m_owner->GetDocument() : nullptr;
}

unsigned long TMorphInstance::WriteExtra(FCDENode* parent)
{
    if (!parent)
        return CIO_E_NULL_POINTER;
    FCDController* controller = morphInstanceController(m_morph);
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
    if (!node || !CioExtraText::SameIgnoringCase(node->GetName(), "instance_controller"))
        return CIO_E_FAILED;
    m_name = CioExtraText::Attribute(node, "name");
    m_url = CioExtraText::Attribute(node, "url");
    m_bindings.Read(node);
    return CIO_OK;
}

unsigned long TMorphInstance::SetMorph(ICioMorph* morph)
{
    if (morph == m_morph)
        return CIO_OK;
    if (m_instance) {
        FCDController* controller = morphInstanceController(morph);
        if (!controller)
            return CIO_E_NULL_POINTER;
        m_instance->SetEntity(controller);
    }
    m_morph = morph;
    return CIO_OK;
}

std::string TMorphInstance::uvTarget()
{
    return TMaterialBindings::UvTargetOfController(GetDocument(), morphInstanceController(m_morph));
}

unsigned long TMorphInstance::BindMaterial(ICioMaterial* material, const char* symbol)
{
    return m_bindings.Add(m_instance.get(), material, symbol, uvTarget());
}

ICioMorph* TMorphInstance::GetMorph()
{
    return m_morph;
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
