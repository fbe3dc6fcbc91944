#pragma once

#include "oxrslshader.h"
#include "oxtarray.h"
#include "oxtsharedpointer.h"

#include <QString>

class OxBase;
class OxElement;
class OxInFile;
class OxOutFile;

// The shaders a shader material or shader light attaches, each held once,
// and the scene-file section they are stored in. `ownerClass` names the
// holding class in warnings.
class OxShaderList {
public:
    explicit OxShaderList(QString ownerClass);

    // Holds `shader` for `owner`; false for a null or already held shader.
    bool add(OxRSLShader* shader, OxElement* owner);
    bool remove(OxRSLShader* shader);
    int count() const;
    // Null outside the list.
    OxRSLShader* at(int index) const;

    void write(OxOutFile* file, short section) const;
    // Empties the list and reads the stored references; `ownerName` names
    // the element in the read error.
    void read(OxInFile* file, const QString& ownerName);
    // Reads the list when `id` is its `section`; false for any other section.
    bool readSection(OxInFile* file, short id, short section, const QString& ownerName);
    // Takes a restored reference; a missing or repeated shader, or one the
    // caller found stored out of place, is skipped.
    void adoptLoaded(OxBase* object, bool storedInPlace = true);

private:
    int indexOf(const OxRSLShader* shader) const;

    QString ownerClass;
    OxTArray<OxTSharedPointer<OxRSLShader>> shaders{8};
};
