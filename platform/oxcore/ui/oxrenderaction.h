#pragma once

#include "oxaction.h"
#include "oxcore_export.h"

#include <QPointer>

class OxRenderImageWindow;

// Renders the scene through the active renderer into an image file the user
// names, from the camera the active viewport looks through (else the
// scene's first camera), at the size of the render options; a finished
// render is shown in the render image window.
class OXCORE_EXPORT OxRenderAction : public OxAction {
    Q_OBJECT
public:
    OxRenderAction();

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;
    QKeySequence getDefaultAccel() const override;
    void executeAction() override;

private:
    void showRender(const QString& path);

    QPointer<OxRenderImageWindow> m_window;
};
