#pragma once

#include "oxcore_export.h"

#include <QColor>
#include <QObject>
#include <QRect>
#include <QSize>

class OxRenderData;

// Receives what a renderer produces: told when a render and each of its
// frames begin and end, and handed every finished block of pixels.
class OXCORE_EXPORT OxRenderHandler : public QObject {
    Q_OBJECT
public:
    // `startTime` is in scene time units (4800 per second).
    OxRenderHandler(const QSize& size, int startTime, int numFrames = 1);
    ~OxRenderHandler() override;

    virtual int getStartingTime() const { return m_startTime; }
    virtual int getNumFrames() const { return m_numFrames; }
    virtual void beginRender() {}
    virtual void beginFrame(int index)
    {
        m_frame = index;
        m_frameAbandoned = false;
    }
    // Told by the renderer before finishFrame() when the frame stopped short
    // of its end (cancelled or failed): its pixels are not the whole picture.
    void abandonFrame() { m_frameAbandoned = true; }
    bool isFrameAbandoned() const { return m_frameAbandoned; }
    virtual void finishFrame() {}
    virtual void finishRender() {}
    // Called on the GUI thread for every finished block of the current frame.
    virtual void passData(const OxRenderData& data) = 0;

    virtual QSize getSize() const { return m_size; }
    // The size for render scripts, which cannot read a QSize.
    Q_INVOKABLE int getWidth() const { return getSize().width(); }
    Q_INVOKABLE int getHeight() const { return getSize().height(); }
    virtual QColor getBackColor() const { return m_backColor; }
    virtual void setBackColor(const QColor& color) { m_backColor = color; }
    virtual bool getUseCropWindow() const { return m_useCropWindow; }
    // The crop rectangle in pixels; right and bottom are inclusive.
    virtual QRect getCropWindow() const { return m_cropWindow; }
    void setCropWindow(const QRect& window, bool use = true);
    void setNumFrames(int frames) { m_numFrames = frames; }
    int getCurrentFrame() const { return m_frame; }

private:
    QSize m_size;
    int m_startTime;
    int m_numFrames;
    int m_frame = 0;
    bool m_frameAbandoned = false;
    QColor m_backColor = Qt::black;
    bool m_useCropWindow = false;
    QRect m_cropWindow;
};
