#pragma once

#include <QStringList>

class OxBase;
class OxDefaultInParam;
class OxInFile;
class OxOutFile;
class OxShaderBrick;
class OxShaderString;

// What the solid patterns of one fragment function share: the call of the
// function with the point input, taken into object space when unconnected and
// scaled by the "scale" parameter, then the expressions of the argument
// parameters; and the point input as the brick's one member, pointer 0 of
// section 48.
class OxSolidPattern {
public:
    OxSolidPattern(const char* fragment, const char* function, const char* pointName, const QStringList& arguments);

    // Makes the point input of `brick`, of point type, and keeps it.
    OxDefaultInParam* addPointInput(OxShaderBrick& brick, const QString& label, const QString& expression);

    // The parts of the brick's scene-file handling; loadSection and
    // setPointer return false for what is not theirs.
    bool loadSection(OxInFile* file, short id) const;
    bool setPointer(short id, short index, OxBase* object);
    void save(OxOutFile* file) const;

    OxShaderString* classCode() const;
    OxShaderString* call(const OxShaderBrick& brick, const QStringList& varCallNames, const QStringList& varArgNames) const;

    enum SolidPatternSection : short { SectionMembers = 48 };

private:
    const char* const m_fragment;
    const char* const m_function;
    const char* const m_pointName;
    const QStringList m_arguments;
    OxDefaultInParam* m_pointInput = nullptr;
};
