#include "oxcolladaelementtable.h"

#include "oxoxacolladaexporterprivate.h"

ICioNode* OxColladaElementTable::documentNode(const OxOXACOLLADAExporter::Private& state, OxBase* element)
{
    const auto entry = state.elements.find(element);
    if (entry == state.elements.end() || !entry->second)
        return nullptr;
    void* part = nullptr;
    return static_cast<ICioNode*>(entry->second->QueryInterface("ICioNode", &part));
}
