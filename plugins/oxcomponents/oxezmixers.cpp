/*
 * Owns the mixers of an element and carries them through saving and loading. On loading,
 * setPointer() takes in the mixers the section named, and postLoadFile() then removes those that
 * report damage. Having a parent is what marks a mixer as taken.
 */
#include "oxezmixers.h"

#include "oxapp.h"
#include "oxassertcast.h"
#include "oxezkeys.h"
#include "oxezmixer.h"
#include "oxinfile.h"
#include "oxoutfile.h"

OxEzMixers::OxEzMixers() : OxElementData(OxEzKeys::kMixersData, true) {}

OxEzMixers::~OxEzMixers()
{
    qDeleteAll(m_mixers);
}

void OxEzMixers::addMixer(OxEzMixer* mixer)
{
    // setPointer() recognises a mixer named twice by this parent.
    mixer->setParent(this);
    m_mixers.append(mixer);
}

void OxEzMixers::removeMixer(OxEzMixer* mixer)
{
    // Until the deferred delete runs the mixer stays a child here, so it is still freed if this
    // object goes first.
    if (m_mixers.removeAll(mixer) > 0)
        mixer->deleteLater();
}

void OxEzMixers::save(OxOutFile* file)
{
    file->startSection(SectionMixers);
    for (int i = 0; i < m_mixers.size(); ++i)
        file->writePointer(m_mixers[i], short(i));
    file->endSection();
}

bool OxEzMixers::loadSection(OxInFile* file, short id)
{
    if (id != SectionMixers)
        return OxElementData::loadSection(file, id);
    file->readPointers();
    return true;
}

void OxEzMixers::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != SectionMixers) {
        OxElementData::setPointer(file, id, index, object);
        return;
    }
    // An object owned already (named twice in the file) would be deleted twice.
    if (object && object->parent()) {
        reportDroppedMixer(file->getFileName());
        return;
    }
    try {
        // A null result is skipped without a warning.
        if (auto* mixer = OxAssertCast<OxEzMixer>(object))
            addMixer(mixer);
    } catch (const OxReadError&) {
        reportDroppedMixer(file->getFileName());
    }
}

void OxEzMixers::postLoadFile(OxInFile* file)
{
    // Counts down so that takeAt() shifts only entries already checked.
    for (int i = m_mixers.size() - 1; i >= 0; --i) {
        if (m_mixers[i]->isDamaged()) {
            delete m_mixers.takeAt(i);
            reportDroppedMixer(file->getFileName());
        }
    }
}

void OxEzMixers::reportDroppedMixer(const QString& fileName)
{
    if (oxApp)
        oxApp->warning(
            tr("A shape mixer in %1 refers to an object of the wrong kind or to one used twice; it was left out.").arg(fileName));
}
