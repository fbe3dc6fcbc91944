#pragma once

#include <QString>
#include <gtest/gtest.h>

class OxMainWindow;
class OxPlugin;
class OxPropertiesPane;

extern "C" unsigned int getSDKVersion();
extern "C" OxPlugin* getPluginDefinition();

namespace oxtest {

// A running application with the plug-in's classes and a shown main window
// whose "Parameters" pane is found by class name; the scene and the undo
// stack are emptied afterwards.
class ComponentsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Delivers the posted events (the pane's deferred refresh among them).
    static void settle();

    OxMainWindow* window = nullptr;
    OxPropertiesPane* pane = nullptr;
};

} // namespace oxtest
