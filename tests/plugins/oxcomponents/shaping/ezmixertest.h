#pragma once

#include <QStringList>
#include <gtest/gtest.h>

class OxFloatProperty;
class OxNode;

namespace oxtest {

// A test figure with three morphs ("Wide", "Tall", "Deep", value 0) in the
// application's scene; the scene and the undo stack are emptied afterwards.
// The shaping classes are registered so that scenes holding mixers load.
class EzMixerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The value channel of the figure's morph `name`.
    static OxFloatProperty* morphValue(OxNode* figure, const QString& name);

    OxNode* figure = nullptr;
    QStringList morphNames{QStringLiteral("Wide"), QStringLiteral("Tall"), QStringLiteral("Deep")};
};

} // namespace oxtest
