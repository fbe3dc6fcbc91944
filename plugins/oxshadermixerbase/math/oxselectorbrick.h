#pragma once

#include "oxenumproperty.h"
#include "oxshaderbrick.h"

#include <QPointer>
#include <QStringList>

// A brick whose code names the item chosen in one selector. The selector is
// stored as the only pointer of the brick's section and, made or loaded,
// invalidates the generated files when it changes.
class OxSelectorBrick : public OxShaderBrick {
    Q_OBJECT
public:
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;

    OxEnumProperty* getSelector() const { return m_selector; }

protected:
    OxSelectorBrick(short sectionId, const QStringList& items);

    // Makes the selector with the items, at item 0; an empty label sets none.
    void addSelector(const QString& name, const QString& label);
    // The chosen item from the brick's own list, the first when the value is out of range.
    QString selectedItem() const;

private:
    void watchSelector();

    const short m_sectionId;
    const QStringList m_items;
    QPointer<OxEnumProperty> m_selector;
};
