#pragma once

#include "oxassertcast.h"
#include "oxenumproperty.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <type_traits>

class OxBase;
class OxBrickParam;
class OxEnumProperty;
class OxInFile;
class OxOutFile;
class OxShaderBrick;

// What the bricks with a value-type selector share: the selector, inputs made
// for the selected type, the hand-over of links from old inputs to new ones,
// and the checks of values read back from scene files.
namespace OxTypedInputs {

// Whether a selector may rebuild inputs now: a scene is open and is not being
// loaded (a loaded brick keeps the inputs it stored).
bool mayRetype();

// The parameter type that selector value `value` stands for (value + 1), up to
// `lastType`; any other value stands for a float.
int paramTypeOf(int value, int lastType);

// Appends an `OxEnumProperty` to the brick's element with `items`, at item 0;
// an empty label sets none.
OxEnumProperty* addSelector(OxShaderBrick& brick, const QString& name, const QString& label, const QStringList& items);

// The selector "ValueType" listing the parameter types from float to `lastType`.
OxEnumProperty* addTypeSelector(OxShaderBrick& brick, int lastType);

// Calls `slot` of `brick` whenever `selector` changes, once however often it is asked.
template <class Brick, class Base> void watch(OxEnumProperty* selector, Brick* brick, void (Base::*slot)())
{
    QObject::connect(selector, &OxProperty::currentValueChanged, brick, slot, Qt::UniqueConnection);
}

// Appends an input of parameter type `type` named `name`, with a neutral
// value: 0 for numbers and triples, an invalid colour, an empty string.
OxBrickParam* addInput(OxShaderBrick& brick, int type, const QString& name, const QString& label);

// Moves the links of each old input to the new input of the same place, then
// deletes the old inputs in order.
void replaceInputs(OxShaderBrick& brick, const QList<OxBrickParam*>& oldInputs, const QList<OxBrickParam*>& newInputs);

// Deletes every parameter, last first, so that those of a file take their place.
void deleteAllParams(OxShaderBrick& brick);

// Reads the pointers of a brick's member section up to its end.
void readMemberPointers(OxInFile* file);
namespace detail {
template <class Member> struct Pointee;
template <class T> struct Pointee<T*> {
    using type = T;
};
template <class T> struct Pointee<QPointer<T>> {
    using type = T;
};
} // namespace detail

// Sets member `index` of a brick's member section, of those listed in the
// section's order, to a loaded object of the member's kind (another kind makes
// the load fail); an index beyond them is ignored.
template <class... Members> void adoptMemberPointer(short index, OxBase* object, Members&... members)
{
    short at = 0;
    const auto adopt = [&](auto& member) {
        if (at++ == index)
            member = OxAssertCast<typename detail::Pointee<std::decay_t<decltype(member)>>::type>(object);
    };
    (adopt(members), ...);
}

// Writes a brick's member section `section`: the members' pointers, indexed in order from 0.
void writeMemberPointers(OxOutFile* file, short section, std::initializer_list<const OxBase*> members);

// `value` when it indexes a table of `count` entries, else 0; a bad value (a
// damaged file) is logged once per table and value.
int tableIndex(int value, int count, const QString& table);

} // namespace OxTypedInputs
