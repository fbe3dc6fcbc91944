#pragma once

#include <QString>
#include <QVector>

#include "ktime.h"

#include "fbxsdk_export.h"

// One animated channel: keys in time order, each a float value with its
// interpolation. Changes belong between keyModifyBegin and keyModifyEnd.
class FBXSDK_EXPORT KFCurve {
public:
    enum Interpolation { Constant = 0x2, Linear = 0x4, Cubic = 0x8 };

    explicit KFCurve(const QString& name) : name(name) {}
    QString getName() const { return name; }

    void keyModifyBegin() { ++modifyDepth; }
    void keyModifyEnd();
    bool isBeingModified() const { return modifyDepth > 0; }

    // The index of the key at `time`: a key already there is kept (its value
    // and interpolation are then replaced by the caller), else a new key with
    // value 0 and cubic interpolation is inserted in time order.
    int keyAdd(KTime time);
    void keySetValue(int i, float value);
    // Sets the interpolation bits: Linear clears Constant and Cubic.
    void keySetInterpolation(int i, Interpolation interpolation);

    int keyGetCount() const { return keys.size(); }
    KTime keyGetTime(int i) const { return keys.value(i).time; }
    float keyGetValue(int i) const { return keys.value(i).value; }
    Interpolation keyGetInterpolation(int i) const { return keys.value(i).interpolation; }

private:
    struct Key {
        KTime time;
        float value = 0.0f;
        Interpolation interpolation = Cubic;
    };
    QString name;
    QVector<Key> keys;
    int modifyDepth = 0;
};
