#pragma once

#include "oxenumproperty.h"
#include "oxmembersection.h"

#include <QPointer>
#include <QStringList>

class OxShaderBrick;

// A selector of a brick whose code names the chosen item. It is stored as
// pointer `pointerIndex` of the brick's section `sectionId` (the only one
// unless the brick writes that section itself) and, made or loaded,
// invalidates the brick's generated files when it changes.
class OxBrickSelector : public OxMemberSection {
public:
    OxBrickSelector(OxShaderBrick* brick, short sectionId, const QStringList& items, short pointerIndex = 0);

    // Makes the selector with the items, at item 0; an empty label sets none.
    void add(const QString& name, const QString& label);
    OxEnumProperty* property() const { return m_selector; }
    // The chosen item from the brick's own list, the first when the value is out of range.
    QString selectedItem() const;

    bool ownsSection(short id) const { return id == m_sectionId; }
    short sectionId() const override { return m_sectionId; }
    void setPointer(short index, OxBase* object) override;
    void write(OxOutFile* file) const override;
    // The selector's pointer alone, for a section that holds several.
    void writePointer(OxOutFile* file) const;

private:
    void watch();

    OxShaderBrick* const m_brick;
    const short m_sectionId;
    const short m_pointerIndex;
    const QStringList m_items;
    QPointer<OxEnumProperty> m_selector;
};
