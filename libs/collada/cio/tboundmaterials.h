#pragma once

#include "tmaterialbindings.h"

// The material queries of an instance interface (geometry, skin or morph
// instance), answered from the instance's bindings; the instance binds.
template <class Interface> class TBoundMaterials : public Interface {
public:
    int GetMaterialBindingCount() override { return m_bindings.GetCount(); }
    ICioMaterial* FindMaterial(const char* symbol) override { return m_bindings.Find(symbol); }
    ICioMaterial* GetMaterial(int index) override { return m_bindings.GetMaterial(index); }
    const char* GetMaterialSymbol(int index) override { return m_bindings.GetSymbol(index); }

protected:
    TMaterialBindings m_bindings;
};
