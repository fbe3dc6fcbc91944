#pragma once

#include "cioquerytable.h"
#include "ciotextsequal.h"
#include "icio.h"
#include "tprimitivelist.h"
#include "tprimitiveset.h"

// What the four lists that carry only a material symbol share: lines, line
// strips, triangle fans and triangle strips.
template <class Interface, CioQueryTable::Class Row> class TSimplePrimitiveList : public TPrimitiveList<Interface, Row> {
public:
    // The other answers the same interface and has the same material symbol.
    bool IsEqual(ICioDom* other) override
    {
        void* part = nullptr;
        auto* list = other ? static_cast<Interface*>(other->QueryInterface(m_interfaceName, &part)) : nullptr;
        return list && CioTextsEqual(this->GetMaterial(), list->GetMaterial());
    }

protected:
    TSimplePrimitiveList(ICioGeometry* owner, FCDGeometryPolygons::PrimitiveType type, const char* interfaceName)
        : TPrimitiveList<Interface, Row>(owner, type), m_interfaceName(interfaceName)
    {
    }

private:
    const char* m_interfaceName;
};
