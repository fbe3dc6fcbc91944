#pragma once

#include "oxautoriggermoddata.h"
#include "oxautoriggermodifier.h"
#include "riggedscene.h"

#include <gtest/gtest.h>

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

// Saves the open scene, with `record` stored as the item's modifier, to
// `path`, then loads it back into the open scene. Fatal failures end the
// helper: call it inside ASSERT_NO_FATAL_FAILURE.
void saveAndReload(const RigRecord& record, OxNode* item, const QString& path);

// Registers the plug-in's classes and empties the scene around each test.
class AutoRiggerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The loaded modifier on the node named `itemName`, or null.
    static OxAutoRiggerModifier* loadedModifier(const QString& itemName = QStringLiteral("Cloth"));
};

} // namespace oxtest
