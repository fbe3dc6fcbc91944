#pragma once

#include "oxcore_export.h"
#include "oxviewtool.h"

// The selection tool: a click on something drawn selects only it, Ctrl+click
// adds it to the selection or takes it out; a click on empty space or Esc
// clears the selection (a drag there is left to the viewport's navigation).
class OXCORE_EXPORT OxPickTool : public OxViewTool {
    Q_OBJECT
public:
    explicit OxPickTool(const QString& name = QStringLiteral("Select"), QObject* parent = nullptr);

    bool mousePress(Ox3DViewport* viewport, QMouseEvent* event) override;
    bool mouseDoubleClick(Ox3DViewport* viewport, QMouseEvent* event) override;
    void clickOnEmpty(Ox3DViewport* viewport, QMouseEvent* event) override;
    bool keyPress(Ox3DViewport* viewport, QKeyEvent* event) override;
    QString whatsThisText() const override;

private:
    static void clearSelection();
};
