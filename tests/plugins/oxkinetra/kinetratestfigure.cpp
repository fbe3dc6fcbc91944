/*
 * Builds small labelled figures in the scene and plays mouse input on the bone selector for the
 * pane's tests. Bones are collected first and turned into a skeleton in one go; points are then
 * found by name and clicked at their stored position.
 */
#include "kinetratestfigure.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "cboneselector.h"
#include "linkedplugin.h"
#include "oxbone.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"

namespace oxtest {

void registerKinetraPlugin()
{
    oxtest::registerLinkedPlugin();
}

int KinetraFigureBuilder::add(const char* label, int parent)
{
    MovanaTestBone bone;
    bone.label = QLatin1String(label);
    bone.parent = parent;
    m_bones << bone;
    // The index is the bone's place in the list, so the first bone added gets 0.
    return m_bones.size() - 1;
}

OxSkeleton* KinetraFigureBuilder::build(const QString& label, QVector<OxBone*>* made) const
{
    OxSkeleton* skeleton = buildMovanaFigure(m_bones, made);
    if (!label.isEmpty())
        skeleton->setLabel(label);
    oxScene->addNode(skeleton);
    return skeleton;
}

OxBone* boneLabelled(const QVector<OxBone*>& bones, const char* label)
{
    for (OxBone* bone : bones)
        if (bone->getLabel() == QLatin1String(label))
            return bone;
    return nullptr;
}

const CSSelPointData& pointNamed(const CBoneSelector& selector, const char* name)
{
    for (const CSSelPointData& point : selector.bonePoints())
        if (point.name == QLatin1String(name))
            return point;
    // Being static, the empty point outlives the call and the returned reference stays valid.
    static const CSSelPointData none;
    return none;
}

QPoint pointCentre(const CBoneSelector& selector, const char* name)
{
    const CSSelPointData& point = pointNamed(selector, name);
    return QPoint(point.x, point.y);
}

void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& position, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers)
{
    // Qt reports the buttons still down after the event, so a release has none, while a
    // left-button move has no causing button but Left held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, position, widget->mapToGlobal(position), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      modifiers);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace oxtest
