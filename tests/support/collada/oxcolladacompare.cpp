/*
 * Walks two documents side by side and gathers a line of text for each place where they differ.
 * The entry point goes through the libraries in a fixed order; each library hands its entities,
 * paired by position, to the entity comparison, which goes on to geometries, controllers and
 * physics. Values are turned into text and end up in differ, which adds to the shared list
 * m_differences. The path given to each method grows on the way down, so a difference names the
 * place it was found. Lists report their two sizes first and are then compared over the shorter
 * length.
 */
#include "oxcolladacompare.h"

#include "fcdanimation.h"
#include "fcdanimationclip.h"
#include "fcdasset.h"
#include "fcdassetcontributor.h"
#include "fcdcamera.h"
#include "fcdcontroller.h"
#include "fcdeffect.h"
#include "fcdemitter.h"
#include "fcdenode.h"
#include "fcdentity.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdforcefield.h"
#include "fcdgeometry.h"
#include "fcdgeometrymesh.h"
#include "fcdgeometrynurbssurface.h"
#include "fcdgeometrypolygons.h"
#include "fcdgeometrypolygonsinput.h"
#include "fcdgeometrypsurface.h"
#include "fcdgeometrysource.h"
#include "fcdgeometryspline.h"
#include "fcdimage.h"
#include "fcdlight.h"
#include "fcdmaterial.h"
#include "fcdmorphcontroller.h"
#include "fcdmorphtarget.h"
#include "fcdocument.h"
#include "fcdphysicsmaterial.h"
#include "fcdphysicsmodel.h"
#include "fcdphysicsscene.h"
#include "fcdscenenode.h"
#include "fcdskincontroller.h"
#include "fcdspline.h"
#include "fustringconversion.h"
#include "oxcolladaphysicscompare.h"

namespace {
// Also used for flags and enumerators, which convert to size_t: a true flag reads as "1" and a
// false one as "0".
std::string countText(size_t count)
{
    return std::to_string(count);
}

// The space after each value keeps the boundaries apart: 1, 23 gives "1 23 " while 12, 3 gives "12
// 3 ". An empty list gives an empty text, so lists of different lengths differ in their text too.
template <class T> std::string listText(const std::vector<T>& values)
{
    std::string text;
    for (const T& value : values)
        text += FUStringConversion::ToString(value) + " ";
    return text;
}

std::string vectorText(const FMVector3& v)
{
    return listText(std::vector<float>{v.x, v.y, v.z});
}

// Takes the sixteen values in the order the matrix stores them. Both sides go through the same
// order, so it does not matter to the result whether that is by rows or by columns.
std::string matrixText(const FMMatrix44& m)
{
    return listText(std::vector<float>(m.Values(), m.Values() + 16));
}

// References to other entities are compared by id, not by content. A null reference reads as
// "none", so two nulls agree and a null against an entity is a difference.
std::string idOf(const FCDEntity* entity)
{
    return entity != nullptr ? entity->GetDaeId() : "none";
}
} // namespace

// Equal texts leave no trace. Unequal ones add one line with the path in front, for example:
// geometries/box/level[0]/source[pos] data: expected "1 2 ", found "1 3 ". A long list therefore
// yields a single line holding both lists in full, however many of its values differ.
void OxColladaCompare::differ(const std::string& where, const std::string& expected, const std::string& actual)
{
    if (expected != actual)
        m_differences.push_back(where + ": expected \"" + expected + "\", found \"" + actual + "\"");
}

