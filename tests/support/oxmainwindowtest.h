#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

class Ox3DViewport;
class OxMainWindow;
class OxVec3;
class QWidget;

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

// A screenshot of `window` once `drawn` holds for the part of it that `viewport`
// covers, or after half a minute: on a busy machine, software OpenGL may show a
// frame of the old scene or size for seconds after the window is exposed.
// `shown` receives the viewport's part.
QImage grabWindowOnceDrawn(QWidget* window, QWidget* viewport, QImage* shown, const std::function<bool(const QImage&)>& drawn);

// Where a world point shows in `view`, in widget pixels.
QPoint viewportPointOf(const Ox3DViewport& view, const OxVec3& world);

// The share of `image` in the blue shirt of the sample figure of
// examples/sample, shaded: how much of the figure a viewport shows.
double sampleShirtShare(const QImage& image);

// Collects what goes to Qt's warning output while it lives.
class WarningCatcher {
public:
    WarningCatcher();
    ~WarningCatcher();
    QStringList warnings() const;
};

} // namespace oxtest
