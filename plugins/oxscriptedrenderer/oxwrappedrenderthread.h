#pragma once

#include <QThread>

class OxScriptedRenderer;

// Ends one scripted pass off the GUI thread: the renderer library renders the
// image inside DiWorldEnd, then DiEnd closes the context. It reports no error
// of its own: the outcome is what reached the handler and the log.
class OxWrappedRenderThread : public QThread {
    Q_OBJECT
public:
    explicit OxWrappedRenderThread(OxScriptedRenderer* renderer);

protected:
    void run() override;

private:
    OxScriptedRenderer* m_renderer;
};
