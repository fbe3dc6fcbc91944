/*
 * Saves a brick's pointer fields as numbered records and puts loaded objects back by the same list
 * order; a null field still uses up its index.
 */
#include "oxmemberpointers.h"

#include "oxbase.h"
#include "oxoutfile.h"

OxMemberPointers::OxMemberPointers(short sectionId, std::initializer_list<OxMemberPointer> members, Adopted adopted)
    : m_sectionId(sectionId), m_members(members), m_adopted(std::move(adopted))
{
}

void OxMemberPointers::write(OxOutFile* file) const
{
    file->startSection(m_sectionId);
    short index = 0;
    for (const OxMemberPointer& member : m_members)
        file->writePointer(member.get(), index++);
    file->endSection();
}

void OxMemberPointers::clear() const
{
    for (const OxMemberPointer& member : m_members)
        member.adopt(nullptr);
}

void OxMemberPointers::setPointer(short index, OxBase* object)
{
    if (index < 0 || index >= m_members.size())
        return;
    // Read before adopt overwrites the field, so that the callback still receives the old object.
    OxBase* previous = const_cast<OxBase*>(m_members[index].get());
    m_members[index].adopt(object);
    if (m_adopted)
        m_adopted(index, previous);
}
