#pragma once

#include "oxerclink.h"

#include <QLatin1String>

// The names by which the figure mixer recognises what it made, and the kinds
// of link it builds, spelled once.
namespace OxMixKeys {
// Lengths are spelled out so that the constants are constant expressions.
constexpr QLatin1String kFigureLink("FigureLink", 10);
constexpr QLatin1String kDriveLink("DriveLink", 9);
constexpr QLatin1String kRigLink("RigLink", 7);
// "__inter_<mix name of the scaled property>_<mix name of its driver>".
constexpr QLatin1String kInterposedPrefix("__inter_", 8);
constexpr QLatin1String kInterposedPattern("__inter_%1_%2", 13);
constexpr QLatin1String kMorphPrefix("__morph_", 8);
// "__morph_<figure control>_<the morph's name before it entered the mix>".
constexpr QLatin1String kMorphPattern("__morph_%1_%2", 13);
constexpr QLatin1String kWarpenPrefix("__warpen_", 9);
// "__warpen_<figure control>_<the deformer modifier's name before the mix>".
constexpr QLatin1String kWarpenPattern("__warpen_%1_%2", 14);
// A merged item, to be removed.
constexpr QLatin1String kDeletedPrefix("__del_me", 8);
// A mix morph about to be replaced by the update of a mixed figure.
constexpr QLatin1String kReplacedSuffix("_delete_me", 10);

// The group of the figure controls and the mix-type switch.
constexpr QLatin1String kFigureMixGroup("/Figure Mix", 11);
// The mix-type switch: 0 the figures' weight maps act, 1 the blended joint
// parameters alone; its inverse is hidden.
constexpr QLatin1String kWeightMapSwitch("WeightMapSwitch", 15);
constexpr QLatin1String kWeightMapSwitchInverse("WeightMapSwitchInverse", 22);

// A whole turn in radians, to eleven decimals, as the rigging angles use it.
constexpr double kWholeTurn = 6.28318530718;

// Divide-into, divide-by and times scale a value; delta-add, minus and plus
// add to it.
constexpr bool isMultiplicative(int ercType)
{
    return ercType == OxERCLink::DivideInto || ercType == OxERCLink::DivideBy || ercType == OxERCLink::Times;
}
} // namespace OxMixKeys
