#pragma once

#include <cstddef>

#include "fcdobject.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

class FCDGeometry;
class FCDGeometryNURBSSurface;

// The parametric-surface content of a geometry: a list of NURBS surfaces.
class FCOLLADA_EXPORT FCDGeometryPSurface : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDGeometryPSurface)
public:
    static constexpr size_t NOT_FOUND = size_t(-1);

    FCDGeometryPSurface(FCDocument* document, FCDGeometry* parent);
    ~FCDGeometryPSurface() override;

    FCDGeometry* GetParent() const { return m_parent; }
    size_t GetSurfaceCount() const { return m_surfaces.size(); }
    FCDGeometryNURBSSurface* GetSurface(size_t index) const { return m_surfaces.at(index); }
    FCDGeometryNURBSSurface* AddSurface();
    // The surface's position in the list; NOT_FOUND when it is not in it.
    size_t GetSurfaceIndex(const FCDGeometryNURBSSurface* surface) const;

private:
    FCDGeometry* m_parent;
    FUObjectContainer<FCDGeometryNURBSSurface> m_surfaces;
};
