/*
 * Writes an empty section, and on reading skips pointers until readPointer returns nonzero.
 */
#include "oxtoonsection.h"

#include "oxinfile.h"
#include "oxoutfile.h"

namespace OxToonSection {

void read(OxInFile* file)
{
    while (file->readPointer() == 0) {
    }
}

void write(OxOutFile* file)
{
    file->startSection(kId);
    file->endSection();
}

} // namespace OxToonSection
