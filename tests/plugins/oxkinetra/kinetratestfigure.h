#pragma once

#include <QEvent>
#include <QPoint>
#include <QVector>

#include "movanatestfigure.h"

class CBoneSelector;
class OxBone;
class OxSkeleton;
class QWidget;
struct CSSelPointData;

namespace oxtest {

// Registers the posing plug-in's classes with the application, once.
void registerKinetraPlugin();

// A generated figure whose bone labels the shipped templates know: each
// add() names a bone and its parent (-1 for the root) and gives the bone's
// index for its children.
class KinetraFigureBuilder {
public:
    int add(const char* label, int parent);
    // The skeleton, labelled `label` unless that is empty, added to the scene;
    // `made` gets the bones.
    OxSkeleton* build(const QString& label, QVector<OxBone*>* made) const;

private:
    QVector<MovanaTestBone> m_bones;
};

// The bone labelled `label`, null when there is none.
OxBone* boneLabelled(const QVector<OxBone*>& bones, const char* label);

// The picture's bone point called `name`; an empty point when there is none.
const CSSelPointData& pointNamed(const CBoneSelector& selector, const char* name);
QPoint pointCentre(const CBoneSelector& selector, const char* name);

// Sends a mouse event straight to `widget`: a press or move holds `button`,
// a release holds nothing.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& position, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace oxtest
