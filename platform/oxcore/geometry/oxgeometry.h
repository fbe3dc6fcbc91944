#pragma once

#include "oxbase.h"
#include "oxrefcounteditem.h"

#include <QList>

class OxMap;

// Geometry shared between shapes by reference count (hold it through
// OxTSharedPointer). Owns its UV sets; the first is the active one.
class OXCORE_EXPORT OxGeometry : public OxBase, public OxRefCountedItem {
    Q_OBJECT
public:
    OxGeometry();
    ~OxGeometry() override;

    // The active UV set, or null.
    Q_INVOKABLE OxMap* getUVs() const { return m_uvSets.value(0); }
    // Replaces the active UV set; takes ownership.
    void setUVList(OxMap* uvs);
    // Takes ownership; returns the index, or -1 for null or a map that a
    // geometry holds already. Adding and removing are undo steps' changes.
    Q_INVOKABLE int addUVSet(OxMap* uvs);
    // The first UV set labelled `label`; -1 when there is none.
    Q_INVOKABLE int findUVSetIndexByLabel(const QString& label) const;
    // Deletes the UV set at `index`; false when there is none.
    Q_INVOKABLE bool removeUVSet(int index);
    Q_INVOKABLE int getNumUVSets() const { return m_uvSets.size(); }
    Q_INVOKABLE OxMap* getUVSet(int index) const { return m_uvSets.value(index); }

    // Edits between beginEdit and finishEdit are announced once, by finishEdit.
    Q_INVOKABLE virtual void beginEdit(bool clear = false);
    Q_INVOKABLE virtual void finishEdit();
    // Announces a change made directly through the data pointers.
    void markChanged();
    int getChangeCount() const { return m_changeCount; }

    OX_SAVES_SECTIONS

    enum GeometrySection : short { SectionUVSets = 310 };

Q_SIGNALS:
    void geometryChanged();

protected:
    void copyUVSetsFrom(const OxGeometry& other);
    // Exchanges the UV sets with `sets` (maps owned by this geometry either
    // way), for a subclass that keeps alternative UV sets aside.
    void swapUVSets(QList<OxMap*>& sets) { m_uvSets.swap(sets); }
    void saveUVSets(OxOutFile* file);
    // How many beginEdit calls wait for their finishEdit.
    int getEditDepth() const { return m_editDepth; }

private:
    friend class OxUVSetUndoItem;
    void insertUVSetAt(OxMap* uvs, int index);
    // False when the geometry does not hold `uvs` (a level of detail's set held aside, say).
    bool takeUVSet(OxMap* uvs);

    QList<OxMap*> m_uvSets;
    int m_editDepth = 0;
    int m_changeCount = 0;
};