void OxColladaCompare::compareAsset(const std::string& where, const FCDAsset* expected, const FCDAsset* actual)
{
    // Two null assets give "none" on both sides and so no difference; one null gives exactly one.
    // The return is needed in both cases, since everything below dereferences both pointers.
    if (expected == nullptr || actual == nullptr) {
        differ(where, expected ? "asset" : "none", actual ? "asset" : "none");
        return;
    }
    differ(where + "/contributors", countText(expected->GetContributorCount()), countText(actual->GetContributorCount()));
    // The difference in size is already noted, so the loop stops at the shorter list to keep both
    // indices in range. Contributors pair by position: one missing at the front shifts the rest
    // and shows up as differences in each later pair that is not alike.
    for (size_t i = 0; i < std::min(expected->GetContributorCount(), actual->GetContributorCount()); ++i) {
        const FCDAssetContributor* e = expected->GetContributor(i);
        const FCDAssetContributor* a = actual->GetContributor(i);
        const std::string at = where + "/contributor[" + std::to_string(i) + "]";
        differ(at + "/author", e->GetAuthor(), a->GetAuthor());
        differ(at + "/authoring_tool", e->GetAuthoringTool(), a->GetAuthoringTool());
        differ(at + "/comments", e->GetComments(), a->GetComments());
        differ(at + "/copyright", e->GetCopyright(), a->GetCopyright());
        differ(at + "/source_data", e->GetSourceData(), a->GetSourceData());
    }
    differ(where + "/created", expected->GetCreationDateTime().ToString(), actual->GetCreationDateTime().ToString());
    // The modification time takes part only when m_compareModified is set, so that two documents
    // that differ in nothing else can still compare equal.
    if (m_compareModified)
        differ(where + "/modified", expected->GetModifiedDateTime().ToString(), actual->GetModifiedDateTime().ToString());
    differ(where + "/keywords", expected->GetKeywords(), actual->GetKeywords());
    differ(where + "/revision", expected->GetRevision(), actual->GetRevision());
    differ(where + "/subject", expected->GetSubject(), actual->GetSubject());
    differ(where + "/title", expected->GetTitle(), actual->GetTitle());
    differ(where + "/has_units", countText(expected->HasUnits()), countText(actual->HasUnits()));
    // The name and factor are compared only when both assets have units. If just one has them, the
    // has_units line above is the only report. The up axis below follows the same rule.
    if (expected->HasUnits() && actual->HasUnits()) {
        differ(where + "/unit_name", expected->GetUnitName(), actual->GetUnitName());
        differ(where + "/unit_meter", FUStringConversion::ToString(expected->GetUnitConversionFactor()),
               FUStringConversion::ToString(actual->GetUnitConversionFactor()));
    }
    differ(where + "/has_up_axis", countText(expected->HasUpAxis()), countText(actual->HasUpAxis()));
    if (expected->HasUpAxis() && actual->HasUpAxis())
        differ(where + "/up_axis", FUStringConversion::ToString(expected->GetUpAxis()),
               FUStringConversion::ToString(actual->GetUpAxis()));
}

// Compares a tree of nodes depth first, and both pointers must be non-null. The path uses the
// expected node's name, so a renamed node is reported under its expected name, and so are its
// children. A child without a partner shows only in the child count.
void OxColladaCompare::compareNode(const std::string& where, const FCDENode* expected, const FCDENode* actual)
{
    const std::string at = where + "/" + expected->GetName();
    differ(at + " name", expected->GetName(), actual->GetName());
    differ(at + " content", expected->GetContent(), actual->GetContent());
    differ(at + " attributes", countText(expected->GetAttributeCount()), countText(actual->GetAttributeCount()));
    // Attributes pair by position, with name and value joined in one text. The same attributes in
    // another order therefore count as differences.
    for (size_t i = 0; i < std::min(expected->GetAttributeCount(), actual->GetAttributeCount()); ++i) {
        const FCDEAttribute& e = expected->GetAttribute(i);
        const FCDEAttribute& a = actual->GetAttribute(i);
        differ(at + " attribute[" + std::to_string(i) + "]", e.name + "=" + e.value, a.name + "=" + a.value);
    }
    differ(at + " children", countText(expected->GetChildNodeCount()), countText(actual->GetChildNodeCount()));
    for (size_t i = 0; i < std::min(expected->GetChildNodeCount(), actual->GetChildNodeCount()); ++i)
        compareNode(at, expected->GetChildNode(i), actual->GetChildNode(i));
}

