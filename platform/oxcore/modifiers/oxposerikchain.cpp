/*
 * Keeps an ordered list of weighted links and a goal node, saved in three sections. SectionChain
 * carries the link count and weights, SectionLinks the node references numbered by link. On
 * loading, the first sizes m_links and setPointer fills in the nodes by number, so the count has
 * to be read before the nodes are set.
 */
#include "oxposerikchain.h"
#include "oxreaderror.h"

#include "oxassertcast.h"
#include "oxinfile.h"
#include "oxnode.h"
#include "oxoutfile.h"

OxPoserIKChain::OxPoserIKChain(const QString& name) : OxBase(nullptr, name) {}

int OxPoserIKChain::addLink(OxNode* node, float weight, int index)
{
    // With three links, an index of -1 or 9 appends at 3, while 1 inserts before the second link.
    if (index < 0 || index > m_links.size())
        index = m_links.size();
    m_links.insert(index, Link{node, weight});
    return index;
}

void OxPoserIKChain::setLinkWeight(int index, float weight)
{
    if (index >= 0 && index < m_links.size())
        m_links[index].weight = weight;
}

void OxPoserIKChain::save(OxOutFile* file)
{
    OxBase::save(file);
    file->startSection(SectionChain);
    file->writeString(m_label);
    file->writeBool(m_active);
    file->writeInt(m_links.size());
    for (const Link& link : qAsConst(m_links))
        file->writeFloat(link.weight);
    file->endSection();
    file->writePointerSection(SectionGoal, m_goal, 0);
    file->startSection(SectionLinks);
    for (int i = 0; i < m_links.size(); ++i)
        file->writePointer(m_links.at(i).node, short(i));
    file->endSection();
}

bool OxPoserIKChain::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionChain: {
        m_label = file->readString();
        m_active = file->readBool();
        const int count = file->readInt();
        // Link numbers are saved as short, so links beyond 32767 could not be numbered.
        if (count < 0 || count > 0x7FFF)
            throw OxReadError(QStringLiteral("IK chain %1 has %2 links").arg(getName()).arg(count));
        m_links.resize(count);
        for (Link& link : m_links)
            link.weight = file->readFloat();
        return true;
    }
    case SectionGoal:
    case SectionLinks:
        file->readPointers();
        return true;
    default:
        return OxBase::loadSection(file, id);
    }
}

void OxPoserIKChain::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    // A link number outside the list is handed to the base class.
    if (id == SectionGoal)
        m_goal = OxAssertCast<OxNode>(object);
    else if (id == SectionLinks && index >= 0 && index < m_links.size())
        m_links[index].node = OxAssertCast<OxNode>(object);
    else
        OxBase::setPointer(file, id, index, object);
}
