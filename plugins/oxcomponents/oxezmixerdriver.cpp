/*
 * Holds the driver's place and brackets a drag with an undo hold. beginDrag() opens the hold,
 * setPosition() announces each step, and endDrag() accepts it. Loading fills the coordinates
 * directly, so it emits no moved().
 */
#include "oxezmixerdriver.h"

#include "oxezkeys.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxundostackhold.h"

OxEzMixerDriver::OxEzMixerDriver() : OxBase(nullptr, QString()) {}

OxEzMixerDriver::~OxEzMixerDriver() = default;

void OxEzMixerDriver::setPosition(int x, int y)
{
    m_x = x;
    m_y = y;
    emit moved(QPoint(x, y));
}

void OxEzMixerDriver::beginDrag()
{
    // A hold left open by an interrupted drag is dropped, not accepted.
    m_undoHold.reset();
    m_undoHold = std::make_unique<OxUndoStackHold>();
    emit dragStarted();
}

void OxEzMixerDriver::endDrag()
{
    // Emitted while the hold is still open, so changes made by directly connected listeners fall
    // inside the same undo step.
    emit dragEnded();
    if (m_undoHold) {
        m_undoHold->accept(tr(OxEzKeys::kShapeMixingCaption));
        m_undoHold.reset();
    }
}

void OxEzMixerDriver::save(OxOutFile* file)
{
    file->startSection(SectionPosition);
    file->writeInt(m_x);
    file->writeInt(m_y);
    file->endSection();
}

bool OxEzMixerDriver::loadSection(OxInFile* file, short id)
{
    if (id != SectionPosition)
        return OxBase::loadSection(file, id);
    file->readInt(m_x);
    file->readInt(m_y);
    return true;
}

void OxEzMixerDriver::setPointer(const OxInFile*, short, short, OxBase*) {}

void OxEzMixerDriver::postLoadFile(OxInFile*) {}
