/*
 * Keeps two parallel arrays in which a material and its symbol share one index.
 */
#include "ciomaterialsymbols.h"

void CioMaterialSymbols::Bind(ICioMaterial* material, const char* symbol)
{
    if (!material || !symbol)
        return;
    const int index = Find(symbol);
    if (index >= 0) {
        // Replaced in place, so the symbol keeps its index and the order stays.
        m_materials.GetData()[index] = material;
        return;
    }
    // Both arrays must grow together, or the indices from Find would point at the wrong material.
    m_materials.Add(material);
    m_symbols.Add(symbol);
}

void CioMaterialSymbols::BindFirst(ICioMaterial* material, const char* symbol)
{
    if (material && symbol && Find(symbol) < 0)
        Bind(material, symbol);
}

int CioMaterialSymbols::Find(const char* symbol) const
{
    for (int i = 0; symbol && i < m_symbols.GetCount(); ++i) {
        if (m_symbols[i] == symbol)
            return i;
    }
    return -1;
}
