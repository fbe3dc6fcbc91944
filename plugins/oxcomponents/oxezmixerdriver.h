#pragma once

#include "oxbase.h"

#include <QPoint>
#include <memory>

class OxUndoStackHold;

// The handle that drives a shape mixer: its centre in the mixer page, and the
// undo step that one drag of it makes.
class OxEzMixerDriver : public OxBase {
    Q_OBJECT
public:
    OxEzMixerDriver();
    ~OxEzMixerDriver() override;

    QPoint getPosition() const { return QPoint(m_x, m_y); }
    // Stores the position and announces it with moved().
    void setPosition(int x, int y);
    // Opens the drag's undo step; endDrag() accepts it as "Shape Mixing".
    void beginDrag();
    void endDrag();
    bool isDragging() const { return m_undoHold != nullptr; }

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void postLoadFile(OxInFile* file) override;

    enum DriverSection : short { SectionPosition = 0x231 };

Q_SIGNALS:
    void moved(QPoint position);
    void dragStarted();
    void dragEnded();

private:
    int m_x = 105;
    int m_y = 127;
    std::unique_ptr<OxUndoStackHold> m_undoHold;
};
