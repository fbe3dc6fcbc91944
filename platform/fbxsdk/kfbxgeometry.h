#pragma once

#include <QStringList>

#include <map>
#include <memory>
#include <utility>

#include "kfbxdeformer.h"
#include "kfbxgeometrybase.h"
#include "kfcurve.h"

class KFbxShape;
class KFbxSkin;

// A geometry with deformers and morph targets. Each shape has a channel per
// take whose keys are its weight in percent.
class FBXSDK_EXPORT KFbxGeometry : public KFbxGeometryBase {
public:
    ~KFbxGeometry() override;

    // The deformer's index; a deformer already added keeps its index.
    int addDeformer(KFbxDeformer* deformer);
    int getDeformerCount() const { return deformers.size(); }
    int getDeformerCount(KFbxDeformer::EDeformerType type) const;
    KFbxDeformer* getDeformer(int i, KFbxDeformer::EDeformerType type) const;
    // The first skin deformer, or null.
    KFbxSkin* getFirstSkin() const;

    // Adds a shape under a name (the shape's own is kept) and returns its index; -1 for a null shape.
    int addShape(KFbxShape* shape, const QString& shapeName);
    int getShapeCount() const { return shapes.size(); }
    KFbxShape* getShape(int i) const;
    QString getShapeName(int i) const;
    // The weight channel of shape i in the take, made when `create` is set; null for a wrong index.
    KFCurve* getShapeChannel(int shapeIndex, const QString& take, bool create);

protected:
    using KFbxGeometryBase::KFbxGeometryBase;
    void forget(KFbxObject* gone) override;

private:
    struct NamedShape {
        KFbxShape* shape;
        QString name;
        std::map<QString, std::shared_ptr<KFCurve>> channels;
    };
    QVector<KFbxDeformer*> deformers;
    QVector<NamedShape> shapes;
};
