#pragma once

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

class OxMainWindow;

namespace oxtest {

// A running application with a shown main window; the scene and the undo
// stack are emptied afterwards.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Delivers the posted events.
    static void settle();
    // The shown main window, without delivering the posted events.
    void showMainWindow();
    // Shows the main window and makes its viewport's GL context current.
    void makeViewportCurrent();

    OxMainWindow* window = nullptr;
};

// Collects what goes to Qt's warning output while it lives.
class WarningCatcher {
public:
    WarningCatcher();
    ~WarningCatcher();
    QStringList warnings() const;
};

} // namespace oxtest
