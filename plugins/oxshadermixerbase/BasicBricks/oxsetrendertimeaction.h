#pragma once

#include "math/oxvariableinputaction.h"

// The macro brick's menu entry "Set RenderTimeScript(%1)...", %1 the short
// name of the brick's script or "none": picks the script run before each
// render, stored relative to the scripts folders when it lies inside one.
class OxSetRenderTimeAction : public OxVariableInputAction {
    Q_OBJECT
public:
    OxSetRenderTimeAction();

    // `path` relative to `folder` when it lies inside it (compared as the
    // platform compares file names); empty otherwise.
    static QString relativeToFolder(const QString& path, const QString& folder);

public Q_SLOTS:
    void setBrickOptionsFrame(OxBrickOptionsFrame* frame) override;
    void doTrigger() override;

private:
    void showScriptName(const QString& emptyName);
};
