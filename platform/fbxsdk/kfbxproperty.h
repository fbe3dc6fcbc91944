#pragma once

#include <QString>
#include <QVector>

#include "kfbxvector4.h"

#include "fbxsdk_export.h"

class KFbxObject;
class KFCurveNode;

// A handle on one named property of an object: its value, the objects
// connected to it as sources (textures) and its curve node per take. A
// default-made handle, or one that a lookup did not find, is invalid and
// ignores every change.
class FBXSDK_EXPORT KFbxProperty {
public:
    KFbxProperty() = default;
    KFbxProperty(KFbxObject* owner, int index) : owner(owner), index(index) {}

    bool isValid() const { return owner != nullptr; }
    KFbxObject* getObject() const { return owner; }
    // The name the scene model knows it by ("Diffuse") and the name written to the file ("DiffuseColor").
    QString getName() const;
    QString getFileName() const;

    // A value of the wrong kind (three doubles for a number) is refused with false.
    bool set(double value);
    bool set(const KFbxVector4& value); // x, y, z
    bool set(bool value);
    bool set(int value);
    bool set(const QString& value);
    double getDouble() const;
    KFbxVector4 getDouble3() const;
    bool getBool() const;
    int getInt() const;
    QString getString() const;

    // Connects `source` to the property once; a null or already connected source is refused.
    bool connectSrcObject(KFbxObject* source);
    int getSrcObjectCount() const;
    KFbxObject* getSrcObject(int i) const;

    // The property's curve node in the take, made with one curve per channel
    // ("X", "Y", "Z" for three doubles; the property's channel name for a
    // number) when `create` is set and it is missing; null for a property
    // that cannot be animated.
    KFCurveNode* getKFCurveNode(bool create, const QString& take) const;

private:
    KFbxObject* owner = nullptr;
    int index = -1;
};
