/*
 * Keeps an instance's material bindings in one list and carries them to and from two places: the
 * kit instance and an extra element. Add and Attach work with live kit objects and store the
 * material at once. Read stores only the target text, so Resolve has to run, once the document
 * knows its materials, before Find or GetMaterial can return those. Write puts the list out again
 * in binding order.
 */
#include "tmaterialbindings.h"

#include "cioextratext.h"
#include "ciokitof.h"
#include "fcdcontroller.h"
#include "fcdenode.h"
#include "fcdgeometryinstance.h"
#include "fcdgeometrysource.h"
#include "fcdmaterial.h"
#include "fcdmaterialinstance.h"

std::string TMaterialBindings::UvTarget(ICioGeometry* geometry)
{
    FCDGeometrySource* source = CioKitOf<FCDGeometrySource>(geometry ? geometry->GetUVs() : nullptr);
    return source ? "#" + source->GetDaeId() : std::string();
}

std::string TMaterialBindings::UvTargetOfController(ICioDocument* document, FCDController* controller)
{
    // The given controller counts as the first step. A skin over a morph over a geometry takes two
    // steps: skin to morph, then morph to geometry, where the loop stops.
    FCDEntity* base = controller;
    // Controllers refer to each other by id: a loop of them ends in no geometry.
    for (int depth = 0; depth < 8 && base && base->GetType() == FCDEntity::CONTROLLER; ++depth)
        base = static_cast<FCDController*>(base)->GetBaseTarget();
    // A chain still at a controller after eight steps is caught by the type test and yields an
    // empty target, as does a null controller.
    if (!document || !base || base->GetType() != FCDEntity::GEOMETRY)
        return std::string();
    return UvTarget(document->FindGeometry(base->GetDaeId().c_str()));
}

unsigned long TMaterialBindings::Add(FCDGeometryInstance* kitInstance, ICioMaterial* material, const char* symbol,
                                     const std::string& uvTarget)
{
    FCDMaterial* kitMaterial = CioKitOf<FCDMaterial>(material);
    if (!symbol || !kitMaterial)
        return CIO_E_NULL_POINTER;
    // Without a kit instance the binding is still recorded in the list, and no kit object is
    // touched.
    if (kitInstance) {
        FCDMaterialInstance* kitBinding = kitInstance->FindMaterialInstance(symbol);
        // A symbol already bound on the kit instance keeps its kit binding and material, which
        // agrees with Find returning the first binding of a symbol.
        if (!kitBinding)
            kitBinding = kitInstance->AddMaterialInstance(kitMaterial, symbol);
        if (!uvTarget.empty())
            kitBinding->AddBinding("UVSET0", uvTarget);
    }
    m_bindings.push_back({symbol, material, std::string()});
    return CIO_OK;
}

void TMaterialBindings::Attach(FCDGeometryInstance* kitInstance, ICioDocument* document)
{
    for (size_t i = 0; kitInstance && document && i < kitInstance->GetMaterialInstanceCount(); ++i) {
        FCDMaterialInstance* kitBinding = kitInstance->GetMaterialInstance(i);
        auto* kitMaterial = FUDynamicCast<FCDMaterial>(kitBinding->GetEntity());
        ICioMaterial* material = kitMaterial ? document->FindMaterial(kitMaterial->GetDaeId().c_str()) : nullptr;
        // These bindings carry an empty target because their material is already known, so Resolve
        // passes over them.
        if (material)
            m_bindings.push_back({kitBinding->GetSemantic(), material, std::string()});
    }
}

void TMaterialBindings::Resolve(ICioDocument* document)
{
    for (Binding& binding : m_bindings) {
        if (binding.target.empty())
            continue;
        binding.material = document->FindMaterial(CioExtraText::WithoutHash(binding.target).c_str());
        // Cleared whether or not the material was found, so a second Resolve looks up only
        // bindings read since.
        binding.target.clear();
    }
}

void TMaterialBindings::Write(FCDENode* element, const std::string& uvTarget) const
{
    if (m_bindings.empty())
        return;
    FCDENode* common = element->AddChildNode("bind_material")->AddChildNode("technique_common");
    for (const Binding& binding : m_bindings) {
        FCDENode* material = common->AddChildNode("instance_material");
        material->AddAttribute("symbol", binding.symbol);
        // A resolved material gives its current id, such as "#steel"; a binding that Resolve has
        // not seen yet writes back the text it was read with.
        material->AddAttribute("target", binding.material ? std::string("#") + binding.material->GetId() : binding.target);
        if (uvTarget.empty())
            continue;
        FCDENode* bind = material->AddChildNode("bind");
        bind->AddAttribute("semantic", "UVSET0");
        bind->AddAttribute("target", uvTarget);
    }
}

void TMaterialBindings::Read(FCDENode* element)
{
    FCDENode* bindMaterial = element->FindChildNode("bind_material");
    FCDENode* common = bindMaterial ? bindMaterial->FindChildNode("technique_common") : nullptr;
    for (size_t i = 0; common && i < common->GetChildNodeCount(); ++i) {
        FCDENode* child = common->GetChildNode(i);
        if (CioExtraText::SameIgnoringCase(child->GetName(), "instance_material"))
            m_bindings.push_back({CioExtraText::Attribute(child, "symbol"), nullptr, CioExtraText::Attribute(child, "target")});
    }
}

int TMaterialBindings::GetCount() const
{
    return int(m_bindings.size());
}

ICioMaterial* TMaterialBindings::Find(const char* symbol) const
{
    for (const Binding& binding : m_bindings) {
        // An unresolved first match returns null; the search does not go on to a later binding of
        // the same symbol.
        if (symbol && binding.symbol == symbol)
            return binding.material.Get();
    }
    return nullptr;
}

ICioMaterial* TMaterialBindings::GetMaterial(int index) const
{
    return index >= 0 && index < GetCount() ? m_bindings[size_t(index)].material.Get() : nullptr;
}

const char* TMaterialBindings::GetSymbol(int index) const
{
    return index >= 0 && index < GetCount() ? m_bindings[size_t(index)].symbol.c_str() : nullptr;
}