// Both extras must be non-null, as the type count is read from each without a test. Types pair by
// their position among those that have techniques: an expected list of an empty type followed by
// "A" matches an actual list of "A" alone.
void OxColladaCompare::compareExtra(const std::string& where, const FCDExtra* expected, const FCDExtra* actual)
{
    // Types without techniques are not written, so only the others count.
    const auto typesWithContent = [](const FCDExtra* extra) {
        std::vector<const FCDEType*> types;
        for (size_t i = 0; i < extra->GetTypeCount(); ++i)
            if (extra->GetType(i)->GetTechniqueCount() > 0)
                types.push_back(extra->GetType(i));
        return types;
    };
    const std::vector<const FCDEType*> e = typesWithContent(expected);
    const std::vector<const FCDEType*> a = typesWithContent(actual);
    differ(where + "/extra types", countText(e.size()), countText(a.size()));
    for (size_t t = 0; t < std::min(e.size(), a.size()); ++t) {
        const std::string at = where + "/extra[" + e[t]->GetName() + "]";
        differ(at + " type", e[t]->GetName(), a[t]->GetName());
        differ(at + " techniques", countText(e[t]->GetTechniqueCount()), countText(a[t]->GetTechniqueCount()));
        for (size_t i = 0; i < std::min(e[t]->GetTechniqueCount(), a[t]->GetTechniqueCount()); ++i) {
            const FCDETechnique* et = e[t]->GetTechnique(i);
            const FCDETechnique* at2 = a[t]->GetTechnique(i);
            differ(at + " profile", et->GetProfile(), at2->GetProfile());
            // A technique is passed as the root node of its own tree, so its content, attributes
            // and children are compared by the same recursion as any node below it.
            compareNode(at + "/" + et->GetProfile(), et, at2);
        }
    }
}

// Compares what entities have in common first, then what belongs to their kind. The path takes the
// expected id, so a changed id is reported under the old one and does not stop the rest of the
// comparison.
void OxColladaCompare::compareEntity(const std::string& where, FCDEntity* expected, FCDEntity* actual)
{
    const std::string at = where + "/" + expected->GetDaeId();
    differ(at + " id", expected->GetDaeId(), actual->GetDaeId());
    differ(at + " name", expected->GetName(), actual->GetName());
    differ(at + " note", expected->GetNote(), actual->GetNote());
    if (expected->GetAsset() != nullptr || actual->GetAsset() != nullptr)
        compareAsset(at + "/asset", expected->GetAsset(), actual->GetAsset());
    compareExtra(at, expected->GetExtra(), actual->GetExtra());
    // The expected entity's type picks the comparison, and the actual one must be of the same
    // type, because the result of its cast is used without a test. compareLibrary meets this by
    // pairing entities from two libraries of the same T.
    if (auto* geometry = dynamic_cast<FCDGeometry*>(expected))
        compareGeometry(at, geometry, dynamic_cast<FCDGeometry*>(actual));
    if (auto* controller = dynamic_cast<FCDController*>(expected))
        compareController(at, controller, dynamic_cast<FCDController*>(actual));
    // The physics comparison runs for each entity, whatever its type, and reports through the
    // callback, so its findings join the same list in the order they are found. The callback
    // captures this, which is valid here because the comparer is a temporary that ends with the
    // statement.
    OxColladaPhysicsCompare([this](const std::string& place, const std::string& mine, const std::string& theirs) {
        differ(place, mine, theirs);
    }).compareEntity(at, expected, actual);
}

// Floats compare by their text, which is what a file carries.
void OxColladaCompare::compareFloats(const std::string& where, const std::vector<float>& expected,
                                     const std::vector<float>& actual)
{
    differ(where, listText(expected), listText(actual));
}

// Levels pair by index. The type names of their contents are compared first, so a mesh facing a
// spline is reported there; the detailed comparisons run only where both sides hold the same kind,
// which keeps the casts to that kind valid.
void OxColladaCompare::compareGeometry(const std::string& where, const FCDGeometry* expected, const FCDGeometry* actual)
{
    differ(where + " levels", countText(expected->GetLevelCount()), countText(actual->GetLevelCount()));
    for (size_t level = 0; level < std::min(expected->GetLevelCount(), actual->GetLevelCount()); ++level) {
        const std::string at = where + "/level[" + std::to_string(level) + "]";
        const FCDObject* e = expected->GetContent(level);
        const FCDObject* a = actual->GetContent(level);
        differ(at + " content", e ? e->GetObjectType().GetTypeName() : "none", a ? a->GetObjectType().GetTypeName() : "none");
        if (expected->IsMesh(level) && actual->IsMesh(level))
            compareMesh(at, expected->GetMesh(level), actual->GetMesh(level));
        if (expected->IsSpline(level) && actual->IsSpline(level)) {
            const FCDGeometrySpline* es = expected->GetSpline(level);
            const FCDGeometrySpline* as = actual->GetSpline(level);
            differ(at + " splines", countText(es->GetSplineCount()), countText(as->GetSplineCount()));
            for (size_t i = 0; i < std::min(es->GetSplineCount(), as->GetSplineCount()); ++i)
                compareSpline(at + "/spline[" + std::to_string(i) + "]", es->GetSpline(i), as->GetSpline(i));
        }
        if (expected->IsPSurface(level) && actual->IsPSurface(level)) {
            const FCDGeometryPSurface* es = expected->GetPSurface(level);
            const FCDGeometryPSurface* as = actual->GetPSurface(level);
            differ(at + " surfaces", countText(es->GetSurfaceCount()), countText(as->GetSurfaceCount()));
            for (size_t i = 0; i < std::min(es->GetSurfaceCount(), as->GetSurfaceCount()); ++i)
                compareSurface(at + "/surface[" + std::to_string(i) + "]", es->GetSurface(i), as->GetSurface(i));
        }
    }
}

