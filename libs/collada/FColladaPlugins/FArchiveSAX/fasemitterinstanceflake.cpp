/*
 * Adds an emitted instance to the emitter instance for each geometry, sprite or controller child
 * and pushes the reader that fills it. Other names are passed over without a report.
 */
#include "fasemitterinstanceflake.h"

#include <cstring>

#include "fascontrollerinstance.h"
#include "fasgeometryinstance.h"
#include "fcdcontrollerinstance.h"
#include "fcdemitterinstance.h"
#include "fcdgeometryinstance.h"

FASEmitterInstanceFlake::FASEmitterInstanceFlake(FASImportDocument& importDocument, FCDEmitterInstance* instance)
    : FASDocObject(importDocument), m_instance(instance)
{
}

bool FASEmitterInstanceFlake::ChildElement(const char* name, const char**)
{
    if (std::strcmp(name, "instance_geometry") == 0 || std::strcmp(name, "sprite") == 0) {
        // The cast relies on AddEmittedInstance returning the class that belongs to the kind asked
        // for, so kind and cast must change together.
        auto* emitted = static_cast<FCDGeometryInstance*>(m_instance->AddEmittedInstance(FCDEntity::GEOMETRY));
        PushChild(new FASGeometryInstance(GetImportDocument(), emitted));
    } else if (std::strcmp(name, "instance_controller") == 0) {
        auto* emitted = static_cast<FCDControllerInstance*>(m_instance->AddEmittedInstance(FCDEntity::CONTROLLER));
        PushChild(new FASControllerInstance(GetImportDocument(), emitted));
    }
    return true;
}
