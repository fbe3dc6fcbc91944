#pragma once

#include "tplugin.h"

class OxRenderer;
class OxShaderBuilderPane;

// The shader builder's one plug-in object: keeps its data item in every
// scene, converts environment maps before each render of any renderer, and
// remembers the last two visible panes built for the pane actions.
class TVandrelPlugIn : public TPlugIn {
    Q_OBJECT
public:
    // Also installs the built-in library when its stamp asks for it.
    TVandrelPlugIn();
    ~TVandrelPlugIn() override;

    // The object alive now, or null.
    static TVandrelPlugIn* instance;

    void sceneChanged(bool loaded) override;

    OxShaderBuilderPane* m_currentPane = nullptr;
    OxShaderBuilderPane* m_previousPane = nullptr;

public Q_SLOTS:
    void rendererAdded(OxRenderer* renderer);
    void aboutToRender(OxRenderer* renderer);
    void renderFinished(OxRenderer* renderer);
};
