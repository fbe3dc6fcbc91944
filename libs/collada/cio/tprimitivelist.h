#pragma once

#include "fcdgeometrypolygons.h"
#include "icio.h"
#include "tcountedobject.h"
#include "tprimitiveset.h"

// What every primitive list of a geometry shares: its kit primitive set, which
// it makes, binds and names its material symbol through.
template <class Interface, CioQueryTable::Class Row>
class TPrimitiveList : public TCountedObject<Interface, Row, Interface, ICioDom> {
public:
    void* GetNativeObject() override { return m_set.Get(); }
    unsigned long Create() override { return m_set.Create(); }
    unsigned long Attach(void* native) override { return m_set.Attach(native); }
    ICioDocument* GetDocument() override { return m_set.GetDocument(); }

    unsigned long SetMaterial(const char* symbol) override { return m_set.SetMaterial(symbol); }
    const char* GetMaterial() override { return m_set.GetMaterial(); }
    ICioGeometry* GetGeometry() override { return m_set.GetOwner(); }

protected:
    // owner: the geometry that makes the list, not counted.
    TPrimitiveList(ICioGeometry* owner, FCDGeometryPolygons::PrimitiveType type) : m_set(owner, type) {}

    TPrimitiveSet m_set;
};
