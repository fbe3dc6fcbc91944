#pragma once

#include "csimparams.h"
#include "oxundoitem.h"

#include <QPointer>

class OPanel;

// A panel's fabric values before a change. Applying it sends every field that
// differs from the panel's values now back through the engine and keeps the
// values it replaced, so that undo and redo swap the two.
class OPanelSimParamUndoItem : public OxUndoItem {
public:
    OPanelSimParamUndoItem(OPanel* panel, const CSimParams& snapshot);

    void undo() override { swap(); }
    void redo() override { swap(); }
    int size() const override { return 1196; }

    // The fields of the panel's ten fabric values in which two sets differ.
    static unsigned differingFields(const CSimParams& a, const CSimParams& b);

private:
    void swap();

    QPointer<OPanel> m_panel;
    CSimParams m_snapshot;
};
