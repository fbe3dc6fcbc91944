/*
 * Stores a bone and an axis number, and restores the bone in two steps: loadSection reads past its
 * reference, and setPointer receives the object itself.
 */
#include "oxposercurve.h"

#include "oxassertcast.h"
#include "oxbone.h"
#include "oxinfile.h"
#include "oxoutfile.h"

// The QPointer does not own the bone and turns null when the bone is deleted.
OxPoserCurve::OxPoserCurve(OxBone* bone, int axis) : m_bone(bone), m_axis(axis) {}

void OxPoserCurve::save(OxOutFile* file)
{
    OxBase::save(file);
    file->startSection(SectionCurve);
    file->writeInt(m_axis);
    file->writePointer(m_bone, 0);
    file->endSection();
}

bool OxPoserCurve::loadSection(OxInFile* file, short id)
{
    if (id != SectionCurve)
        return OxBase::loadSection(file, id);
    m_axis = file->readInt();
    file->readPointer();
    return true;
}

void OxPoserCurve::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id == SectionCurve)
        m_bone = OxAssertCast<OxBone>(object);
    else
        OxBase::setPointer(file, id, index, object);
}
