/*
 * Manages a geometry's deformers and its named shapes with their weight curves per take. Deformers
 * and shapes are held as plain pointers, which forget() must remove when such an object goes away;
 * the curves belong to the shape entries and go with them.
 */
#include "kfbxgeometry.h"

#include <algorithm>

#include "kfbxshape.h"
#include "kfbxskin.h"

KFbxGeometry::~KFbxGeometry() = default;

int KFbxGeometry::addDeformer(KFbxDeformer* deformer)
{
    if (!deformer)
        return -1;
    const int existing = deformers.indexOf(deformer);
    if (existing >= 0)
        return existing;
    deformers.append(deformer);
    return deformers.size() - 1;
}

int KFbxGeometry::getDeformerCount(KFbxDeformer::EDeformerType type) const
{
    return int(
        std::count_if(deformers.begin(), deformers.end(), [type](KFbxDeformer* d) { return d->getDeformerType() == type; }));
}

KFbxDeformer* KFbxGeometry::getDeformer(int i, KFbxDeformer::EDeformerType type) const
{
    // The index counts only deformers of the wanted type, as i drops on a type match alone: for i
    // = 1 the first match lowers it to 0 and the second is returned.
    for (KFbxDeformer* deformer : deformers)
        if (deformer->getDeformerType() == type && i-- == 0)
            return deformer;
    return nullptr;
}

KFbxSkin* KFbxGeometry::getFirstSkin() const
{
    // The cast relies on eSKIN being reported by KFbxSkin objects only.
    return static_cast<KFbxSkin*>(getDeformer(0, KFbxDeformer::eSKIN));
}

int KFbxGeometry::addShape(KFbxShape* shape, const QString& shapeName)
{
    if (!shape)
        return -1;
    // Unlike deformers, a shape added twice gets two entries, each with its own channels.
    shapes.append({shape, shapeName, {}});
    return shapes.size() - 1;
}

KFbxShape* KFbxGeometry::getShape(int i) const
{
    return i >= 0 && i < shapes.size() ? shapes[i].shape : nullptr;
}

QString KFbxGeometry::getShapeName(int i) const
{
    return i >= 0 && i < shapes.size() ? shapes[i].name : QString();
}

KFCurve* KFbxGeometry::getShapeChannel(int shapeIndex, const QString& take, bool create)
{
    if (shapeIndex < 0 || shapeIndex >= shapes.size() || take.isEmpty())
        return nullptr;
    auto& channels = shapes[shapeIndex].channels;
    auto found = channels.find(take);
    if (found != channels.end())
        return found->second.get();
    if (!create)
        return nullptr;
    // The curve is shared, so copies of the entry made as the vector grows keep the same curve and
    // returned pointers stay valid.
    auto curve = std::make_shared<KFCurve>(QStringLiteral("DeformPercent"));
    channels[take] = curve;
    return curve.get();
}

void KFbxGeometry::forget(KFbxObject* gone)
{
    KFbxGeometryBase::forget(gone);
    dropFrom(deformers, gone);
    // Runs backwards because a removal shifts the later entries down; their indices change for
    // callers too.
    for (int i = shapes.size() - 1; i >= 0; --i)
        if (shapes[i].shape == gone)
            shapes.remove(i);
}
