/*
 * Finds the document object made for a scene element by asking the stored object for an interface
 * by name. Nothing is added to the tables.
 */
#include "oxcolladaelementtable.h"

#include "oxoxacolladaexporterprivate.h"
#include "oxproperty.h"

namespace {

// The object stored for `key`, asked for `interface`; borrowed, null when absent or not answering.
void* lookUp(const std::map<OxBase*, CioSmartPtr<ICioUnknown>>& table, OxBase* key, const char* interface)
{
    const auto entry = table.find(key);
    if (entry == table.end() || !entry->second)
        return nullptr;
    void* part = nullptr;
    return entry->second->QueryInterface(interface, &part);
}

} // namespace

// In each of these methods the interface name and the cast must name the same type, since the
// pointer passes through void*.
ICioNode* OxColladaElementTable::documentNode(const OxOXACOLLADAExporter::Private& state, OxBase* element)
{
    return static_cast<ICioNode*>(lookUp(state.elements, element, "ICioNode"));
}

ICioProperty* OxColladaElementTable::documentProperty(const OxOXACOLLADAExporter::Private& state, OxProperty* property)
{
    return static_cast<ICioProperty*>(lookUp(state.elements, property, "ICioProperty"));
}

// Morphs have a table of their own because a skeleton can have both a node and a morph controller
// under the same key.
ICioMorph* OxColladaElementTable::documentMorph(const OxOXACOLLADAExporter::Private& state, OxBase* key)
{
    return static_cast<ICioMorph*>(lookUp(state.morphs, key, "ICioMorph"));
}

ICioPoserJoint* OxColladaElementTable::documentJoint(const OxOXACOLLADAExporter::Private& state, OxBase* param)
{
    return static_cast<ICioPoserJoint*>(lookUp(state.elements, param, "ICioPoserJoint"));
}
