#pragma once

#include "oxmembersection.h"

#include <QMap>
#include <QPointer>

class OxBrickParam;

// The parameters a brick remembers by index, stored as the pointer records of
// its member section `sectionId` and restored from them with their kind checked.
class OxParamRecords : public OxMemberSection {
public:
    enum Kind { PropertyKind, DefaultInKind, OutputKind };

    explicit OxParamRecords(short sectionId) : m_sectionId(sectionId) {}

    void set(short index, OxBrickParam* param, Kind kind);
    OxBrickParam* get(short index) const;
    short sectionId() const override { return m_sectionId; }
    // One record per remembered parameter, in index order.
    void write(OxOutFile* file) const override;
    // An object of another kind makes the load fail, an index that was never set is ignored.
    void setPointer(short index, OxBase* object) override;

private:
    const short m_sectionId;
    struct Record {
        Kind kind;
        QPointer<OxBrickParam> param;
    };
    QMap<short, Record> m_records;
};
