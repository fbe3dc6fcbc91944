#pragma once

#include <deque>
#include <string>

#include "OxaCollada_export.h"
#include "fasdocobject.h"
#include "fcdeffectparameterannotation.h"

class FCDEffectParameter;
class FCDEffectParameterContainer;

// Reads a "newparam", "param" (as a material binding declares one, with
// sid, semantic and type) or "setparam" into a new parameter of the
// container. The value element (or param's type) decides the parameter's
// type; the reference is on the target path while the element is read.
class OXACOLLADA_EXPORT FASEffectParameter : public FASDocObject {
public:
    FASEffectParameter(FASImportDocument& importDocument, FCDEffectParameterContainer* container)
        : FASDocObject(importDocument), m_container(container)
    {
    }

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

    // The parameter type of a value element or of param's type attribute,
    // with whether it is a half-precision name; -1 for an unknown name.
    static int ParameterTypeOf(const char* name, bool* half = nullptr);

private:
    enum Mode { NEWPARAM = 0, PARAM, SETPARAM };

    void Create(int type);

    FCDEffectParameterContainer* m_container;
    FCDEffectParameter* m_parameter = nullptr;
    std::deque<FCDEffectParameterAnnotation> m_annotations;
    std::string m_reference;
    std::string m_semantic;
    Mode m_mode = NEWPARAM;
};
