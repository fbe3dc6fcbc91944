#pragma once

#include "oxundoitem.h"

#include <QPointer>

class OxModifier;
class OxObject;

// Adding or removing a modifier of an object's stack. While the modifier is
// out of the stack this record owns it.
class OXCORE_EXPORT OxModifierUndoItem : public OxUndoItem {
public:
    OxModifierUndoItem(OxObject* object, OxModifier* modifier, int index, bool added);
    ~OxModifierUndoItem() override;
    void undo() override;
    void redo() override;

private:
    void putBack();
    void takeOut();
    QPointer<OxObject> m_object;
    QPointer<OxModifier> m_modifier;
    int m_index;
    bool m_added;
    bool m_ownsModifier;
};
