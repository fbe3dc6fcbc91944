#pragma once

#include "storedrig.h"

#include <gtest/gtest.h>

namespace oxtest {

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