void OxColladaCompare::compareMesh(const std::string& where, const FCDGeometryMesh* expected, const FCDGeometryMesh* actual)
{
    differ(where + " convex", countText(expected->IsConvex()), countText(actual->IsConvex()));
    differ(where + " convex_hull_of", expected->GetConvexHullOf(), actual->GetConvexHullOf());
    differ(where + " sources", countText(expected->GetSourceCount()), countText(actual->GetSourceCount()));
    // Sources pair by position, not by id. Two equal sources in swapped order are reported as
    // differing in id, and in their data wherever that is not the same.
    for (size_t i = 0; i < std::min(expected->GetSourceCount(), actual->GetSourceCount()); ++i) {
        const FCDGeometrySource* e = expected->GetSource(i);
        const FCDGeometrySource* a = actual->GetSource(i);
        const std::string at = where + "/source[" + e->GetDaeId() + "]";
        differ(at + " id", e->GetDaeId(), a->GetDaeId());
        differ(at + " name", e->GetName(), a->GetName());
        // One is added before the conversion to size_t, so a type of -1 reads as "0" instead of
        // wrapping round to the largest size_t.
        differ(at + " type", countText(size_t(e->GetType() + 1)), countText(size_t(a->GetType() + 1)));
        differ(at + " stride", countText(e->GetStride()), countText(a->GetStride()));
        compareFloats(at + " data", e->GetData(), a->GetData());
        compareExtra(at, e->GetExtra(), a->GetExtra());
    }
    // The vertex sources are joined into one text of ids. This checks which sources are used and
    // in what order; their data was compared in the loop above.
    std::string expectedVertices, actualVertices;
    for (const FCDGeometrySource* source : expected->GetVertexSources())
        expectedVertices += source->GetDaeId() + " ";
    for (const FCDGeometrySource* source : actual->GetVertexSources())
        actualVertices += source->GetDaeId() + " ";
    differ(where + " vertex sources", expectedVertices, actualVertices);
    differ(where + " sets", countText(expected->GetPolygonsCount()), countText(actual->GetPolygonsCount()));
    // Polygon sets also pair by position. Face sizes, hole faces and indices are each compared as
    // a whole list, so one changed index gives one difference for that input and not one per face.
    for (size_t i = 0; i < std::min(expected->GetPolygonsCount(), actual->GetPolygonsCount()); ++i) {
        const FCDGeometryPolygons* e = expected->GetPolygons(i);
        const FCDGeometryPolygons* a = actual->GetPolygons(i);
        const std::string at = where + "/set[" + std::to_string(i) + "]";
        differ(at + " type", countText(e->GetPrimitiveType()), countText(a->GetPrimitiveType()));
        differ(at + " material", e->GetMaterialSemantic(), a->GetMaterialSemantic());
        differ(at + " faces", listText(e->GetFaceVertexCounts()), listText(a->GetFaceVertexCounts()));
        differ(at + " holes", listText(e->GetHoleFaces()), listText(a->GetHoleFaces()));
        differ(at + " inputs", countText(e->GetInputCount()), countText(a->GetInputCount()));
        for (size_t j = 0; j < std::min(e->GetInputCount(), a->GetInputCount()); ++j) {
            const FCDGeometryPolygonsInput* ei = e->GetInput(j);
            const FCDGeometryPolygonsInput* ai = a->GetInput(j);
            const std::string input = at + "/input[" + std::to_string(j) + "]";
            // An input may have no source, hence the test on each side before the id is read.
            differ(input + " source", ei->GetSource() ? ei->GetSource()->GetDaeId() : "none",
                   ai->GetSource() ? ai->GetSource()->GetDaeId() : "none");
            differ(input + " offset", countText(ei->GetOffset()), countText(ai->GetOffset()));
            // The set is printed in its own type; countText would first convert it to size_t,
            // which would turn a negative number into a huge one.
            differ(input + " set", std::to_string(ei->GetSet()), std::to_string(ai->GetSet()));
            differ(input + " indices", listText(ei->GetIndices()), listText(ai->GetIndices()));
        }
        compareExtra(at, e->GetExtra(), a->GetExtra());
    }
}

