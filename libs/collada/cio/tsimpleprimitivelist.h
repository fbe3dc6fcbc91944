#pragma once

#include "cioquerytable.h"
#include "icio.h"
#include "tprimitiveset.h"
#include "trefcounteditem.h"

// What the four lists that carry only a material symbol share: lines, line
// strips, triangle fans and triangle strips.
template <class Interface> class TSimplePrimitiveList : public Interface, public TRefCountedItem {
public:
    void* QueryInterface(const char* name, void** out) override
    {
        return CioQueryTable::Answer(m_queryClass, name, out, {static_cast<Interface*>(this), static_cast<ICioDom*>(this)});
    }
    void AddRef() override { TRefCountedItem::AddRef(); }
    int Release() override { return TRefCountedItem::Release(); }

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
    TSimplePrimitiveList(ICioGeometry* owner, FCDGeometryPolygons::PrimitiveType type, CioQueryTable::Class queryClass,
                         const char* interfaceName)
        : m_set(owner, type), m_queryClass(queryClass), m_interfaceName(interfaceName)
    {
    }

private:
    TPrimitiveSet m_set;
    CioQueryTable::Class m_queryClass;
    const char* m_interfaceName;
};
