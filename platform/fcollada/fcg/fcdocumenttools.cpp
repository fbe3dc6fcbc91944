/*
 * Turns a whole document to a new up axis and length unit by rewriting its stored numbers in
 * place. The entry point derives one Conversion from the asset's old axis and unit, applies it to
 * scene nodes, geometries and skins, and writes the new axis and unit to the asset last. All
 * passes must share that Conversion, because mesh points, node transforms and bind matrices fit
 * together only when turned and scaled alike. Points are turned and scaled, directions are only
 * turned, and matrices are wrapped between the rotation and its inverse.
 */
#include "fcdocumenttools.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "fcdasset.h"
#include "fcdcontroller.h"
#include "fcdentityinstance.h"
#include "fcdgeometry.h"
#include "fcdgeometrymesh.h"
#include "fcdgeometrynurbssurface.h"
#include "fcdgeometrypsurface.h"
#include "fcdgeometrysource.h"
#include "fcdgeometryspline.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "fcdskincontroller.h"
#include "fcdspline.h"
#include "fcdtlookat.h"
#include "fcdtmatrix.h"
#include "fcdtquaternion.h"
#include "fcdtrotation.h"
#include "fcdtscale.h"
#include "fcdtskew.h"
#include "fcdttranslation.h"

namespace {

// The conversion of one document: a rotation and a length scale.
struct Conversion {
    FMMatrix44 rotation;
    FMMatrix44 inverse;
    float lengthScale = 1.0f;
    // False when the axes already agree; a pure change of unit then adds no compensating matrices
    // to camera and light nodes.
    bool turned = false;

