#pragma once

#include "oxtarray.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class OxBase;
class OxEnumProperty;
class OxInFile;
class OxOutFile;
class OxShaderBrick;

// What the variable bricks share: the chosen variable's name, kept across
// rebuilds of the list; the selector "VariableName" listing variables by
// their shading-language names; and the parameter type of each item.
class OxVariableChoice {
public:
    explicit OxVariableChoice(const QString& selectedName) : m_selectedName(selectedName) {}

    // Makes the selector on `brick`: not animatable, labelled "Variable".
    OxEnumProperty* addSelector(OxShaderBrick& brick);
    OxEnumProperty* selector() const { return m_selector; }
    // The selector a scene file refers to; an object of another class fails the load.
    OxEnumProperty* setSelector(OxBase* object);

    const QString& selectedName() const { return m_selectedName; }
    void setSelectedName(const QString& name) { m_selectedName = name; }

    // Lists `names` with their index-aligned `types`; returns the index of the
    // last item named as the chosen variable, 0 when none is.
    int fill(const QStringList& names, const QList<int>& types);
    // The type of item `index`: float while no type is known, the first
    // item's when `index` lies beyond the list (a selector read from a file).
    int typeAt(int index) const;
    int currentType() const;
    // The text of the current item, empty when there is none.
    QString currentName() const;
    // Whether `text` may stand in shader code: a name, a number or PI/2. A
    // selector read from a file holds any text.
    static bool isCodeName(const QString& text);

    // The chosen name; the pointers, written by the brick, follow it.
    void saveName(OxOutFile* file) const;
    // Reads the chosen name and skips the pointers to the section's end.
    void load(OxInFile* file);

private:
    QString m_selectedName;
    QPointer<OxEnumProperty> m_selector;
    OxTArray<int> m_types{8};
};
