#pragma once

#include <cstddef>

#include "fcdentity.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

#include "fcdgeometryanalytical.h"

class FCDGeometryMesh;
class FCDGeometryPSurface;
class FCDGeometrySpline;

// A geometry: a list of levels of detail (the first made on demand), each
// with one content: a mesh, a spline container, a parametric-surface
// container or an analytical shape. A new content replaces the level's old
// one.
class FCOLLADA_EXPORT FCDGeometry : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDGeometry)
public:
    explicit FCDGeometry(FCDocument* document);
    ~FCDGeometry() override;

    Type GetType() const override { return GEOMETRY; }

    size_t GetLevelCount() const { return m_levels.size(); }
    // Inserts an empty level at the index (appended past the end); returns its index.
    size_t InsertLevel(size_t index);
    // The level's content (null when it has none or the level does not exist).
    FCDObject* GetContent(size_t level = 0) const;

    bool IsMesh(size_t level = 0) const { return GetMesh(level) != nullptr; }
    FCDGeometryMesh* GetMesh(size_t level = 0) const;
    FCDGeometryMesh* CreateMesh(size_t level = 0);
    bool IsSpline(size_t level = 0) const { return GetSpline(level) != nullptr; }
    FCDGeometrySpline* GetSpline(size_t level = 0) const;
    FCDGeometrySpline* CreateSpline(size_t level = 0);
    bool IsPSurface(size_t level = 0) const { return GetPSurface(level) != nullptr; }
    FCDGeometryPSurface* GetPSurface(size_t level = 0) const;
    FCDGeometryPSurface* CreatePSurface(size_t level = 0);
    bool IsAnalytical(size_t level = 0) const { return GetAnalytical(level) != nullptr; }
    FCDGeometryAnalytical* GetAnalytical(size_t level = 0) const;
    // Null, and the level left as it was, for a kind outside the list.
    FCDGeometryAnalytical* CreateAnalytical(FCDGeometryAnalytical::Type type, size_t level = 0);

private:
    FCDObject* SetContent(size_t level, FCDObject* content);

    // One content per level; a level without content holds a placeholder.
    FUObjectContainer<FCDObject> m_levels;
};
