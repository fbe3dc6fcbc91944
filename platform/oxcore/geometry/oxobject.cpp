/*
 * Owns a list of alternative shapes and a stack of modifiers, and evaluates them into a deformed
 * mesh on request. The geometry control's value is the index of the current shape, so each change
 * of the shape list rebuilds the control's items with its signals blocked, and the functions that
 * change the list announce a switch themselves. Modifiers go in and out through insertModifierAt
 * and takeModifier, which record nothing; the public functions around them add the undo records.
 */
#include "oxobject.h"
#include "oxreaderror.h"

#include "oxenumproperty.h"
#include "oxgeomevaluator.h"
#include "oxinfile.h"
#include "oxmodifier.h"
#include "oxmodifierundoitem.h"
#include "oxnode.h"
#include "oxoutfile.h"
#include "oxscene.h"
#include "oxscenekeys.h"
#include "oxshape.h"
#include "oxundostack.h"

#include <utility>

OxObject::OxObject(const QString& name) : OxElement(name)
{
    m_geometryControl = new OxEnumProperty(OxSceneKeys::kGeometry, true, false);
    m_geometryControl->setLabel(QStringLiteral("Geometry"));
    m_geometryControl->setPath(OxSceneKeys::kGeneralGroup);
    addProperty(m_geometryControl);
    // A change of the control's value is passed on directly as the shape switch signal.
    connect(m_geometryControl, &OxProperty::currentValueChanged, this, &OxObject::currentShapeSwitched);
}

OxObject::~OxObject()
{
    qDeleteAll(m_modifiers);
    qDeleteAll(m_shapes);
}

OxNode* OxObject::getNode() const
{
    return qobject_cast<OxNode*>(parent());
}

int OxObject::addShape(OxShape* shape, int index)
{
    // Null gives -1, and a shape already in the list keeps its place and gives its present index.
    if (!shape || m_shapes.contains(shape))
        return m_shapes.indexOf(shape);
    if (index < 0 || index > m_shapes.size())
        index = m_shapes.size();
    const OxShape* before = getCurrentShape();
    shape->setParent(this);
    m_shapes.insert(index, shape);
    connect(shape, &OxShape::materialListChanged, this, &OxObject::materialListChanged);
    updateGeometryItems();
    // The control's value can stay the same while the shape behind it changes. With the value 0,
    // inserting a shape at 0 makes it current and is announced; appending one behind it is not.
    if (getCurrentShape() != before)
        emit currentShapeSwitched();
    return index;
}

void OxObject::removeAllShapes()
{
    qDeleteAll(takeAllShapes());
}

QList<OxShape*> OxObject::takeAllShapes()
{
    // The list is emptied before anything else happens, so the items rebuilt below and the
    // listeners to the signal find no shapes.
    const QList<OxShape*> taken = std::exchange(m_shapes, {});
    for (OxShape* shape : taken) {
        // The caller owns the shapes from here on: their material changes must no longer be
        // relayed, and without a parent they are not deleted along with this object.
        disconnect(shape, &OxShape::materialListChanged, this, &OxObject::materialListChanged);
        shape->setParent(nullptr);
    }
    updateGeometryItems();
    if (!taken.isEmpty())
        emit currentShapeSwitched();
    return taken;
}

void OxObject::updateGeometryItems()
{
    const QSignalBlocker blocker(m_geometryControl);
    // The value is read before the items go, to test it against the new count. A value of 2 with
    // two shapes left is past the end and falls back to 0, as does any value once the list is
    // empty.
    const int current = m_geometryControl->getValue();
    m_geometryControl->removeAllItems();
    for (OxShape* shape : qAsConst(m_shapes))
        m_geometryControl->addItem(shape->getLabel());
    m_geometryControl->setDefaultDoubleValue(0);
    if (current >= m_shapes.size())
        m_geometryControl->setUndoState(QVariantList{0.0});
}

OxShape* OxObject::getCurrentShape() const
{
    // The index is clamped: a value of 5 with three shapes gives the last one, index 2. With no
    // shapes the index is 0 and value() returns null.
    return m_shapes.value(qBound(0, m_geometryControl->getValue(), qMax(0, m_shapes.size() - 1)));
}

OxVertexMesh* OxObject::getGeometry() const
{
    OxShape* shape = getCurrentShape();
    return shape ? shape->getGeometry() : nullptr;
}

