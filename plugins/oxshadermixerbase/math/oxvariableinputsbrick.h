#pragma once

#include "oxdescribedbrick.h"
#include "oxinputrecords.h"

#include <QList>
#include <QStringList>
#include <functional>

// Base of the bricks with any number of inputs, added and removed from their
// menu: their labels in presets and copies, the menu's actions, links stored
// by parameter index and, for bricks whose inputs are records of several
// parameters, the section of those records in scene files (a count, then the
// records' pointers). It adds nothing to the meta-object: a subclass
// publishes addInput and removeLastInput among its own slots.
class OxVariableInputsBrick : public OxDescribedBrick {
public:
    // What the subclass's inputs are to its base.
    struct Inputs {
        const char* labelsGroup; // the settings group of the labels
        int firstLabelKey;       // the key of the first label
        const char* addAction;   // the menu's action class names
        const char* removeAction;
        short recordsSection; // the section of the records, 0 for none
        int pointersPerRecord;
        bool indexPerPointer; // each pointer stored under an index of its own, not its record's
    };

    virtual int getNumInputs() const = 0;
    virtual void addInput(const QString& label) = 0;
    virtual void removeLastInput() = 0;

    OxElement* setAttributes(const OxSettings* settings) override;
    void getAttributes(OxSettings* settings) override;
    QStringList getBrickActionList() const override;
    bool writeConnectionsAsIndexes() const override;

    // With a records section, a load starts by removing the inputs, and the
    // records a damaged file left incomplete are dropped after it.
    void startLoad(OxInFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void postLoadFile(OxInFile* file) override;
    void save(OxOutFile* file) override;

protected:
    OxVariableInputsBrick(const OxBrickDescription& description, const Inputs& inputs);

    virtual QStringList inputLabels() const = 0;
    // The records section: the brick's list of records (each giving its
    // pointers()), which a load fills with empty records and rids of
    // incomplete ones after it; and the object of record pointer `index`.
    template <class Record> void setRecords(QList<Record>& records)
    {
        m_resetRecords = [&records](int count) { OxInputRecords::reset(records, count); };
        m_dropIncompleteRecords = [&records] { OxInputRecords::dropIncomplete(records); };
        m_recordPointers = [&records] {
            QList<QList<const OxBase*>> pointers;
            for (const Record& record : records)
                pointers << record.pointers();
            return pointers;
        };
    }
    virtual void adoptRecordPointer(short index, OxBase* object);

private:
    const Inputs m_inputs;
    std::function<void(int count)> m_resetRecords;
    std::function<void()> m_dropIncompleteRecords;
    std::function<QList<QList<const OxBase*>>()> m_recordPointers;
};
