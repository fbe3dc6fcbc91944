/*
 * Writes which materials a geometry instance uses and how their inputs are bound. The instance's
 * effect parameters come first, then a common technique with one element per material instance,
 * each holding its own bindings and extra. It only reads the instance and opens and closes all its
 * elements itself.
 */
#include "faswgeometryinstancebindmaterial.h"

#include <memory>

#include "fasexportdocument.h"
#include "fasweffectparameter.h"
#include "faswextra.h"
#include "fcdeffectparametercontainer.h"
#include "fcdextra.h"
#include "fcdgeometryinstance.h"
#include "fcdmaterialinstance.h"
#include "fcdocument.h"
#include "fudaegeometryinput.h"
#include "fuuri.h"

FASWGeometryInstanceBindMaterial::FASWGeometryInstanceBindMaterial(FASExportDocument& exportDocument,
                                                                   FCDGeometryInstance* instance)
    : FASWDocObject(exportDocument), m_instance(instance)
{
}

void FASWGeometryInstanceBindMaterial::Write()
{
    // Leaves before anything is opened, so effect parameters are not written either when there are
    // no materials.
    if (m_instance->GetMaterialInstanceCount() == 0)
        return;
    OpenElement("bind_material");
    FCDEffectParameterContainer& parameters = m_instance->GetEffectParameters();
    // Parameters have to stand before "technique_common", the order the COLLADA schema gives for
    // this element.
    for (size_t i = 0; i < parameters.GetCount(); ++i)
        WriteChild(std::make_unique<FASWEffectParameter>(GetExportDocument(), parameters.Get(i)));
    OpenElement("technique_common");
    for (size_t i = 0; i < m_instance->GetMaterialInstanceCount(); ++i)
        WriteMaterialInstance(m_instance->GetMaterialInstance(i));
    CloseElement();
    CloseElement();
}

// Both attributes are added before any binding, as they belong to the element just opened.
void FASWGeometryInstanceBindMaterial::WriteMaterialInstance(FCDMaterialInstance* material)
{
    OpenElement("instance_material");
    AddAttribute("symbol", material->GetSemantic());
    // The material's address is made relative to the exported document's own file, so the
    // document's file URL should be set before writing.
    AddAttribute("target", material->GetEntityUri().ToRelativeString(GetExportDocument().GetDocument()->GetFileUrl()));
    for (const FCDMaterialInstance::Binding& binding : material->GetBindings()) {
        OpenElement("bind");
        AddAttribute("semantic", binding.semantic);
        AddAttribute("target", binding.target);
        CloseElement();
    }
    for (const FCDMaterialInstance::VertexInputBinding& binding : material->GetVertexInputBindings()) {
        OpenElement("bind_vertex_input");
        AddAttribute("semantic", binding.semantic);
        AddAttribute("input_semantic", FUDaeGeometryInput::ToString(binding.inputSemantic));
        AddIntAttribute("input_set", binding.inputSet);
        CloseElement();
    }
    for (const FCDMaterialInstance::TextureSurfaceBinding& binding : material->GetTextureSurfaceBindings()) {
        OpenElement("bind_texture_surface");
        AddAttribute("semantic", binding.semantic);
        AddIntAttribute("surface", binding.surface);
        AddIntAttribute("texture", binding.texture);
        CloseElement();
    }
    // Passed without the techniques-only flag, so the types get their own "extra" elements here.
    if (material->GetExtra()->HasContent())
        WriteChild(std::make_unique<FASWExtra>(GetExportDocument(), material->GetExtra()));
    CloseElement();
}
