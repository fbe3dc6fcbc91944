#pragma once

#include "oxmainwindowtest.h"

#include <Qt>

class OxPlugin;
class OxPropertiesPane;
class QString;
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

// Deletes the shown main window's own pane of `className`, if it has one. A
// test that drives a pane of its own needs it to be the only one: once a
// test of this program has registered the plug-in, every later window makes
// the plug-in's panes, and they follow the same signals.
void dropWindowPane(const QString& className);

// Presses the left mouse button near the top left corner of `widget`.
void pressOn(QWidget* widget, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace oxtest
