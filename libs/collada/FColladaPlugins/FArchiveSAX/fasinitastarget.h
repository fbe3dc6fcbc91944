/*
 * Declares the handler that copies one element straight into an initialiser supplied by its
 * creator.
 */
#pragma once

#include "OxaCollada_export.h"
#include "fasobject.h"

class FCDEffectParameterSurfaceInitAsTarget;

// Reads an "init_as_target": its buffer attribute and its text.
class OXACOLLADA_EXPORT FASInitAsTarget : public FASObject {
public:
    explicit FASInitAsTarget(FCDEffectParameterSurfaceInitAsTarget* initialiser) : m_initialiser(initialiser) {}

    bool BeginElement(const char* name, const char** attributes) override;
    bool CharacterData(const char* text, int length) override;

private:
    // Written through without a null check and not deleted here, so it must be valid until the
    // element has been read.
    FCDEffectParameterSurfaceInitAsTarget* m_initialiser;
};
