#pragma once

#include <cstdint>
#include <string>

#include "fcdobject.h"
#include "fcollada_export.h"

// The content of a level of detail that is a shape given by a few values
// instead of by polygons. The values are only held, never meshed.
class FCOLLADA_EXPORT FCDGeometryAnalytical : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDGeometryAnalytical)
public:
    // Of a fixed type, so that a kind outside the list is a value Create can refuse.
    enum Type : uint32_t { BOX = 0, PLANE, SPHERE, CYLINDER, CAPSULE, TAPERED_CYLINDER, TAPERED_CAPSULE };

    explicit FCDGeometryAnalytical(FCDocument* document) : FCDObject(document) {}

    // A new shape of the kind; null for a kind outside the list.
    static FCDGeometryAnalytical* Create(FCDocument* document, Type type);

    virtual Type GetAnalyticalType() const = 0;
    const std::string& GetMaterialSemantic() const { return m_materialSemantic; }
    void SetMaterialSemantic(const std::string& symbol) { SetField(m_materialSemantic, symbol); }

private:
    std::string m_materialSemantic;
};
