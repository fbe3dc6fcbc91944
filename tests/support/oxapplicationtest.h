#pragma once

#include "oxmainwindowtest.h"
#include "oxvec3.h"

#include <QEvent>
#include <QKeySequence>
#include <QPoint>
#include <QString>
#include <functional>

class Ox3DViewport;
class OxProperty;
class OxSkeleton;
class QAction;

namespace oxtest {

// The application as a user meets it: every staged plug-in loaded as the
// launcher loads them, the main window shown with its panes and viewports,
// driven through its menus, panes, keys and mouse. Each test leaves a
// screenshot of its last step among the artefacts.
class ApplicationTest : public MainWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The action at a menu path such as "File/Save As/Pose Preset...": '&' is
    // ignored and "..." matches "…". Null when the path leads nowhere.
    QAction* menuAction(const QString& path) const;
    // Triggers the action at `path` as a click on its menu item does; fails
    // the test when it is missing or disabled.
    void triggerMenu(const QString& path);
    // Shows and raises the pane whose dock bears `title`; null when none does.
    QWidget* showPane(const QString& title);
    // Types `text` into the Parameters pane's row of `property`, as a click on
    // the row's value and the keys do.
    void typeInParameters(OxProperty* property, const QString& text);
    // Presses and releases `keys` on the active viewport, shortcuts included.
    void pressKeys(const QKeySequence& keys);

    Ox3DViewport* viewport() const;
    // Where a world point shows in viewport(), in widget pixels.
    QPoint viewportPoint(const OxVec3& world) const;
    void click(const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int steps = 8);
    // Drags with the left button over `widget`, in its pixels.
    void drag(QWidget* widget, const QPoint& from, const QPoint& to, int steps = 8);

    // Imports through File > Import…, answering the file dialog with `path`
    // and an options dialog, if the importer asks, with OK.
    void importFile(const QString& path);
    // Exports through File > Export…, answering the file dialog with `path`
    // and the exporter's options dialog with OK; the file must be there.
    void exportTo(const QString& path);
    // Imports the sample figure of examples/sample and frames the view on
    // it; the figure, or null when none came.
    OxSkeleton* importSampleFigure();
    // File > Send to <modeller>... as a user sends a figure: first with
    // nothing selected (the bridge asks to launch the modeller; Yes), then,
    // once `launched` holds (when given), with the chest of `figure` picked
    // in the viewport.
    void sendChestTo(const QString& modeller, OxSkeleton* figure, const std::function<bool()>& launched = {});

    // A screenshot of the window saved as the artefact "<Suite>.<Test>-<step>.png".
    QString screenshot(const QString& step);
    // Delivers events for `ms` milliseconds.
    static void wait(int ms);

private:
    void dragOver(QWidget* widget, const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers, int steps);
    void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& at, Qt::KeyboardModifiers modifiers);
};

} // namespace oxtest