// Used for the splines of a geometry as well as for the trim curves of a surface; the path tells
// which. Control vertices and segments are separate lists with separate counts, each compared over
// its shorter length.
void OxColladaCompare::compareSpline(const std::string& where, const FCDSpline* expected, const FCDSpline* actual)
{
    differ(where + " closed", countText(expected->IsClosed()), countText(actual->IsClosed()));
    const auto& ev = expected->GetControlVertices();
    const auto& av = actual->GetControlVertices();
    differ(where + " vertices", countText(ev.size()), countText(av.size()));
    for (size_t i = 0; i < std::min(ev.size(), av.size()); ++i) {
        const std::string at = where + "/cv[" + std::to_string(i) + "]";
        differ(at + " interpolation", countText(ev[i].interpolation), countText(av[i].interpolation));
        differ(at + " position", vectorText(ev[i].position), vectorText(av[i].position));
        // Tangents are compared only for Bezier vertices and weights only for NURBS ones, so
        // values left in those fields under another interpolation make no difference. The expected
        // vertex decides; if the actual one has another interpolation, the line above has reported
        // that.
        if (ev[i].interpolation == FUDaeInterpolation::BEZIER) {
            differ(at + " in", vectorText(ev[i].inTangent), vectorText(av[i].inTangent));
            differ(at + " out", vectorText(ev[i].outTangent), vectorText(av[i].outTangent));
        }
        if (ev[i].interpolation == FUDaeInterpolation::NURBS)
            differ(at + " weight", FUStringConversion::ToString(ev[i].weight), FUStringConversion::ToString(av[i].weight));
    }
    const auto& es = expected->GetSegments();
    const auto& as = actual->GetSegments();
    differ(where + " segments", countText(es.size()), countText(as.size()));
    for (size_t i = 0; i < std::min(es.size(), as.size()); ++i) {
        const std::string at = where + "/segment[" + std::to_string(i) + "]";
        differ(at + " degree", countText(es[i].degree), countText(as[i].degree));
        // Knots go through as one list, so a segment with a knot more or less is seen here without
        // a count of its own.
        compareFloats(at + " knots", es[i].knots, as[i].knots);
    }
    compareExtra(where, expected->GetExtra(), actual->GetExtra());
}

