#pragma once

#include "oxshadermixerbrickuserwindow.h"

#include <QDockWidget>
#include <QScopedPointer>

class IOxBrickUser;
class OxBrickUserScene;
class OxShaderBrick;
class OxShaderMixerPaneMainWgt;
class QMenu;

// The editor of one brick user: its bricks on a canvas, a tool bar for the
// clipboard and preferences, a zoom box and the button that hands the
// networks back to the element. The main widget shows it as a tab.
class OxShaderMixerDockWidget : public QDockWidget, private OxShaderMixerBrickUserWindow {
    Q_OBJECT
public:
    // `parent` is the main widget; `rightToLeft` the canvas's first orientation.
    OxShaderMixerDockWidget(IOxBrickUser* user, QWidget* parent, bool rightToLeft);
    ~OxShaderMixerDockWidget() override;

    void setUpToolBar();

Q_SIGNALS:
    void nameChanged(QString name);

public Q_SLOTS:
    bool isRightToLeft() const;
    // With doFlip the bricks are mirrored when the orientation changes.
    void setIsRightToLeft(bool onOff, bool doFlip);
    OxShaderMixerPaneMainWgt* getMainParent() const;
    // Appends Copy, Cut and Paste.
    void addEditItemsToMenu(QMenu* menu);
    OxBrickUserScene* getBrickScene() const;
    // Saves the user as a setup file, asking before it replaces one.
    void save();
    void apply();
    void import();
    void copy();
    // Puts the selected bricks on the clipboard; with delBricks they leave
    // the canvas as one undo step.
    void copyOrCut(bool delBricks);
    void cut();
    // Adds the bricks the clipboard text describes, each parameter with a
    // token of its own.
    void paste();
    void preferences();
    void updateZoom();
    // Adds the brick near the middle of the visible part of the canvas.
    void addBrickInCenter(OxShaderBrick* brick);
    // Closes without asking, the user going with the window: its element
    // belongs to a scene that is going away.
    void closeForSceneChange();

protected:
    // Asks first; a confirmed close hands the user back to the main widget.
    void closeEvent(QCloseEvent* event) override;

private:
    struct Data;
    QScopedPointer<Data> d;
};