    // Taking the translation off leaves just the turning part. No length scale is applied, so a
    // unit normal stays a unit normal.
    FMVector3 Direction(const FMVector3& v) const { return rotation.TransformCoordinate(v) - rotation.GetTranslation(); }
    FMVector3 Point(const FMVector3& p) const { return Direction(p) * lengthScale; }
    // The wrapped matrix does to turned points what m did to the old ones. Row 3 holds the
    // translation, the one part that is a length, so it alone is scaled: with no turn and a scale
    // of 0.01, a translation of (100, 0, 0) becomes (1, 0, 0).
    FMMatrix44 Matrix(const FMMatrix44& m) const
    {
        FMMatrix44 result = rotation * m * inverse;
        result.m[3][0] *= lengthScale;
        result.m[3][1] *= lengthScale;
        result.m[3][2] *= lengthScale;
        return result;
    }
};

// The axis comes from the cross product and the angle from the dot product: from (0, 1, 0) to (0,
// 0, 1) gives axis (1, 0, 0) and cosine 0, a turn of 90 degrees.
FMMatrix44 rotationBetween(const FMVector3& from, const FMVector3& to)
{
    const FMVector3 a = from.Normalized(), b = to.Normalized();
    // Rounding can push the dot product of two unit vectors just past 1, where acos would return
    // NaN.
    const float cosine = std::max(-1.0f, std::min(1.0f, a.Dot(b)));
    FMVector3 axis = a.Cross(b);
    // The cross product vanishes for equal and for opposite axes alike, so the sign of the cosine
    // has to tell them apart.
    if (axis.Length() < 1e-6f) {
        if (cosine > 0.0f)
            return FMMatrix44();
        // Opposite axes: a half turn about any perpendicular axis.
        axis = std::fabs(a.x) < 0.9f ? a.Cross(FMVector3::XAxis()) : a.Cross(FMVector3::YAxis());
    }
    FMMatrix44 m = FCDTRotation::MatrixOf({axis.Normalized(), std::acos(cosine) * 180.0f / 3.14159265358979f});
    // Quarter turns between axes come out exact.
    for (int i = 0; i < 16; ++i) {
        // Snaps values within 1e-6 of 0, 1 or -1, so that rounding in the sine and cosine does not
        // leave tiny stray components in every converted coordinate.
        float& v = m.Values()[i];
        v = std::fabs(v) < 1e-6f ? 0.0f : std::fabs(std::fabs(v) - 1.0f) < 1e-6f ? std::copysign(1.0f, v) : v;
    }
    return m;
}

void convertTransform(FCDTransform* transform, const Conversion& c)
{
    switch (transform->GetType()) {
    case FCDTransform::TRANSLATION: {
        auto* t = static_cast<FCDTTranslation*>(transform);
        t->SetTranslation(c.Point(t->GetTranslation()));
        break;
    }
    case FCDTransform::ROTATION: {
        auto* r = static_cast<FCDTRotation*>(transform);
        // Turning the axis and keeping the angle gives the same result as wrapping the rotation's
        // matrix between R and its inverse.
        r->SetAngleAxis({c.Direction(r->GetAngleAxis().axis), r->GetAngleAxis().angle});
        break;
    }
    case FCDTransform::QUATERNION: {
        auto* q = static_cast<FCDTQuaternion*>(transform);
        const FMVector4 value = q->GetQuaternion();
        // The vector part lies along the rotation axis and turns with it; w depends on the angle
        // alone and stays.
        const FMVector3 axis = c.Direction({value.x, value.y, value.z});
        q->SetQuaternion({axis.x, axis.y, axis.z, value.w});
        break;
    }
    case FCDTransform::SCALE: {
        auto* s = static_cast<FCDTScale*>(transform);
        const FMVector3 turned = c.Direction(s->GetScale());
        s->SetScale({std::fabs(turned.x), std::fabs(turned.y), std::fabs(turned.z)});
        break;
    }
    case FCDTransform::MATRIX: {
        auto* m = static_cast<FCDTMatrix*>(transform);
        m->SetTransform(c.Matrix(m->GetTransform()));
        break;
    }
    case FCDTransform::LOOKAT: {
        auto* l = static_cast<FCDTLookAt*>(transform);
        const FMLookAt& v = l->GetLookAt();
        l->SetLookAt({c.Point(v.eye), c.Point(v.target), c.Direction(v.up)});
        break;
    }
    case FCDTransform::SKEW: {
        auto* k = static_cast<FCDTSkew*>(transform);
        const FMSkew& v = k->GetSkew();
        k->SetSkew({v.angle, c.Direction(v.rotateAxis), c.Direction(v.aroundAxis)});
        break;
    }
    default: // aim and path follow their targets
        break;
    }
}

// Cameras and lights look along their own -Z with +Y up whatever the
// document's up axis.
bool holdsViewOrLight(const FCDSceneNode* node)
{
    for (size_t i = 0; i < node->GetInstanceCount(); ++i) {
        const FCDEntity::Type type = node->GetInstance(i)->GetEntityType();
        if (type == FCDEntity::CAMERA || type == FCDEntity::LIGHT)
            return true;
    }
    return false;
}

void addMatrix(FCDSceneNode* node, const FMMatrix44& matrix, int index)
{
    if (auto* added = static_cast<FCDTMatrix*>(node->AddTransform(FCDTransform::MATRIX, index)))
        added->SetTransform(matrix);
}

// Each node's transforms become rotation * local * inverse, so that meshes,
// whose points turn with them, stand where they stood. A camera or light
// keeps its own frame: its node ends in the rotation (its world matrix
// becomes rotation * world) and its children start with the inverse, so
// they stay where the rest of the tree puts them.
void convertNode(FCDSceneNode* node, const Conversion& c, std::set<FCDSceneNode*>& done, bool parentTurned)
{
    // A node reached a second time, through another parent or scene, must not be converted again,
    // or its transforms would be turned and scaled twice.
    if (!done.insert(node).second)
        return;
    for (size_t i = 0; i < node->GetTransformCount(); ++i)
        convertTransform(node->GetTransform(i), c);
    if (parentTurned)
        addMatrix(node, c.inverse, 0);
    // With local transform L, this node becomes R L R^-1 R = R L. A child then starts with R^-1,
    // which cancels the extra R before its own converted transforms apply.
    const bool turned = c.turned && holdsViewOrLight(node);
    if (turned)
        addMatrix(node, c.rotation, -1);
    for (size_t i = 0; i < node->GetChildrenCount(); ++i)
        convertNode(node->GetChild(i), c, done, turned);
}

// These sources hold directions, which are turned but not scaled. Apart from positions, other
// sources, such as texture coordinates, are left as they are.
bool isDirectionSource(FUDaeGeometryInput::Semantic type)
{
    return type == FUDaeGeometryInput::NORMAL || type == FUDaeGeometryInput::GEOTANGENT ||
           type == FUDaeGeometryInput::GEOBINORMAL || type == FUDaeGeometryInput::TEXTANGENT ||
           type == FUDaeGeometryInput::TEXBINORMAL;
}

void convertMesh(FCDGeometryMesh* mesh, const Conversion& c)
{
    for (size_t i = 0; i < mesh->GetSourceCount(); ++i) {
        FCDGeometrySource* source = mesh->GetSource(i);
        const bool position = source->GetType() == FUDaeGeometryInput::POSITION;
        if ((!position && !isDirectionSource(source->GetType())) || source->GetStride() < 3)
            continue;
        std::vector<float>& data = source->GetData();
        // Only the first three values of a group change, so a fourth at stride 4 is kept. The
        // bound also skips an incomplete last group: 7 values at stride 3 convert two groups and
        // leave the seventh.
        for (size_t at = 0; at + 2 < data.size(); at += source->GetStride()) {
            const FMVector3 value(data[at], data[at + 1], data[at + 2]);
            const FMVector3 turned = position ? c.Point(value) : c.Direction(value);
            data[at] = turned.x;
            data[at + 1] = turned.y;
            data[at + 2] = turned.z;
        }
        // The values were written through a reference, past SetData, so the change has to be
        // flagged here.
        source->SetDirtyFlag();
    }
}

// Control vertices and tangent handles are points in space; trim curves
// and texture surfaces live in the surface's parameter space and stay.
void convertCurves(FCDGeometry* geometry, size_t level, const Conversion& c)
{
    if (FCDGeometrySpline* splines = geometry->GetSpline(level)) {
        for (size_t i = 0; i < splines->GetSplineCount(); ++i) {
            FCDSpline* spline = splines->GetSpline(i);
            for (size_t v = 0; v < spline->GetControlVertices().size(); ++v) {
                FCDSpline::ControlVertex& vertex = spline->GetControlVertex(v);
                vertex.position = c.Point(vertex.position);
                vertex.inTangent = c.Point(vertex.inTangent);
                vertex.outTangent = c.Point(vertex.outTangent);
            }
            spline->SetDirtyFlag();
        }
    }
    if (FCDGeometryPSurface* surfaces = geometry->GetPSurface(level)) {
        for (size_t i = 0; i < surfaces->GetSurfaceCount(); ++i) {
            FCDGeometryNURBSSurface* surface = surfaces->GetSurface(i);
            for (FMVector3& vertex : surface->GetControlVertices())
                vertex = c.Point(vertex);
            surface->SetDirtyFlag();
        }
    }
}

} // namespace

