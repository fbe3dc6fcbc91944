#pragma once

#include <QThread>

class OxDelightRenderer;

// Ends one pass off the GUI thread: the renderer library does all its work
// inside DiWorldEnd, which this thread runs, then DiEnd.
class OxRenderThread : public QThread {
    Q_OBJECT
public:
    enum ErrorCode { NoError = 0, UnknownError = 101, OutOfMemory = 144 };

    explicit OxRenderThread(OxDelightRenderer* renderer);
    // 0 until run() failed.
    int getErrorCode() const { return m_errorCode; }

protected:
    void run() override;

private:
    int m_errorCode = NoError;
    OxDelightRenderer* m_renderer;
};
