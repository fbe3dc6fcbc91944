#pragma once

#include <QPointer>

class OxBase;
class OxColorProperty;
class OxFloatProperty;
class OxInFile;
class OxOutFile;

// The colour and the float property a shader object shows itself with (a
// light's colour and intensity, a material's diffuse colour and opacity),
// stored as two pointers of one section of its scene-file record.
class OxShownProperties {
public:
    // `owner` names the object in warnings ("shader light"), `where` the reader.
    OxShownProperties(short section, short colorIndex, short amountIndex, const char* owner, const char* where);

    void write(OxOutFile* file, OxColorProperty* color, OxFloatProperty* amount) const;
    // Passes over section `id` when it is this one (its pointers come back
    // through adopt); false for another section.
    bool read(OxInFile* file, short id) const;
    // Takes pointer `index` of section `id`; another index is warned of and
    // ignored. False for another section.
    bool adopt(short id, short index, OxBase* object, QPointer<OxColorProperty>& color, QPointer<OxFloatProperty>& amount) const;

private:
    const short m_section;
    const short m_colorIndex;
    const short m_amountIndex;
    const char* const m_owner;
    const char* const m_where;
};
