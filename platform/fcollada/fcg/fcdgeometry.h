#pragma once

#include <cstddef>

#include "fcdentity.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

class FCDGeometryMesh;
class FCDGeometrySpline;

// A geometry: a list of levels of detail (the first made on demand), each
// with one content: a mesh or a spline container. A new content replaces
// the level's old one.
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

private:
    FCDObject* SetContent(size_t level, FCDObject* content);

    // One content per level; a level without content holds a placeholder.
    FUObjectContainer<FCDObject> m_levels;
};
