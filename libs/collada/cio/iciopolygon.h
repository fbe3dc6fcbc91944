/*
 * Declares one polygon as a growing list of corners, each a position, normal and uv index, with a
 * material number and the facet groups it belongs to. Corners are appended with AddCorner and
 * changed in place with SetCorner, and SplitTriangle takes triangles off the end. With corners 0
 * to 4, the first split cuts (0, 3, 4) and leaves 0 to 3; the second cuts (0, 2, 3) and leaves the
 * triangle (0, 1, 2). CIO_POLYGON_OVERRIDES repeats the interface as override declarations for the
 * implementing classes.
 */
#pragma once

#include "iciodeclarations.h"
#include "iciounknown.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioPolygon : public virtual ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioPolygon)
    virtual unsigned long SetMaterial(int material) = 0;
    virtual unsigned long AddFacetGroup(int group) = 0;
    virtual int AddCorner(int position, int normal, int uv) = 0;
    // corner selects an existing entry, whereas AddCorner makes a new one; the three indices are
    // replaced together, so read the others with GetCorner first to change just one.
    virtual unsigned long SetCorner(int corner, int position, int normal, int uv) = 0;
    virtual void Clear() = 0;
    // Cuts the triangle (first, second-to-last, last corner) off the end, so
    // that repeated calls make a fan around the first corner.
    virtual bool SplitTriangle(ICioPolygon** triangle) = 0;
    virtual int GetMaterial() = 0;
    virtual int GetFacetGroupCount() = 0;
    virtual int GetFacetGroup(int i) = 0;
    virtual int GetCornerCount() = 0;
    virtual unsigned long GetCorner(int corner, int* position, int* normal, int* uv) = 0;
    // The pointer carries no length of its own. Take the number of corners from GetCornerCount,
    // and for GetFacetGroupData the number of groups from GetFacetGroupCount.
    virtual const int* GetCornerData() = 0;
    virtual const int* GetFacetGroupData() = 0;
};

// A pure virtual method added to the class above also needs its line in CIO_POLYGON_OVERRIDES
// below, with the same signature. Otherwise classes that rely on the macro stay abstract and
// cannot be created.
OXACOLLADA_INTERFACE_END

// The overrides every implementation of ICioPolygon declares.
#define CIO_POLYGON_OVERRIDES                                                                                                    \
    unsigned long SetMaterial(int material) override;                                                                            \
    unsigned long AddFacetGroup(int group) override;                                                                             \
    int AddCorner(int position, int normal, int uv) override;                                                                    \
    unsigned long SetCorner(int corner, int position, int normal, int uv) override;                                              \
    void Clear() override;                                                                                                       \
    bool SplitTriangle(ICioPolygon** triangle) override;                                                                         \
    int GetMaterial() override;                                                                                                  \
    int GetFacetGroupCount() override;                                                                                           \
    int GetFacetGroup(int i) override;                                                                                           \
    int GetCornerCount() override;                                                                                               \
    unsigned long GetCorner(int corner, int* position, int* normal, int* uv) override;                                           \
    const int* GetCornerData() override;                                                                                         \
    const int* GetFacetGroupData() override;
