#pragma once

#include "oxbase.h"

#include <QString>

class Ox3DViewport;
class OxActionMenu;
class OxDrawStyle;
class QContextMenuEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

// Base of the tools that work in the 3-D viewports. The active tool
// (OxViewportMgr::getActiveTool) receives the viewports' mouse and key
// events first and draws over the scene. Event handlers return true when
// they used the event, so that the viewport does not navigate with it.
class OXCORE_EXPORT OxViewTool : public OxBase {
    Q_OBJECT
public:
    explicit OxViewTool(const QString& name = QString(), QObject* parent = nullptr);
    ~OxViewTool() override;

    virtual void activate();
    virtual void deactivate();
    virtual bool mousePress(Ox3DViewport* viewport, QMouseEvent* event);
    virtual bool mouseDoubleClick(Ox3DViewport* viewport, QMouseEvent* event);
    virtual void mouseMove(Ox3DViewport* viewport, QMouseEvent* event);
    virtual void mouseRelease(Ox3DViewport* viewport, QMouseEvent* event);
    virtual void mouseOver(Ox3DViewport* viewport, QMouseEvent* event);
    virtual void mouseLeave(Ox3DViewport* viewport);
    // A left click without modifiers on what no tool took (empty space).
    virtual void clickOnEmpty(Ox3DViewport* viewport, QMouseEvent* event);
    virtual bool keyPress(Ox3DViewport* viewport, QKeyEvent* event);
    virtual bool keyRelease(Ox3DViewport* viewport, QKeyEvent* event);
    virtual bool contextMenu(Ox3DViewport* viewport, QContextMenuEvent* event);
    // Draws in the viewport's GL context after the scene, in every pass.
    virtual void draw(const OxDrawStyle& style, Ox3DViewport* viewport) const;
    virtual QString whatsThisText() const;
    // The tool's options widget, made with `parent`; null for none.
    virtual QWidget* getOptionsWidget(QWidget* parent);
    virtual void buildOptionsMenu(OxActionMenu* menu);
    virtual int getOptionsMenuVersion();
    // Connects the tool to the viewport manager's signals.
    virtual void connectViewportMgr(QObject* viewportMgr);

    // The options menu from buildOptionsMenu, built again when its version
    // changes or after rebuildMenu(); null when it is empty.
    OxActionMenu* getOptionsMenu();

Q_SIGNALS:
    // The options menu has changed; its users should fetch it again.
    void rebuildMenu();
    // What the tool draws has changed: the viewports redraw.
    void drawnDataChanged();

private:
    OxActionMenu* m_optionsMenu = nullptr;
    int m_optionsMenuVersion = -1;
};
