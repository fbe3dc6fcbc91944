#pragma once

#include <QtGlobal>

// The kind of light a light definition makes; -1 for definitions that are not lights.
namespace LightType {
enum : qint32 { None = -1, Distant = 0, Spot = 1, Point = 2, Ambient = 3, Area = 4 };
}
