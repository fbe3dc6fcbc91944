#include "faseffectbind.h"

#include <cstring>

#include "fasattributes.h"
#include "fcdeffectpassbind.h"

bool FASEffectBind::BeginElement(const char*, const char** attributes)
{
    const char* symbol = FindAttribute(attributes, "symbol");
    m_binding->symbol = symbol != nullptr ? symbol : "";
    return true;
}

bool FASEffectBind::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "param") == 0) {
        const char* ref = FindAttribute(attributes, "ref");
        m_binding->reference = ref != nullptr ? ref : "";
    }
    return true;
}
