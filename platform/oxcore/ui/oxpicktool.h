#pragma once

#include "oxcore_export.h"
#include "oxviewtool.h"

// The selection tool: a click on something drawn selects it; a click on
// empty space is left to the viewport's navigation.
class OXCORE_EXPORT OxPickTool : public OxViewTool {
    Q_OBJECT
public:
    explicit OxPickTool(const QString& name = QStringLiteral("Select"), QObject* parent = nullptr);

    bool mousePress(Ox3DViewport* viewport, QMouseEvent* event) override;
    bool mouseDoubleClick(Ox3DViewport* viewport, QMouseEvent* event) override;
    QString whatsThisText() const override;
};
