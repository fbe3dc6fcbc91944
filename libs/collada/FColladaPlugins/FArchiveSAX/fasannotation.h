#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

struct FCDEffectParameterAnnotation;

// Reads an "annotate" element: its name and one value element of type
// string, bool, int or float, kept as text.
class OXACOLLADA_EXPORT FASAnnotation : public FASDocObject {
public:
    FASAnnotation(FASImportDocument& importDocument, FCDEffectParameterAnnotation& annotation)
        : FASDocObject(importDocument), m_annotation(annotation)
    {
    }

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDEffectParameterAnnotation& m_annotation;
};
