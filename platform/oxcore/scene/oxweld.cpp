/*
 * Saves a weld as two bone references and restores them by index: loadSection reads the
 * references, and setPointer stores each resolved object in its member.
 */
#include "oxweld.h"

#include "oxassertcast.h"
#include "oxbone.h"
#include "oxinfile.h"
#include "oxoutfile.h"

OxWeld::OxWeld(OxBone* weldBone, OxBone* targetBone) : m_weldBone(weldBone), m_targetBone(targetBone) {}

void OxWeld::save(OxOutFile* file)
{
    OxBase::save(file);
    file->startSection(SectionBones);
    // Indexes 0 and 1 must agree with setPointer, or the two bones would change roles on loading.
    file->writePointer(m_weldBone, 0);
    file->writePointer(m_targetBone, 1);
    file->endSection();
}

bool OxWeld::loadSection(OxInFile* file, short id)
{
    if (id != SectionBones)
        return OxBase::loadSection(file, id);
    file->readPointers();
    return true;
}

void OxWeld::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != SectionBones) {
        OxBase::setPointer(file, id, index, object);
        return;
    }
    (index == 0 ? m_weldBone : m_targetBone) = OxAssertCast<OxBone>(object);
}
