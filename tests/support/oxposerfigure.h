#pragma once

#include <QByteArray>

namespace oxtest {

// The test figure's geometry: one quad per body part in groups hip, abdomen,
// chest, head, lArm and rArm; materials Skin (arms, head) and Shirt.
QByteArray poserFigureObj();
// The test figure: six actors with origins and end points in Poser units,
// geometry from :Runtime:Geometries:test:fig.obj.
QByteArray poserFigureCr2();
// The test figure with a face: head morphs MouthOpen and MouthM (the lower
// edge of the head widens, by 0.08 and 0.03 each side) and Blink_L, the
// channels of the lip-sync configuration "testFigure.lsc".
QByteArray poserFigureWithMouthCr2();

} // namespace oxtest