// Compares the surface's own values, then its trim curves, and last its texture surface through a
// call to itself. That recursion ends at the first level where either side has no texture surface.
void OxColladaCompare::compareSurface(const std::string& where, const FCDGeometryNURBSSurface* expected,
                                      const FCDGeometryNURBSSurface* actual)
{
    differ(where + " name", expected->GetName(), actual->GetName());
    differ(where + " material", expected->GetMaterial(), actual->GetMaterial());
    // The space between the degrees is needed: without it, 1 and 12 would read the same as 11 and
    // 2. The closed flags below need none, as each gives a single digit, "10" being closed in U
    // only.
    differ(where + " degrees", countText(expected->GetUDegree()) + " " + countText(expected->GetVDegree()),
           countText(actual->GetUDegree()) + " " + countText(actual->GetVDegree()));
    differ(where + " closed", countText(expected->IsClosedU()) + countText(expected->IsClosedV()),
           countText(actual->IsClosedU()) + countText(actual->IsClosedV()));
    differ(where + " flip", countText(expected->GetFlipNormals()), countText(actual->GetFlipNormals()));
    // The control vertices of each side are joined into one text with three numbers for each, so a
    // different number of them shows up without a separate count. The weights are a list of their
    // own and are compared next.
    std::string e, a;
    for (const FMVector3& v : expected->GetControlVertices())
        e += vectorText(v);
    for (const FMVector3& v : actual->GetControlVertices())
        a += vectorText(v);
    differ(where + " cvs", e, a);
    compareFloats(where + " weights", expected->GetWeights(), actual->GetWeights());
    compareFloats(where + " uknots", expected->GetUKnots(), actual->GetUKnots());
    compareFloats(where + " vknots", expected->GetVKnots(), actual->GetVKnots());
    differ(where + " trim groups", countText(expected->GetTrimGroupCount()), countText(actual->GetTrimGroupCount()));
    // A trim group is itself a set of splines, so there are two levels of counts: the groups of
    // the surface, then the splines of each group. Both loops stop at the shorter side.
    for (size_t t = 0; t < std::min(expected->GetTrimGroupCount(), actual->GetTrimGroupCount()); ++t) {
        const FCDGeometrySpline* eg = expected->GetTrimGroup(t);
        const FCDGeometrySpline* ag = actual->GetTrimGroup(t);
        const std::string at = where + "/trim[" + std::to_string(t) + "]";
        differ(at + " splines", countText(eg->GetSplineCount()), countText(ag->GetSplineCount()));
        for (size_t s = 0; s < std::min(eg->GetSplineCount(), ag->GetSplineCount()); ++s)
            compareSpline(at + "/spline[" + std::to_string(s) + "]", eg->GetSpline(s), ag->GetSpline(s));
    }
    // From here on, at is the actual texture surface; the path of the same name belonged to the
    // loop above and ended with it.
    const FCDGeometryNURBSSurface* et = expected->GetTextureSurface();
    const FCDGeometryNURBSSurface* at = actual->GetTextureSurface();
    differ(where + " texture surface", et ? "yes" : "no", at ? "yes" : "no");
    if (et != nullptr && at != nullptr)
        compareSurface(where + "/texture", et, at);
}

// The skin and morph parts are looked at independently, and each is first compared for presence. A
// controller that is a skin on one side and a morph on the other gives two differences, one for
// each part, and no details.
void OxColladaCompare::compareController(const std::string& where, const FCDController* expected, const FCDController* actual)
{
    const FCDSkinController* es = expected->GetSkinController();
    const FCDSkinController* as = actual->GetSkinController();
    differ(where + " skin", es ? "yes" : "no", as ? "yes" : "no");
    if (es != nullptr && as != nullptr) {
        differ(where + " skin target", idOf(es->GetTarget()), idOf(as->GetTarget()));
        differ(where + " bind shape", matrixText(es->GetBindShapeTransform()), matrixText(as->GetBindShapeTransform()));
        differ(where + " joints", countText(es->GetJointCount()), countText(as->GetJointCount()));
        // Joints pair by position. The path does not carry the index, so the joint's place in the
        // list has to be found from the ids or matrices in the message.
        for (size_t i = 0; i < std::min(es->GetJointCount(), as->GetJointCount()); ++i) {
            differ(where + " joint id", es->GetJoint(i).id, as->GetJoint(i).id);
            differ(where + " joint bind pose", matrixText(es->GetJoint(i).bindPoseInverse),
                   matrixText(as->GetJoint(i).bindPoseInverse));
        }
        differ(where + " influences", countText(es->GetInfluenceCount()), countText(as->GetInfluenceCount()));
        // Builds one text per vertex from its pairs: 2 and 0.5 give "2", a colon and the text of
        // 0.5, then a space. The order counts, so the same pairs listed in another order are a
        // difference. Each vertex has its own path, which keeps a change to one vertex to one
        // line.
        for (size_t v = 0; v < std::min(es->GetInfluenceCount(), as->GetInfluenceCount()); ++v) {
            std::string e, a;
            for (const auto& pair : es->GetVertexInfluence(v))
                e += std::to_string(pair.first) + ":" + FUStringConversion::ToString(pair.second) + " ";
            for (const auto& pair : as->GetVertexInfluence(v))
                a += std::to_string(pair.first) + ":" + FUStringConversion::ToString(pair.second) + " ";
            differ(where + "/vertex[" + std::to_string(v) + "]", e, a);
        }
    }
    const FCDMorphController* em = expected->GetMorphController();
    const FCDMorphController* am = actual->GetMorphController();
    differ(where + " morph", em ? "yes" : "no", am ? "yes" : "no");
    if (em != nullptr && am != nullptr) {
        differ(where + " method", countText(em->GetMethod()), countText(am->GetMethod()));
        differ(where + " base", idOf(em->GetBaseTarget()), idOf(am->GetBaseTarget()));
        differ(where + " targets", countText(em->GetTargetCount()), countText(am->GetTargetCount()));
        // Targets pair by position and are compared by the id of their geometry. The shapes
        // themselves are compared where the geometry library is walked, so a changed shape is not
        // reported again here.
        for (size_t i = 0; i < std::min(em->GetTargetCount(), am->GetTargetCount()); ++i) {
            differ(where + " target", idOf(em->GetTarget(i)->GetGeometry()), idOf(am->GetTarget(i)->GetGeometry()));
            // The cast passes ToString a plain float on both sides, so only the value of the
            // weight is compared.
            differ(where + " weight", FUStringConversion::ToString(float(em->GetTarget(i)->GetWeight())),
                   FUStringConversion::ToString(float(am->GetTarget(i)->GetWeight())));
        }
    }
}

