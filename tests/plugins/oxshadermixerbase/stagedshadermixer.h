#pragma once

#include <QString>
#include <gtest/gtest.h>

class OxPlugin;

// The staged module, loaded once per process through the core's loader from a
// folder of its own; the test program links none of its code.
class StagedShaderMixer : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override { ASSERT_NE(s_plugin, nullptr) << "the staged module did not load"; }

    static QString s_path;
    static OxPlugin* s_plugin;
};
