#pragma once

#include "oxundoitem.h"

#include <QPointer>

class OptNodeListProperty;

// A collision list's "everything" switched: each application switches back.
class OptNodeListPropertyEverythingUndoItem : public OxUndoItem {
public:
    OptNodeListPropertyEverythingUndoItem(OptNodeListProperty* property, bool everything);
    void undo() override;
    void redo() override;

private:
    QPointer<OptNodeListProperty> m_property;
    bool m_everything;
};
