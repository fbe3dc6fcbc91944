/*
 * Keeps the keys sorted by time, one per time, and edits them by index.
 */
#include "kfcurve.h"

#include <algorithm>

void KFCurve::keyModifyEnd()
{
    // A surplus end is ignored, so the depth never goes below 0.
    if (modifyDepth > 0)
        --modifyDepth;
}

int KFCurve::keyAdd(KTime time)
{
    // The binary search needs sorted keys. With keys at 10 and 30, adding 20 returns 1 and moves
    // the key at 30 to index 2, so indexes taken earlier may shift.
    auto place = std::lower_bound(keys.begin(), keys.end(), time, [](const Key& key, KTime t) { return key.time < t; });
    const int index = int(place - keys.begin());
    if (place != keys.end() && place->time == time)
        return index;
    Key key;
    key.time = time;
    keys.insert(index, key);
    return index;
}

void KFCurve::keySetValue(int i, float value)
{
    // An index out of range changes nothing.
    if (i >= 0 && i < keys.size())
        keys[i].value = value;
}

void KFCurve::keySetInterpolation(int i, Interpolation interpolation)
{
    if (i >= 0 && i < keys.size())
        keys[i].interpolation = interpolation;
}
