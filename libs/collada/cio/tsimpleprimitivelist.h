#pragma once

#include "cioquerytable.h"
#include "icio.h"
#include "tcountedobject.h"
#include "tprimitiveset.h"

// What the four lists that carry only a material symbol share: lines, line
// strips, triangle fans and triangle strips.
template <class Interface, CioQueryTable::Class Row>
class TSimplePrimitiveList : public TCountedObject<Interface, Row, Interface, ICioDom> {
public:
    // The other answers the same interface and has the same material symbol.
    bool IsEqual(ICioDom* other) override
    {
        void* part = nullptr;
        auto* list = other ? static_cast<Interface*>(other->QueryInterface(m_interfaceName, &part)) : nullptr;
        return list && CioSymbolsEqual(GetMaterial(), list->GetMaterial());
    }
    void* GetNativeObject() override { return m_set.Get(); }
    unsigned long Create() override { return m_set.Create(); }
    unsigned long Attach(void* native) override { return m_set.Attach(native); }
    ICioDocument* GetDocument() override { return m_set.GetDocument(); }

    unsigned long SetMaterial(const char* symbol) override { return m_set.SetMaterial(symbol); }
    const char* GetMaterial() override { return m_set.GetMaterial(); }
    ICioGeometry* GetGeometry() override { return m_set.GetOwner(); }

protected:
    TSimplePrimitiveList(ICioGeometry* owner, FCDGeometryPolygons::PrimitiveType type, const char* interfaceName)
        : m_set(owner, type), m_interfaceName(interfaceName)
    {
    }

private:
    TPrimitiveSet m_set;
    const char* m_interfaceName;
};
