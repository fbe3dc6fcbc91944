#include "tgeometryinstance.h"

#include "cioextratext.h"
#include "cioquerytable.h"
#include "fcdenode.h"
#include "fcdgeometry.h"
#include "fcdscenenode.h"

namespace {

template <class Kit> Kit* geometryInstanceKit(ICioDom* object)
{
    return object ? FUDynamicCast<Kit>(static_cast<FUObject*>(object->GetNativeObject())) : nullptr;
}

} // namespace

TGeometryInstance::TGeometryInstance(ICioDom* owner) : m_owner(owner) {}

TGeometryInstance::~TGeometryInstance() = default;

void* TGeometryInstance::QueryInterface(const char* name, void** out)
{
    return CioQueryTable::Answer(
        CioQueryTable::Class::GeometryInstance, name, out,
        {static_cast<ICioGeometryInstance*>(this), static_cast<ICioExtra*>(this), static_cast<ICioDom*>(this)});
}

void TGeometryInstance::AddRef()
{
    TRefCountedItem::AddRef();
}

int TGeometryInstance::Release()
{
    return TRefCountedItem::Release();
}

bool TGeometryInstance::IsEqual(ICioDom* other)
{
    void* part = nullptr;
    auto* instance = other ? static_cast<ICioGeometryInstance*>(other->QueryInterface("ICioGeometryInstance", &part)) : nullptr;
    return instance && CioObjectsEqual<ICioDom>(m_geometry, instance->GetGeometry()) && m_bindings.MaterialsEqual(instance);
}

void* TGeometryInstance::GetNativeObject()
{
    return m_instance.get();
}

unsigned long TGeometryInstance::Create()
{
    if (!m_owner)
        return CIO_E_FAILED;
    if (FCDSceneNode* node = geometryInstanceKit<FCDSceneNode>(m_owner))
        m_instance = static_cast<FCDGeometryInstance*>(node->AddInstance(FCDEntity::GEOMETRY));
    return CIO_OK;
}

unsigned long TGeometryInstance::Attach(void* native)
{
    auto* instance = FUDynamicCast<FCDGeometryInstance>(static_cast<FUObject*>(native));
    if (!instance || instance->GetEntityType() != FCDEntity::GEOMETRY)
        return CIO_E_FAILED;
    m_instance = instance;
    ICioDocument* document = GetDocument();
    if (!document)
        return CIO_OK;
    m_bindings.Attach(instance, document);
    FCDEntity* geometry = instance->GetEntity();
    m_geometry = geometry ? document->FindGeometry(geometry->GetDaeId().c_str()) : nullptr;
    return CIO_OK;
}

unsigned long TGeometryInstance::Resolve()
{
    ICioDocument* document = GetDocument();
    if (!document)
        return CIO_OK;
    if (!m_url.empty()) {
        m_geometry = document->FindGeometry(CioExtraText::WithoutHash(m_url).c_str());
        m_url.clear();
    }
    m_bindings.Resolve(document);
    return CIO_OK;
}

ICioDocument* TGeometryInstance::GetDocument()
{
    return m_owner ? m_owner->GetDocument() : nullptr;
}

unsigned long TGeometryInstance::WriteExtra(FCDENode* parent)
{
    if (!parent)
        return CIO_E_NULL_POINTER;
    FCDENode* element = parent->AddChildNode("instance_geometry");
    // COLLADA names must not be empty: an unnamed instance writes none, which reads back as empty.
    if (!m_name.empty())
        element->AddAttribute("name", m_name);
    const char* id = m_geometry ? m_geometry->GetId() : nullptr;
    element->AddAttribute("url", id && *id ? std::string("#") + id : std::string());
    m_bindings.Write(element, TMaterialBindings::UvTarget(m_geometry));
    return CIO_OK;
}

unsigned long TGeometryInstance::ReadExtra(FCDENode* node)
{
    if (!node || !CioExtraText::SameIgnoringCase(node->GetName(), "instance_geometry"))
        return CIO_E_FAILED;
    m_name = CioExtraText::Attribute(node, "name");
    m_url = CioExtraText::Attribute(node, "url");
    m_bindings.Read(node);
    return CIO_OK;
}

unsigned long TGeometryInstance::SetGeometry(ICioGeometry* geometry)
{
    if (geometry == m_geometry)
        return CIO_OK;
    if (m_instance) {
        FCDGeometry* kit = geometryInstanceKit<FCDGeometry>(geometry);
        if (!kit)
            return CIO_E_NULL_POINTER;
        m_instance->SetEntity(kit);
    }
    m_geometry = geometry;
    return CIO_OK;
}

unsigned long TGeometryInstance::AddMaterialBinding(ICioMaterial* material, const char* symbol)
{
    return m_bindings.Add(m_instance.get(), material, symbol, TMaterialBindings::UvTarget(m_geometry));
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
    return m_geometry;
}

ICioDom* TGeometryInstance::GetParent()
{
    return m_owner;
}

const char* TGeometryInstance::GetName()
{
    return m_name.c_str();
}
