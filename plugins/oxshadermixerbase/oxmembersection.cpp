/*
 * Reads past a section's pointer records until readPointer returns something other than 0.
 */
#include "oxmembersection.h"

#include "oxinfile.h"

void OxMemberSection::read(OxInFile* file)
{
    while (file->readPointer() == 0) {
    }
}
