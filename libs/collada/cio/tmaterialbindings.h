#pragma once

#include <string>
#include <vector>

#include "icio.h"

class FCDController;
class FCDENode;
class FCDGeometryInstance;
class FCDMaterialInstance;

// The materials an instance binds by symbol, in the order of binding (a symbol
// may repeat; the first binding of a symbol is the one found), each bound on
// the instance's kit instance when it has one, with "UVSET0" bound to the UV
// source of the instanced geometry.
class TMaterialBindings {
public:
    // "#" and the id of the geometry's kit UV source; empty without one.
    static std::string UvTarget(ICioGeometry* geometry);
    // The same for the document's geometry a controller works on, through a
    // skin's morph to the morph's base.
    static std::string UvTargetOfController(ICioDocument* document, FCDController* controller);

    // CIO_E_NULL_POINTER for a null symbol or a material without kit material.
    unsigned long Add(FCDGeometryInstance* kitInstance, ICioMaterial* material, const char* symbol, const std::string& uvTarget);
    // Takes the kit instance's bindings whose materials the document knows.
    void Attach(FCDGeometryInstance* kitInstance, ICioDocument* document);
    // Finds the materials named by bindings read from an extra element.
    void Resolve(ICioDocument* document);
    // Adds "bind_material" under the element when there are bindings.
    void Write(FCDENode* element, const std::string& uvTarget) const;
    // Takes the "instance_material" bindings of the element's "bind_material".
    void Read(FCDENode* element);

    int GetCount() const;
    ICioMaterial* Find(const char* symbol) const;
    ICioMaterial* GetMaterial(int index) const;
    const char* GetSymbol(int index) const;

    // Index by index, the other's material is equal to this one's.
    template <class Instance> bool MaterialsEqual(Instance* other) const
    {
        for (int i = 0; i < GetCount(); ++i) {
            ICioMaterial* theirs = other->GetMaterial(i);
            if (!theirs || !CioObjectsEqual<ICioDom>(GetMaterial(i), theirs))
                return false;
        }
        return true;
    }

private:
    struct Binding {
        std::string symbol;
        CioSmartPtr<ICioMaterial> material;
        std::string target; // "#" and a material id, read from an extra, until Resolve
    };

    std::vector<Binding> m_bindings;
};
