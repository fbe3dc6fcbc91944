#pragma once

#include <QString>

class OxNode;

// A bone control point of a template: the bone (or "Figure") it drives, where
// it sits on the picture, the template it jumps to, the rotations its three
// drag components drive and their directions.
struct CSSelPointData {
    QString name = QStringLiteral("Choose");
    int x = 0;
    int y = 0;
    OxNode* bone = nullptr;
    QString jumpTab = QStringLiteral("--None--");
    QString primaryMap = QStringLiteral("Side-Side");
    bool primaryPositive = true;
    QString secondaryMap = QStringLiteral("Bend");
    bool secondaryPositive = true;
    QString tertiaryMap = QStringLiteral("Twist");
    bool tertiaryPositive = true;
    bool pinned = false;
    bool hovered = false;

    bool hasJump() const { return jumpTab != QLatin1String("--None--"); }
    // Shown points are drawn, hovered and hit by presses.
    bool isShown() const { return bone || hasJump(); }
};
