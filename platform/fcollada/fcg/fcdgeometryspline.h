/*
 * Keeps the splines of one geometry in a container that AddSpline fills and the count and index
 * accessors read. The parent is a plain pointer, set at construction and without a setter.
 */
#pragma once

#include <cstddef>

#include "fcdobject.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

class FCDGeometry;
class FCDSpline;

// The spline content of a geometry: a list of splines.
class FCOLLADA_EXPORT FCDGeometrySpline : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDGeometrySpline)
public:
    FCDGeometrySpline(FCDocument* document, FCDGeometry* parent);
    ~FCDGeometrySpline() override;

    FCDGeometry* GetParent() const { return m_parent; }
    size_t GetSplineCount() const { return m_splines.size(); }
    FCDSpline* GetSpline(size_t index) const { return m_splines.at(index); }
    FCDSpline* AddSpline();

private:
    FCDGeometry* m_parent;
    FUObjectContainer<FCDSpline> m_splines;
};
