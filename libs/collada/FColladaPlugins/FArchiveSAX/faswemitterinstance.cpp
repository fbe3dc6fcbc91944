/*
 * Writes an emitter instance by placing its own content between the start and end steps of the
 * base writer. Force-field bindings and emitted instances therefore land after the instance's
 * attributes and before its extra. With no fields and no emitted instances the result equals that
 * of the base Write.
 */
#include "faswemitterinstance.h"

#include <memory>

#include "faswgeometryinstance.h"
#include "faswgeometryinstancebindmaterial.h"
#include "fcdemitterinstance.h"
#include "fcdgeometryinstance.h"
#include "fcdscenenode.h"
#include "fuerror.h"

FASWEmitterInstance::FASWEmitterInstance(FASExportDocument& exportDocument, FCDEmitterInstance* instance)
    : FASWEntityInstance(exportDocument, instance), m_emitterInstance(instance)
{
}

void FASWEmitterInstance::Write()
{
    WriteInstanceStart();
    WriteForceFieldBindings();
    WriteFlakes();
    WriteInstanceEnd();
}

void FASWEmitterInstance::WriteForceFieldBindings()
{
    for (const FCDEntityInstance* field : m_emitterInstance->GetForceFieldInstances()) {
        // The url needs both ids: node n1 and field f1 give "#n1/f1". A field lacking its parent
        // node or its entity cannot be addressed and is skipped.
        if (field->GetParent() == nullptr || field->GetEntity() == nullptr)
            continue;
        OpenElement("bind_force_field");
        AddAttribute("url", "#" + field->GetParent()->GetDaeId() + "/" + field->GetEntity()->GetDaeId());
        CloseElement();
    }
}

// A geometry flake without entity is a sprite: only its material binding.
void FASWEmitterInstance::WriteFlakes()
{
    // Returning early keeps an empty flake_geometry out of the file.
    if (m_emitterInstance->GetEmittedInstanceCount() == 0)
        return;
    OpenElement("flake_geometry");
    for (size_t i = 0; i < m_emitterInstance->GetEmittedInstanceCount(); ++i) {
        FCDEntityInstance* flake = m_emitterInstance->GetEmittedInstance(i);
        auto* geometry = dynamic_cast<FCDGeometryInstance*>(flake);
        // An emitted instance of another class is dropped and the loop goes on with the next.
        FUAssert(geometry != nullptr, continue);
        // Both tests matter: a geometry instance of another entity type takes the full form even
        // when its entity is null.
        if (flake->GetEntityType() == FCDEntity::GEOMETRY && flake->GetEntity() == nullptr) {
            OpenElement("sprite");
            WriteChild(std::make_unique<FASWGeometryInstanceBindMaterial>(GetExportDocument(), geometry));
            CloseElement();
        } else {
            WriteChild(std::make_unique<FASWGeometryInstance>(GetExportDocument(), geometry));
        }
    }
    CloseElement();
}
