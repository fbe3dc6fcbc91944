#pragma once

#include "OxaCollada_export.h"
#include "fasentity.h"

class FCDEmitter;

// Reads a particle emitter: the entity data and its particle system.
class OXACOLLADA_EXPORT FASEmitter : public FASEntity {
public:
    FASEmitter(FASImportDocument& importDocument, FCDEmitter* emitter);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDEmitter* m_emitter;
};