// The definition sits in this source file, so it is instantiated just for the types that calls in
// this file use; a call from another source file would need an instantiation here. Each T must
// convert to FCDEntity, as the entities are passed on as that base type.
template <class T>
void OxColladaCompare::compareLibrary(const std::string& where, const FCDLibrary<T>* expected, const FCDLibrary<T>* actual)
{
    if (expected->GetAsset() != nullptr || actual->GetAsset() != nullptr)
        compareAsset(where + "/asset", expected->GetAsset(), actual->GetAsset());
    compareExtra(where, expected->GetExtra(), actual->GetExtra());
    differ(where + " entities", countText(expected->GetEntityCount()), countText(actual->GetEntityCount()));
    // Entities pair by position, so the order within a library is part of the comparison. One
    // entity extra at the end gives only the count difference; one inserted at the front sets each
    // later entity against the wrong partner.
    for (size_t i = 0; i < std::min(expected->GetEntityCount(), actual->GetEntityCount()); ++i)
        compareEntity(where, expected->GetEntity(i), actual->GetEntity(i));
}

// Returns a copy of the list, empty when no difference was found. The calls below set the order of
// the messages, and the first argument of each becomes the start of its paths. A library takes
// part only through its own call here, so a new kind needs a line of its own.
std::vector<std::string> OxColladaCompare::compare(const FCDocument& expected, const FCDocument& actual)
{
    // Clearing first lets one object serve for several comparisons without carrying over earlier
    // differences.
    m_differences.clear();
    differ("version", expected.GetVersion().ToString(), actual.GetVersion().ToString());
    compareAsset("asset", expected.GetAsset(), actual.GetAsset());
    compareExtra("document", expected.GetExtra(), actual.GetExtra());
    compareLibrary("animation_clips", expected.GetAnimationClipLibrary(), actual.GetAnimationClipLibrary());
    compareLibrary("animations", expected.GetAnimationLibrary(), actual.GetAnimationLibrary());
    compareLibrary("cameras", expected.GetCameraLibrary(), actual.GetCameraLibrary());
    compareLibrary("controllers", expected.GetControllerLibrary(), actual.GetControllerLibrary());
    compareLibrary("effects", expected.GetEffectLibrary(), actual.GetEffectLibrary());
    compareLibrary("emitters", expected.GetEmitterLibrary(), actual.GetEmitterLibrary());
    compareLibrary("force_fields", expected.GetForceFieldLibrary(), actual.GetForceFieldLibrary());
    compareLibrary("geometries", expected.GetGeometryLibrary(), actual.GetGeometryLibrary());
    compareLibrary("images", expected.GetImageLibrary(), actual.GetImageLibrary());
    compareLibrary("lights", expected.GetLightLibrary(), actual.GetLightLibrary());
    compareLibrary("materials", expected.GetMaterialLibrary(), actual.GetMaterialLibrary());
    compareLibrary("visual_scenes", expected.GetVisualSceneLibrary(), actual.GetVisualSceneLibrary());
    compareLibrary("physics_materials", expected.GetPhysicsMaterialLibrary(), actual.GetPhysicsMaterialLibrary());
    compareLibrary("physics_models", expected.GetPhysicsModelLibrary(), actual.GetPhysicsModelLibrary());
    compareLibrary("physics_scenes", expected.GetPhysicsSceneLibrary(), actual.GetPhysicsSceneLibrary());
    return m_differences;
}
