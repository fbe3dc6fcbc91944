#pragma once

#include "icio.h"

#include <string>

// Materials under their symbols, each symbol once, in the order of its first binding.
class CioMaterialSymbols {
public:
    // Null material or symbol does nothing; a bound symbol gets the new material in its place.
    void Bind(ICioMaterial* material, const char* symbol);
    // Appends the pair only while the symbol is unbound: the first binding wins.
    void BindFirst(ICioMaterial* material, const char* symbol);
    // The index of the symbol, -1 when unbound.
    int Find(const char* symbol) const;

    int GetCount() const { return m_symbols.GetCount(); }
    ICioMaterial* GetMaterial(int index) const { return m_materials[index]; }
    const char* GetSymbol(int index) const { return m_symbols[index].c_str(); }

private:
    TArray<CioSmartPtr<ICioMaterial>> m_materials;
    TArray<std::string> m_symbols;
};
