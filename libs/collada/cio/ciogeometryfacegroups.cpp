/*
 * Moves face groups between a mesh's polygon lists and the geometry's own "OXA" extra around
 * saving and loading. Gather and Restore bracket a save: the first copies the groups up and flags
 * the lists' group objects, the second drops the copy and clears the flags. Spread does the
 * reverse after a load, matching each copied element to its list by index.
 */
#include "ciogeometryfacegroups.h"

#include "cioextradata.h"
#include "fcdenode.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdgeometry.h"
#include "fcdgeometrymesh.h"
#include "fcdgeometrypolygons.h"
#include "icio.h"
#include "textraobjecttrackable.h"
#include "tfacetgroupobject.h"

#include <cstdlib>
#include <string>

namespace {

const char kListAttribute[] = "polygons";

FCDGeometryMesh* meshOf(FCDGeometry* geometry)
{
    return geometry ? geometry->GetMesh() : nullptr;
}

// The entity's "OXA" technique when it has one; never made here, so that
// lists without one (lines, strips) stay without an <extra>.
FCDETechnique* findOxaTechnique(FCDExtra* extra)
{
    FCDEType* type = extra->FindType("OXA");
    return type ? type->FindTechnique("OXA") : nullptr;
}

// Null when any link is missing: the technique, the trackable plug-in object, or a group object
// inside it.
TFacetGroupObject* groupObjectOf(FCDGeometryPolygons* set)
{
    FCDETechnique* technique = findOxaTechnique(set->GetExtra());
    auto* trackable = technique ? FUDynamicCast<TExtraObjectTrackable>(technique->GetPluginObject()) : nullptr;
    return trackable ? dynamic_cast<TFacetGroupObject*>(trackable->GetExtraObject()) : nullptr;
}

void releaseOxaType(FCDGeometry* geometry)
{
    if (FCDEType* type = geometry->GetExtra()->FindType("OXA"))
        type->Release();
}

// Reaches every list that has a group object, including those whose group list is empty.
void setWrittenWithGeometry(FCDGeometryMesh* mesh, bool withGeometry)
{
    for (size_t i = 0; i < mesh->GetPolygonsCount(); ++i) {
        if (TFacetGroupObject* object = groupObjectOf(mesh->GetPolygons(i)))
            object->SetWrittenWithGeometry(withGeometry);
    }
}

// The list a "face_sets" names: a whole decimal index of a polygon list of the mesh, else null.
FCDGeometryPolygons* namedList(FCDGeometryMesh* mesh, const FCDENode* sets)
{
    const std::string text = sets->ReadAttribute(kListAttribute);
    char* end = nullptr;
    // Empty text becomes -1 and is refused before end, still null then, is read. "2" names the
    // third list; "2x" and "abc" fail because end stops short of the terminator, "-1" because it
    // is negative.
    const long index = text.empty() ? -1 : std::strtol(text.c_str(), &end, 10);
    if (index < 0 || *end != '\0' || size_t(index) >= mesh->GetPolygonsCount())
        return nullptr;
    FCDGeometryPolygons* set = mesh->GetPolygons(size_t(index));
    // The index counts lists of every primitive type, so one that lands on lines or strips is
    // refused here.
    return set->GetPrimitiveType() == FCDGeometryPolygons::POLYGONS ? set : nullptr;
}

} // namespace

void CioGeometryFaceGroups::Gather(FCDGeometry* geometry)
{
    FCDGeometryMesh* mesh = meshOf(geometry);
    if (!mesh)
        return;
    for (size_t i = 0; i < mesh->GetPolygonsCount(); ++i) {
        TFacetGroupObject* object = groupObjectOf(mesh->GetPolygons(i));
        ICioFacetGroupList* groups = object ? object->GetGroups() : nullptr;
        if (!groups || groups->GetCount() == 0)
            continue;
        // Made only once a list with groups turns up, so a geometry without any gains no extra
        // from this loop.
        FCDETechnique* technique = CioOxaTechnique(geometry->GetExtra());
        // The element WriteExtra adds first lands at this index. If the count hasn't grown,
        // nothing was written and there is nothing to label.
        const size_t before = technique->GetChildNodeCount();
        groups->WriteExtra(technique);
        if (technique->GetChildNodeCount() > before)
            technique->GetChildNode(before)->AddAttribute(kListAttribute, std::to_string(i));
    }
    // Done after the loop, once every list has been copied.
    setWrittenWithGeometry(mesh, true);
}

void CioGeometryFaceGroups::Restore(FCDGeometry* geometry)
{
    if (FCDGeometryMesh* mesh = meshOf(geometry)) {
        // The whole "OXA" type goes, not just the face_sets elements.
        releaseOxaType(geometry);
        setWrittenWithGeometry(mesh, false);
    }
}

void CioGeometryFaceGroups::Spread(FCDGeometry* geometry)
{
    FCDGeometryMesh* mesh = meshOf(geometry);
    FCDETechnique* technique = mesh ? findOxaTechnique(geometry->GetExtra()) : nullptr;
    if (!technique)
        return;
    for (size_t i = 0; i < technique->GetChildNodeCount(); ++i) {
        FCDENode* sets = technique->GetChildNode(i);
        FCDGeometryPolygons* set = sets->GetName() == "face_sets" ? namedList(mesh, sets) : nullptr;
        if (!set)
            continue;
        // Groups read from the list itself win over the geometry's copy.
        ICioFacetGroupList* groups = CioFindOrAttachExtraObject<TFacetGroupObject>(set->GetExtra())->GetGroups();
        // Also settles two elements that name the same list: once one has filled it, later ones
        // are ignored.
        if (groups->GetCount() == 0)
            groups->ReadExtra(sets);
    }
    releaseOxaType(geometry);
}