void FCDocumentTools::StandardizeUpAxisAndLength(FCDocument* document, const FMVector3& upAxis, float metersPerUnit)
{
    if (document == nullptr)
        return;
    FCDAsset* asset = document->GetAsset();
    Conversion c;
    c.rotation = rotationBetween(asset->GetUpAxis(), upAxis);
    c.inverse = c.rotation.Inverted();
    c.turned = !(c.rotation == FMMatrix44());
    // The scale is old metres per unit over new: going from 0.01 to 1 gives 0.01, so a length of
    // 250 becomes 2.5. If either factor is not positive, the scale stays 1.
    if (metersPerUnit > 0.0f && asset->GetUnitConversionFactor() > 0.0f)
        c.lengthScale = asset->GetUnitConversionFactor() / metersPerUnit;

    // Shared by all visual scenes, so that a node reachable from two of them is converted once.
    std::set<FCDSceneNode*> done;
    FCDLibrary<FCDSceneNode>* scenes = document->GetVisualSceneLibrary();
    for (size_t i = 0; i < scenes->GetEntityCount(); ++i)
        convertNode(scenes->GetEntity(i), c, done, false);
    FCDLibrary<FCDGeometry>* geometries = document->GetGeometryLibrary();
    for (size_t i = 0; i < geometries->GetEntityCount(); ++i) {
        FCDGeometry* geometry = geometries->GetEntity(i);
        for (size_t level = 0; level < geometry->GetLevelCount(); ++level) {
            if (FCDGeometryMesh* mesh = geometry->GetMesh(level))
                convertMesh(mesh, c);
            convertCurves(geometry, level, c);
        }
    }
    FCDLibrary<FCDController>* controllers = document->GetControllerLibrary();
    for (size_t i = 0; i < controllers->GetEntityCount(); ++i) {
        FCDSkinController* skin = controllers->GetEntity(i)->GetSkinController();
        if (skin == nullptr)
            continue;
        // The bind matrices must follow the mesh points and joint nodes converted above, or the
        // skin would deform from a bind pose that no longer matches them.
        skin->SetBindShapeTransform(c.Matrix(skin->GetBindShapeTransform()));
        for (size_t j = 0; j < skin->GetJointCount(); ++j)
            skin->GetJoint(j).bindPoseInverse = c.Matrix(skin->GetJoint(j).bindPoseInverse);
    }
    // Written after the passes, since the conversion was derived from the old values. A repeated
    // call with the same axis then finds nothing left to turn.
    asset->SetUpAxis(upAxis.Normalized());
    if (metersPerUnit > 0.0f)
        asset->SetUnitConversionFactor(metersPerUnit);
}
