/*
 * Works on a copy of the spring, whose fields the child handlers fill, and hands it back whole.
 */
#include "fasrigidconstraintspringparameters.h"

#include <cstring>

#include "fasprimitivedirect.h"

bool FASRigidConstraintSpringParameters::ChildElement(const char* name, const char**)
{
    float* value = nullptr;
    if (std::strcmp(name, "stiffness") == 0)
        value = &m_spring.stiffness;
    else if (std::strcmp(name, "damping") == 0)
        value = &m_spring.damping;
    else if (std::strcmp(name, "target_value") == 0)
        value = &m_spring.targetValue;
    if (value != nullptr)
        PushChild(new FASPrimitiveDirect<float>(GetImportDocument(), *value));
    return true;
}

// A spring with just a stiffness of 5 in the file keeps its former damping and target value.
bool FASRigidConstraintSpringParameters::EndElement()
{
    (m_constraint->*m_set)(m_spring);
    return true;
}
