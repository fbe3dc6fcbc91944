#pragma once

#include "oxundoitem.h"

#include <QObject>
#include <QPointer>

class OxGeometry;
class OxMap;

// Adding or removing a UV set of a geometry. While the set is out of the
// geometry this record keeps it as a child of its own, so that neither the
// script that made it nor anyone else deletes it in the meantime.
class OXCORE_EXPORT OxUVSetUndoItem : public OxUndoItem {
public:
    OxUVSetUndoItem(OxGeometry* geometry, OxMap* uvSet, int index, bool added);
    void undo() override;
    void redo() override;

private:
    void putBack();
    void takeOut();
    QObject m_keeper;
    QPointer<OxGeometry> m_geometry;
    QPointer<OxMap> m_uvSet;
    int m_index;
    bool m_added;
};
