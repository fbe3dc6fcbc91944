#pragma once

#include "OxaCollada_export.h"
#include "faswentityinstance.h"

class FCDEmitterInstance;

// Writes an emitter instance: its force-field bindings as "#node/field" and
// the instances it emits in a flake_geometry.
class OXACOLLADA_EXPORT FASWEmitterInstance : public FASWEntityInstance {
public:
    FASWEmitterInstance(FASExportDocument& exportDocument, FCDEmitterInstance* instance);

    void Write() override;

private:
    void WriteForceFieldBindings();
    void WriteFlakes();

    FCDEmitterInstance* m_emitterInstance;
};
