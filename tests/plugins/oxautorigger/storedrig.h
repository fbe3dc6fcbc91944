#pragma once

#include "oxautoriggermoddata.h"
#include "oxautoriggermodifier.h"
#include "riggedscene.h"

namespace oxtest {

// Writes a record's bindings in the bind data's place (same class name).
class StoredRigData : public OxAutoRiggerModData {
public:
    explicit StoredRigData(const RigRecord& record) : m_record(record) {}
    void save(OxOutFile* file) override;

private:
    const RigRecord& m_record;
};

// Writes a record in the modifier's place (same class name).
class StoredRig : public OxAutoRiggerModifier {
public:
    explicit StoredRig(const RigRecord& record) : m_record(record), m_data(record) {}
    void save(OxOutFile* file) override;

private:
    const RigRecord& m_record;
    StoredRigData m_data;
};

} // namespace oxtest
