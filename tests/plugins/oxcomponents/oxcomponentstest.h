#pragma once

#include "oxmainwindowtest.h"

#include <Qt>

class OxPlugin;
class OxPropertiesPane;
class QWidget;

extern "C" unsigned int getSDKVersion();
extern "C" OxPlugin* getPluginDefinition();

namespace oxtest {

// A running application with the plug-in's classes and a shown main window
// whose "Parameters" pane is found by class name; the scene and the undo
// stack are emptied afterwards. settle() delivers the pane's deferred refresh.
class ComponentsTest : public MainWindowTest {
protected:
    void SetUp() override;

    OxPropertiesPane* pane = nullptr;
};

// Presses the left mouse button near the top left corner of `widget`.
void pressOn(QWidget* widget, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace oxtest
