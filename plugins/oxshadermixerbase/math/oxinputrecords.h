#pragma once

#include <QList>

class OxInFile;
class OxShaderBrick;

// The records of a brick's variable inputs as its second section stores
// them: a count, then the pointers to each record's parameters.
namespace OxInputRecords {

// Reads the stored count; throws an `OxReadError` when it is negative or
// more than the brick's loaded parameters can fill with `paramsPerRecord`
// each, so that a damaged count reserves nothing.
int readCount(OxInFile* file, const OxShaderBrick& brick, int paramsPerRecord);

// `count` empty records in place of the old ones.
template <class Record> void reset(QList<Record>& records, int count)
{
    records = QList<Record>();
    records.reserve(count);
    for (int i = 0; i < count; ++i)
        records.append(Record());
}

// Drops the records that a damaged file left without all their parameters.
template <class Record> void dropIncomplete(QList<Record>& records)
{
    for (int i = records.size() - 1; i >= 0; --i)
        if (!records.at(i).isComplete())
            records.removeAt(i);
}

} // namespace OxInputRecords
