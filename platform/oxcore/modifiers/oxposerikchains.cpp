/*
 * Owns a list of chains and writes them as nested objects in one section, which loading reads to
 * its end through addChain.
 */
#include "oxposerikchains.h"
#include "oxreaderror.h"

#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxposerikchain.h"

OxPoserIKChains::OxPoserIKChains() : OxElementData(QStringLiteral("PoserIKChains"), true) {}

OxPoserIKChains::~OxPoserIKChains()
{
    // Deleting a QObject child takes it off its parent, so the base destructor does not delete the
    // chains again.
    qDeleteAll(m_chains);
}

void OxPoserIKChains::addChain(OxPoserIKChain* chain)
{
    // Listing a chain twice would make the destructor delete it twice.
    if (!chain || m_chains.contains(chain))
        return;
    chain->setParent(this);
    m_chains.append(chain);
}

void OxPoserIKChains::save(OxOutFile* file)
{
    OxElementData::save(file);
    file->startSection(SectionChains);
    for (OxPoserIKChain* chain : qAsConst(m_chains))
        file->writeObject(chain);
    file->endSection();
}

bool OxPoserIKChains::loadSection(OxInFile* file, short id)
{
    if (id != SectionChains)
        return OxElementData::loadSection(file, id);
    while (!file->atSectionEnd()) {
        OxBase* object = file->readObject();
        auto* chain = qobject_cast<OxPoserIKChain*>(object);
        if (!chain) {
            // The object has not been added to the list, so it is freed before the throw.
            delete object;
            throw OxReadError(QStringLiteral("An IK chain of %1 is not an IK chain").arg(getName()));
        }
        addChain(chain);
    }
    return true;
}
