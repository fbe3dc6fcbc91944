#pragma once

#include <QByteArray>

namespace oxtest {

// The test figure's geometry: one quad per body part in groups hip, abdomen,
// chest, head, lArm and rArm; materials Skin (arms, head) and Shirt.
QByteArray poserFigureObj();
// The test figure: six actors with origins and end points in Poser units,
// geometry from :Runtime:Geometries:test:fig.obj.
QByteArray poserFigureCr2();

} // namespace oxtest
