#pragma once

#include <QStringList>

// The eleven choices of each axis's list. The operations are the same on
// every axis; which box feature an index names differs: on X index 1 is the
// minimum, on Y and Z the maximum.
class OxAlignChoices {
public:
    enum Axis { X = 0, Y = 1, Z = 2, AxisCount = 3 };
    enum Feature { NoFeature, BoxMinimum, BoxCenter, BoxMaximum, Origin };
    enum { NoChange = 0, ChoiceCount = 11 };

    // The translated texts of the axis's list, indices 0 to 10.
    static QStringList texts(Axis axis);

    static bool isAlign(int choice) { return choice >= 1 && choice <= 4; }
    static bool isStack(int choice) { return choice == 5 || choice == 6; }
    static bool isDistribute(int choice) { return choice >= 7 && choice <= 10; }
    // The feature an align or distribute choice lines up.
    static Feature feature(Axis axis, int choice);
    // Whether a stack choice builds towards the axis's plus side.
    static bool stacksTowardPlus(Axis axis, int choice);
};
