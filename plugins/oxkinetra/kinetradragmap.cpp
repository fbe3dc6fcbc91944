/*
 * Distributes three drag components over three rotation axes in two passes, first by the axes'
 * labels and then by fixed axis names for the maps left over. With axis labels "Bend", "Twist",
 * "Side", maps "Twist" (negative), "Bend", "zrot" and components 5, -3, 2, the result is -3, -5,
 * 2.
 */
#include "kinetradragmap.h"

KinetraDragMap::Triple KinetraDragMap::map(const std::array<QString, 3>& axisLabels, const std::array<Map, 3>& maps,
                                           const Triple& components)
{
    static const char* const axisNames[] = {"xrot", "yrot", "zrot"};
    Triple deltas = {0, 0, 0};
    std::array<bool, 3> used = {false, false, false};
    std::array<bool, 3> done = {false, false, false};
    for (int m = 0; m < 3; ++m) {
        // QString::contains finds an empty string in every string, so an empty label would
        // otherwise take the first axis the bone has.
        if (maps[m].label.isEmpty())
            continue;
        for (int axis = 0; axis < 3; ++axis) {
            if (!axisLabels[axis].isNull() && axisLabels[axis].contains(maps[m].label, Qt::CaseInsensitive)) {
                deltas[axis] = maps[m].positive ? components[m] : -components[m];
                used[axis] = done[m] = true;
                break;
            }
        }
    }
    for (int m = 0; m < 3; ++m) {
        if (done[m])
            continue;
        for (int axis = 0; axis < 3; ++axis) {
            if (!used[axis] && !axisLabels[axis].isNull() &&
                maps[m].label.contains(QLatin1String(axisNames[axis]), Qt::CaseInsensitive)) {
                // The axis is not marked as used, so of two maps naming the same axis here the
                // later one wins.
                deltas[axis] = maps[m].positive ? components[m] : -components[m];
                break;
            }
        }
    }
    return deltas;
}
