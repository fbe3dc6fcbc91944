/*
 * Keeps a brick's parameters under fixed indices and moves them to and from a saved section. The
 * brick first fills the map with set, which fixes the kind for each index; loading then only swaps
 * the pointers of those entries.
 */
#include "oxparamrecords.h"

#include "oxassertcast.h"
#include "oxdefaultinparam.h"
#include "oxoutfile.h"
#include "oxoutparam.h"
#include "oxpropertyparam.h"

void OxParamRecords::set(short index, OxBrickParam* param, Kind kind)
{
    m_records.insert(index, Record{kind, param});
}

OxBrickParam* OxParamRecords::get(short index) const
{
    // Null for an index that was never set, and also once the parameter has been deleted, since
    // the record holds a QPointer.
    return m_records.value(index).param;
}

void OxParamRecords::write(OxOutFile* file) const
{
    file->startSection(m_sectionId);
    for (auto record = m_records.constBegin(); record != m_records.constEnd(); ++record)
        file->writePointer(record->param, record.key());
    file->endSection();
}

void OxParamRecords::setPointer(short index, OxBase* object)
{
    auto record = m_records.find(index);
    if (record == m_records.end())
        return;
    switch (record->kind) {
    case PropertyKind:
        record->param = OxAssertCast<OxPropertyParam>(object);
        break;
    case DefaultInKind:
        record->param = OxAssertCast<OxDefaultInParam>(object);
        break;
    case OutputKind:
        record->param = OxAssertCast<OxOutParam>(object);
        break;
    }
}
