/*
 * Answers interface queries from one table: a row for each implementation class gives the names it
 * knows and what happens to the caller's slot when a name is unknown. The query finds the row by a
 * linear search, then walks the row's names and the caller's part pointers in step, so the two
 * lists must agree in order. The table is constant; the object's own pointers come in with each
 * call.
 */
#include "cioquerytable.h"

#include <cstring>

namespace {

enum class CioUnknownName { StoresNull, LeavesUnchanged };

struct CioQueryRow {
    CioQueryTable::Class implementation;
    // At most three names; the entries a row leaves out are null and end the comparison early. A
    // fourth name needs both this bound and the loop's limit in Answer raised.
    const char* names[3];
    CioUnknownName unknownName;
};

using C = CioQueryTable::Class;
constexpr CioUnknownName kNull = CioUnknownName::StoresNull;
constexpr CioUnknownName kUnchanged = CioUnknownName::LeavesUnchanged;

// The order within a row pairs each name with a caller's part. GeometryInstance and NodeInstance
// put ICioExtra before ICioDom, the reverse of the other rows that have both, so swapping names
// here without swapping the parts at the call hands out the wrong pointer.
const CioQueryRow kCioQueryRows[] = {
    {C::Document, {"ICioDocument", "ICioDom"}, kNull},
    {C::Asset, {"ICioAsset", "ICioDom"}, kNull},
    {C::Scene, {"ICioScene", "ICioDom"}, kUnchanged},
    {C::Image, {"ICioImage", "ICioDom"}, kNull},
    {C::CustomSettings, {"ICioCustomSettings", "ICioDom", "ICioExtra"}, kNull},
    {C::AnimatedParameter, {"ICioAnimatedParameter", "ICioUnknown"}, kUnchanged},
    {C::AnimationCurve, {"ICioAnimationCurve", "ICioUnknown"}, kUnchanged},
    {C::Geometry, {"ICioGeometry", "ICioDom"}, kNull},
    {C::Polygon, {"ICioPolygon"}, kUnchanged},
    {C::Polygons, {"ICioPolygons", "ICioDom"}, kNull},
    {C::Lines, {"ICioLines", "ICioDom"}, kNull},
    {C::LineStrips, {"ICioLineStrips", "ICioDom"}, kNull},
    {C::TriFans, {"ICioTriFans", "ICioDom"}, kNull},
    {C::TriStrips, {"ICioTriStrips", "ICioDom"}, kNull},
    {C::Float2Source, {"ICioFloat2Source", "ICioDom"}, kNull},
    {C::Float3Source, {"ICioFloat3Source", "ICioDom"}, kNull},
    {C::IntSource, {"ICioIntSource", "ICioDom", "ICioExtra"}, kNull},
    {C::FacetGroup, {"ICioFacetGroup", "ICioDom", "ICioExtra"}, kNull},
    {C::FacetGroupList, {"ICioFacetGroupList", "ICioDom", "ICioExtra"}, kNull},
    {C::GeometryInstance, {"ICioGeometryInstance", "ICioExtra", "ICioDom"}, kNull},
    {C::GeometryAccumulator, {"ICioGeometryAccumulator"}, kNull},
    {C::GeometrySplitter, {"ICioGeometrySplitter"}, kNull},
    {C::FigureAccumulator, {"ICioFigureAccumulator"}, kNull},
    {C::BoneAccumulator, {"ICioBoneAccumulator"}, kNull},
    {C::MorphAccumulator, {"ICioMorphAccumulator"}, kNull},
    {C::MorphTarget, {"ICioMorphTarget"}, kNull},
    {C::WeightAccumulator, {"ICioWeightAccumulator"}, kNull},
    {C::Morph, {"ICioMorph", "ICioDom"}, kNull},
    {C::Skin, {"ICioSkin", "ICioDom"}, kNull},
    {C::SkinInstance, {"ICioSkinInstance", "ICioDom"}, kNull},
    {C::Light, {"ICioLight", "ICioDom"}, kNull},
    {C::LightInstance, {"ICioLightInstance", "ICioDom"}, kNull},
    {C::Camera, {"ICioCamera", "ICioDom"}, kNull},
    {C::CameraInstance, {"ICioCameraInstance", "ICioDom"}, kNull},
    {C::PoserJoint, {"ICioPoserJoint", "ICioDom"}, kNull},
    {C::MorphInstance, {"ICioMorphInstance", "ICioDom", "ICioExtra"}, kNull},
    {C::PoserIKChain, {"ICioPoserIKChain", "ICioDom", "ICioExtra"}, kNull},
    {C::Property, {"ICioProperty", "ICioDom", "ICioExtra"}, kNull},
    {C::PropertyLink, {"ICioPropertyLink", "ICioDom", "ICioExtra"}, kNull},
    {C::NodeInstance, {"ICioNodeInstance", "ICioExtra", "ICioDom"}, kNull},
    {C::PoserRig, {"ICioPoserRig", "ICioExtra"}, kNull},
    {C::Node, {"ICioNode", "ICioDom", "ICioPropertyHolder"}, kUnchanged},
    {C::Material, {"ICioMaterial", "ICioDom", "ICioPropertyHolder"}, kNull},
    {C::Transform, {"ICioTransform", "ICioUnknown"}, kUnchanged},
    {C::TranslationTransform, {"ICioTranslationTransform", "ICioTransform", "ICioUnknown"}, kUnchanged},
    {C::RotationTransform, {"ICioRotationTransform", "ICioTransform", "ICioUnknown"}, kUnchanged},
    {C::ScaleTransform, {"ICioScaleTransform", "ICioTransform", "ICioUnknown"}, kUnchanged},
    {C::MatrixTransform, {"ICioMatrixTransform", "ICioTransform", "ICioUnknown"}, kUnchanged},
};

const CioQueryRow* cioQueryRow(C implementation)
{
    for (const CioQueryRow& row : kCioQueryRows) {
        if (row.implementation == implementation)
            return &row;
    }
    return nullptr;
}

} // namespace

void* CioQueryTable::Answer(Class implementation, const char* name, void** out, std::initializer_list<void*> parts)
{
    const CioQueryRow* row = cioQueryRow(implementation);
    void* match = nullptr;
    // Kept apart from match so that a name answered with a null part still counts as found and is
    // stored.
    bool found = false;
    auto part = parts.begin();
    // For MatrixTransform, "ICioTransform" fails at i = 0 and matches at i = 1, giving the second
    // part; "ICioDom" matches none of the three. A null name skips the loop and counts as unknown.
    for (int i = 0; name && row && i < 3 && row->names[i] && part != parts.end(); ++i, ++part) {
        if (std::strcmp(name, row->names[i]) == 0) {
            match = *part;
            found = true;
            break;
        }
    }
    // Without a slot the row's rule plays no part: an unknown name gives null.
    if (!out)
        return match;
    if (found || !row || row->unknownName == CioUnknownName::StoresNull)
        *out = match;
    // For a LeavesUnchanged class and an unknown name this is the caller's earlier value, so a
    // non-null result does not prove a match.
    return *out;
}
