#pragma once

#include <QColor>
#include <QString>

class OxNode;
class OxObject;
class OxVec3;

namespace oxtest {

// A small generated figure for interface tests: one node whose mesh is a
// standing body (a box `height` tall, a third as wide, centred on the
// origin's vertical axis, feet on the ground) with a head box on top; the
// body has a material of `bodyColour`, the head one of `headColour`. The
// node is added to the application's scene; the scene owns it.
OxNode* addTestFigure(const QString& label, float height = 100.0f, const QColor& bodyColour = QColor(200, 40, 40),
                      const QColor& headColour = QColor(230, 190, 150));

// An object whose mesh is the axis-aligned box from `lo` to `hi` in one
// material of `colour`; for nodes (bones, props) of interface tests.
OxObject* makeBoxObject(const QString& name, const OxVec3& lo, const OxVec3& hi, const QColor& colour = QColor(200, 40, 40));

} // namespace oxtest
