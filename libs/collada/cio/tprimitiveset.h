#pragma once

#include "fcdgeometrypolygons.h"
#include "futrackedptr.h"
#include "icio.h"

class FCDGeometryPolygonsInput;

// The kit primitive set behind one primitive list of a geometry, and what
// every kind of list does with it: make it, bind it and carry its material
// symbol. Unbound until Create or Attach succeeds.
class TPrimitiveSet {
public:
    // owner: the geometry that made the list, not counted.
    TPrimitiveSet(ICioGeometry* owner, FCDGeometryPolygons::PrimitiveType type);

    // The three inputs a made set reads its faces through.
    struct Inputs {
        FCDGeometryPolygonsInput* positions = nullptr;
        FCDGeometryPolygonsInput* normals = nullptr;
        FCDGeometryPolygonsInput* uvs = nullptr;
    };

    // Adds a set of the type to the owner's mesh with inputs for the owner's
    // positions (offset 0), normals (1) and texture coordinates (2).
    // CIO_E_FAILED without owner, mesh or any of the three sources.
    unsigned long Create(Inputs* inputs = nullptr);
    // Binds the kit object when it is a primitive set (unbinds otherwise);
    // CIO_E_FAILED unless it is a set of the type.
    unsigned long Attach(void* native);

    FCDGeometryPolygons* Get() const { return m_set.get(); }
    ICioGeometry* GetOwner() const { return m_owner; }
    ICioDocument* GetDocument() const;

    unsigned long SetMaterial(const char* symbol);
    // Null while unbound.
    const char* GetMaterial() const;

private:
    ICioGeometry* m_owner;
    FCDGeometryPolygons::PrimitiveType m_type;
    FUTrackedPtr<FCDGeometryPolygons> m_set;
};