int OxObject::addModifier(OxModifier* modifier, int index)
{
    // As in addShape, null gives -1 and a modifier already in the stack is not moved.
    if (!modifier || m_modifiers.contains(modifier))
        return m_modifiers.indexOf(modifier);
    if (index < 0 || index > m_modifiers.size())
        index = m_modifiers.size();
    // The index is already within range here, so the undo record below holds the position really
    // used.
    insertModifierAt(modifier, index);
    if (oxUndoStack && oxUndoStack->canPushItems())
        oxUndoStack->push(new OxModifierUndoItem(this, modifier, index, true));
    return index;
}

bool OxObject::removeModifier(OxModifier* modifier)
{
    // The position must be found before the modifier is taken out, since the undo record needs it
    // to put the modifier back.
    const int index = m_modifiers.indexOf(modifier);
    if (index < 0)
        return false;
    takeModifier(modifier);
    // Once taken out, the modifier has no parent, so either the undo record keeps it or it is
    // deleted here.
    if (oxUndoStack && oxUndoStack->canPushItems())
        oxUndoStack->push(new OxModifierUndoItem(this, modifier, index, false));
    else
        delete modifier;
    return true;
}

void OxObject::insertModifierAt(OxModifier* modifier, int index)
{
    // Parent and stack are both set before the modifier is told and the signals go out, so
    // listeners find it in place.
    modifier->setParent(this);
    m_modifiers.insert(qBound(0, index, m_modifiers.size()), modifier);
    modifier->objectChanged();
    emit modifierAdded(modifier);
    emit modifierStackChanged();
}

void OxObject::takeModifier(OxModifier* modifier)
{
    if (!m_modifiers.removeOne(modifier))
        return;
    // Listeners see a stack without the modifier, but the pointer they are given is still valid:
    // removeModifier deletes it only after this function returns.
    modifier->setParent(nullptr);
    modifier->objectChanged();
    emit modifierRemoved(modifier);
    emit modifierStackChanged();
}

OxModifier* OxObject::findModifier(const QString& name) const
{
    for (OxModifier* modifier : m_modifiers)
        if (modifier->getName() == name)
            return modifier;
    return nullptr;
}

OxVertexMesh* OxObject::getCachedGeom(const OxNode& node)
{
    // Every call evaluates again and replaces the previous result, so a pointer from an earlier
    // call must not be relied on. Without a scene the time is 0.
    m_cache.reset(OxGeomEvaluator::evaluate(node, oxScene ? oxScene->getTime() : 0));
    return m_cache.get();
}

void OxObject::save(OxOutFile* file)
{
    OxElement::save(file);
    file->startSection(SectionShapes);
    // No count is written; the reader goes on to the end of the section.
    for (OxShape* shape : qAsConst(m_shapes))
        file->writeObject(shape);
    file->endSection();
    file->startSection(SectionModifiers);
    for (OxModifier* modifier : qAsConst(m_modifiers))
        file->writeObject(modifier);
    file->endSection();
}

bool OxObject::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionShapes: {
        // The geometry control was read with the properties; keep its choice.
        const QVariant choice = m_geometryControl->getUndoState();
        // Emptying the list resets the control to 0, and so does adding a first shape while the
        // value is higher. The choice is therefore put back only after the last shape is in: a
        // saved 2 needs three shapes to be valid.
        removeAllShapes();
        while (!file->atSectionEnd()) {
            OxBase* object = file->readObject();
            auto* shape = qobject_cast<OxShape*>(object);
            if (!shape) {
                // An object of the wrong class has no owner yet, so it is deleted before the
                // throw.
                delete object;
                throw OxReadError(QStringLiteral("A shape of %1 is not a shape").arg(getName()));
            }
            addShape(shape);
        }
        m_geometryControl->setUndoState(choice);
        return true;
    }
    case SectionModifiers:
        while (!file->atSectionEnd()) {
            OxBase* object = file->readObject();
            auto* modifier = qobject_cast<OxModifier*>(object);
            if (!modifier) {
                delete object;
                throw OxReadError(QStringLiteral("A modifier of %1 is not a modifier").arg(getName()));
            }
            // Going past addModifier keeps loading out of the undo stack; inserting at the end
            // keeps the order of the file.
            insertModifierAt(modifier, m_modifiers.size());
        }
        return true;
    default:
        return OxElement::loadSection(file, id);
    }
}
