#pragma once

#include <cstddef>
#include <string>

#include "OxaCollada_export.h"
#include "fasanimatablechildren.h"

class FCDForceTyped;

// The base of the handlers of forces with a form: the form from its name
// at the end (an unknown name keeps the force's form), the values the
// subclass lists, and a warning for any other child.
class OXACOLLADA_EXPORT FASForce : public FASAnimatableChildren {
public:
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

protected:
    // The force knows the first formCount forms of the list of form names.
    FASForce(FASImportDocument& importDocument, FCDForceTyped* force, size_t formCount = 2);

private:
    FCDForceTyped* m_force;
    size_t m_formCount;
    std::string m_form;
};
