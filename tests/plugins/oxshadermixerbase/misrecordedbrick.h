#pragma once

#include "oxbrickparam.h"
#include "oxoutfile.h"
#include "oxproperty.h"
#include "oxshaderbrick.h"

#include <QList>
#include <QString>
#include <utility>

namespace oxtest {

// A brick that saves as Brick but writes, after the shader brick's own
// record, the section `section` with the records it is given instead of
// Brick's: each a pointer to the parameter of that argument name (or else
// the property of that name) at its index.
template <class Brick> class MisrecordedBrick : public Brick {
public:
    struct Record {
        const char* name;
        short index;
    };

    MisrecordedBrick(short section, QList<Record> records) : m_section(section), m_records(std::move(records)) {}

    void save(OxOutFile* file) override
    {
        OxShaderBrick::save(file);
        file->startSection(m_section);
        for (const Record& record : m_records) {
            const QString name = QLatin1String(record.name);
            const OxBase* target = this->findParameterByArg(name);
            if (!target)
                target = this->findProperty(name);
            file->writePointer(target, record.index);
        }
        file->endSection();
    }

private:
    short m_section;
    QList<Record> m_records;
};

} // namespace oxtest
