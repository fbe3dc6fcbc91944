/*
 * Fills the binding from attributes alone: the symbol at its own start tag, the reference at
 * "param", for which no handler is pushed. A later "param" replaces an earlier one.
 */
#include "faseffectbind.h"

#include <cstring>

#include "fasattributes.h"
#include "fcdeffectpassbind.h"

bool FASEffectBind::BeginElement(const char*, const char** attributes)
{
    m_binding->symbol = FindAttributeText(attributes, "symbol");
    return true;
}

bool FASEffectBind::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "param") == 0)
        m_binding->reference = FindAttributeText(attributes, "ref");
    return true;
}
