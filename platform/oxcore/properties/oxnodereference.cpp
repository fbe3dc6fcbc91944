/*
 * Writes and reads a node reference with room for the owner's own fields; the node itself is set
 * in setPointer.
 */
#include "oxnodereference.h"

#include "oxassertcast.h"
#include "oxinfile.h"
#include "oxoutfile.h"

void OxNodeReference::save(OxOutFile* file, short section, const std::function<void()>& writeOwnFields) const
{
    file->startSection(section);
    file->writeString(m_nodeClass);
    if (writeOwnFields)
        writeOwnFields();
    file->writePointer(m_node, 0);
    file->endSection();
}

void OxNodeReference::load(OxInFile* file, const std::function<void()>& readOwnFields)
{
    m_nodeClass = file->readString();
    // The owner must read here exactly what it wrote in save, or the pointer is read from the
    // wrong place.
    if (readOwnFields)
        readOwnFields();
    file->readPointer();
}

bool OxNodeReference::setPointer(short id, short section, OxBase* object)
{
    if (id != section)
        return false;
    m_node = OxAssertCast<OxNode>(object);
    return true;
}
