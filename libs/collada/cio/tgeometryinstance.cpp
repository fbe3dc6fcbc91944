#include "tgeometryinstance.h"

#include "cioextratext.h"
#include "cioquerytable.h"
#include "fcdenode.h"
#include "fcdgeometry.h"
#include "fcdgeometrysource.h"
#include "fcdmaterial.h"
#include "fcdmaterialinstance.h"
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
    if (!instance || !CioObjectsEqual<ICioDom>(m_geometry, instance->GetGeometry()))
        return false;
    for (int i = 0; i < GetMaterialBindingCount(); ++i) {
        ICioMaterial* theirs = instance->GetMaterial(i);
        if (!theirs || !CioObjectsEqual<ICioDom>(m_bindings[size_t(i)].material.Get(), theirs))
            return false;
    }
    return true;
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
    for (size_t i = 0; i < instance->GetMaterialInstanceCount(); ++i) {
        FCDMaterialInstance* kitBinding = instance->GetMaterialInstance(i);
        auto* kitMaterial = FUDynamicCast<FCDMaterial>(kitBinding->GetEntity());
        ICioMaterial* material = kitMaterial ? document->FindMaterial(kitMaterial->GetDaeId().c_str()) : nullptr;
        if (material)
            m_bindings.push_back({kitBinding->GetSemantic(), material, std::string()});
    }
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
    for (Binding& binding : m_bindings) {
        if (binding.target.empty())
            continue;
        binding.material = document->FindMaterial(CioExtraText::WithoutHash(binding.target).c_str());
        binding.target.clear();
    }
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
    if (m_bindings.empty())
        return CIO_OK;
    FCDENode* common = element->AddChildNode("bind_material")->AddChildNode("technique_common");
    const std::string uv = uvTarget();
    for (const Binding& binding : m_bindings) {
        FCDENode* material = common->AddChildNode("instance_material");
        material->AddAttribute("symbol", binding.symbol);
        material->AddAttribute("target", binding.material ? std::string("#") + binding.material->GetId() : binding.target);
        if (uv.empty())
            continue;
        FCDENode* bind = material->AddChildNode("bind");
        bind->AddAttribute("semantic", "UVSET0");
        bind->AddAttribute("target", uv);
    }
    return CIO_OK;
}

unsigned long TGeometryInstance::ReadExtra(FCDENode* node)
{
    if (!node || !CioExtraText::SameIgnoringCase(node->GetName(), "instance_geometry"))
        return CIO_E_FAILED;
    m_name = CioExtraText::Attribute(node, "name");
    m_url = CioExtraText::Attribute(node, "url");
    FCDENode* bindMaterial = node->FindChildNode("bind_material");
    FCDENode* common = bindMaterial ? bindMaterial->FindChildNode("technique_common") : nullptr;
    for (size_t i = 0; common && i < common->GetChildNodeCount(); ++i) {
        FCDENode* child = common->GetChildNode(i);
        if (CioExtraText::SameIgnoringCase(child->GetName(), "instance_material"))
            m_bindings.push_back({CioExtraText::Attribute(child, "symbol"), nullptr, CioExtraText::Attribute(child, "target")});
    }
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
    FCDMaterial* kitMaterial = geometryInstanceKit<FCDMaterial>(material);
    if (!symbol || !kitMaterial)
        return CIO_E_NULL_POINTER;
    if (m_instance) {
        FCDMaterialInstance* kitBinding = m_instance->FindMaterialInstance(symbol);
        if (!kitBinding)
            kitBinding = m_instance->AddMaterialInstance(kitMaterial, symbol);
        const std::string uv = uvTarget();
        if (!uv.empty())
            kitBinding->AddBinding("UVSET0", uv);
    }
    m_bindings.push_back({symbol, material, std::string()});
    return CIO_OK;
}

std::string TGeometryInstance::uvTarget() const
{
    ICioFloat2Source* uvs = m_geometry ? m_geometry->GetUVs() : nullptr;
    FCDGeometrySource* source = geometryInstanceKit<FCDGeometrySource>(uvs);
    return source ? "#" + source->GetDaeId() : std::string();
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

int TGeometryInstance::GetMaterialBindingCount()
{
    return int(m_bindings.size());
}

ICioMaterial* TGeometryInstance::FindMaterial(const char* symbol)
{
    for (const Binding& binding : m_bindings) {
        if (symbol && binding.symbol == symbol)
            return binding.material.Get();
    }
    return nullptr;
}

ICioMaterial* TGeometryInstance::GetMaterial(int index)
{
    return index >= 0 && index < GetMaterialBindingCount() ? m_bindings[size_t(index)].material.Get() : nullptr;
}

const char* TGeometryInstance::GetMaterialSymbol(int index)
{
    return index >= 0 && index < GetMaterialBindingCount() ? m_bindings[size_t(index)].symbol.c_str() : nullptr;
}

ICioDom* TGeometryInstance::GetParent()
{
    return m_owner;
}

const char* TGeometryInstance::GetName()
{
    return m_name.c_str();
}
