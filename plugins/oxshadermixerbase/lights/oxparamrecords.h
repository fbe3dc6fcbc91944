#pragma once

#include <QMap>
#include <QPointer>

class OxBase;
class OxBrickParam;
class OxInFile;
class OxOutFile;

// The parameters a brick remembers by index, stored as the pointer records of
// one scene-file section and restored from them with their kind checked.
class OxParamRecords {
public:
    enum Kind { PropertyKind, DefaultInKind, OutputKind };

    void set(short index, OxBrickParam* param, Kind kind);
    OxBrickParam* get(short index) const;
    // Writes section `id` with one record per remembered parameter, in index order.
    void write(OxOutFile* file, short id) const;
    // Reads the records of the current section up to its end.
    static void read(OxInFile* file);
    // Takes the object of a record; an object of another kind makes the load
    // fail, an index that was never set is ignored.
    void setPointer(short index, OxBase* object);

private:
    struct Record {
        Kind kind;
        QPointer<OxBrickParam> param;
    };
    QMap<short, Record> m_records;
};
