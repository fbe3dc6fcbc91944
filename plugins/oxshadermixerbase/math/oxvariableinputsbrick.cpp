/*
 * Carries a changing number of inputs through scene files and their labels through settings. On a
 * load with a records section, startLoad empties the brick, loadSection makes records by the
 * stored count, setPointer passes their objects to adoptRecordPointer, and postLoadFile drops the
 * incomplete ones. The steps on records work through the callbacks of setRecords, which the
 * subclass has to call beforehand.
 */
#include "oxvariableinputsbrick.h"

#include "oxinfile.h"
#include "oxinputlabels.h"
#include "oxoutfile.h"

OxVariableInputsBrick::OxVariableInputsBrick(const OxBrickDescription& description, const Inputs& inputs)
    : OxDescribedBrick(description), m_inputs(inputs)
{
}

OxElement* OxVariableInputsBrick::setAttributes(const OxSettings* settings)
{
    OxInputLabels::restore(settings, QLatin1String(m_inputs.labelsGroup), *this);
    return OxDescribedBrick::setAttributes(settings);
}

void OxVariableInputsBrick::getAttributes(OxSettings* settings)
{
    OxInputLabels::write(settings, QLatin1String(m_inputs.labelsGroup), inputLabels(), m_inputs.firstLabelKey);
    OxDescribedBrick::getAttributes(settings);
}

QStringList OxVariableInputsBrick::getBrickActionList() const
{
    return OxInputLabels::withInputActions(OxDescribedBrick::getBrickActionList(), QLatin1String(m_inputs.addAction),
                                           QLatin1String(m_inputs.removeAction));
}

bool OxVariableInputsBrick::writeConnectionsAsIndexes() const
{
    return true;
}

void OxVariableInputsBrick::startLoad(OxInFile* file)
{
    // Each removeLastInput has to lower getNumInputs, as the loop ends only at 0.
    if (m_inputs.recordsSection)
        while (getNumInputs() > 0)
            removeLastInput();
    OxDescribedBrick::startLoad(file);
}

bool OxVariableInputsBrick::loadSection(OxInFile* file, short id)
{
    // Section 0 stands for no records, so it is tested first and an id of 0 still reaches the base
    // class.
    if (!m_inputs.recordsSection || id != m_inputs.recordsSection)
        return OxDescribedBrick::loadSection(file, id);
    const int count = OxInputRecords::readCount(file, *this, m_inputs.pointersPerRecord);
    if (m_resetRecords)
        m_resetRecords(count);
    OxMemberSection::read(file);
    return true;
}

void OxVariableInputsBrick::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (m_inputs.recordsSection && id == m_inputs.recordsSection)
        adoptRecordPointer(index, object);
    else
        OxDescribedBrick::setPointer(file, id, index, object);
}

void OxVariableInputsBrick::postLoadFile(OxInFile* file)
{
    OxDescribedBrick::postLoadFile(file);
    if (m_dropIncompleteRecords)
        m_dropIncompleteRecords();
}

void OxVariableInputsBrick::save(OxOutFile* file)
{
    OxDescribedBrick::save(file);
    if (!m_inputs.recordsSection)
        return;
    file->startSection(m_inputs.recordsSection);
    // A load makes its records by this count, so getNumInputs has to agree with the list behind
    // m_recordPointers.
    file->writeInt(getNumInputs());
    short pointer = 0;
    short record = 0;
    for (const QList<const OxBase*>& pointers : m_recordPointers ? m_recordPointers() : QList<QList<const OxBase*>>()) {
        // Two records of two pointers get the indices 0, 1, 2, 3 with indexPerPointer and 0, 0, 1,
        // 1 without it.
        for (const OxBase* object : pointers)
            file->writePointer(object, m_inputs.indexPerPointer ? pointer++ : record);
        ++record;
    }
    file->endSection();
}

void OxVariableInputsBrick::adoptRecordPointer(short index, OxBase* object)
{
    Q_UNUSED(index)
    Q_UNUSED(object)
}
