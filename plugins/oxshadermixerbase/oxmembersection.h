#pragma once

class OxBase;
class OxInFile;
class OxOutFile;

// A section of a brick's scene-file record holding pointers to objects the
// brick keeps (its parameters, selectors): written after the brick's own
// sections, its loaded objects handed back one record at a time.
class OxMemberSection {
public:
    virtual ~OxMemberSection() = default;

    virtual short sectionId() const = 0;
    virtual void write(OxOutFile* file) const = 0;
    // Takes the object of record `index`; an object of the wrong kind makes the load fail.
    virtual void setPointer(short index, OxBase* object) = 0;

    // Reads the pointer records of the current section up to its end.
    static void read(OxInFile* file);
};
