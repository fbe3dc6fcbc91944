/*
 * Builds selectors and typed inputs for bricks, swaps inputs when a type changes, and reads or
 * writes member pointers. A type change goes through mayRetype, paramTypeOf, addInput and then
 * replaceInputs, so the new input exists before the old one's links are moved. tableIndex keeps
 * table lookups within the table.
 */
#include "oxtypedinputs.h"

#include "oxapp.h"
#include "oxbrickparam.h"
#include "oxdefaultinparam.h"
#include "oxenumproperty.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxpropertyparam.h"
#include "oxscene.h"
#include "oxshaderbrick.h"
#include "oxvec3param.h"

#include <QColor>
#include <QSet>
#include <QVector3D>

namespace OxTypedInputs {

bool mayRetype()
{
    return oxScene && !oxScene->isLoading();
}

int paramTypeOf(int value, int lastType)
{
    // A value equal to lastType gives lastType + 1 and so falls back to Float.
    const int type = value + 1;
    return type > OxBrickParam::Float && type <= lastType ? type : int(OxBrickParam::Float);
}

OxEnumProperty* addSelector(OxShaderBrick& brick, const QString& name, const QString& label, const QStringList& items)
{
    auto* selector = new OxEnumProperty(name, false, false);
    for (const QString& item : items)
        selector->addItem(item);
    if (!label.isEmpty())
        selector->setLabel(label);
    brick.addProperty(selector);
    return selector;
}

OxEnumProperty* addTypeSelector(OxShaderBrick& brick, int lastType)
{
    QStringList items;
    // Item 0 is Float and the rest follow in type order, which paramTypeOf relies on to turn a
    // value back into a type.
    for (int type = OxBrickParam::Float; type <= lastType; ++type)
        items << OxBrickParam::typeToString(type);
    return addSelector(brick, QStringLiteral("ValueType"), QObject::tr("Type"), items);
}

OxBrickParam* addInput(OxShaderBrick& brick, int type, const QString& name, const QString& label)
{
    const QString noPath = QStringLiteral("");
    // Types without a case of their own get a float input.
    switch (type) {
    case OxBrickParam::Color:
        return brick.addColorParameter(noPath, name, label, name, QColor(), QString());
    case OxBrickParam::Point:
    case OxBrickParam::Vector:
    case OxBrickParam::Normal:
        return brick.addVec3Parameter(noPath, type, name, label, QVector3D(), QVector3D());
    case OxBrickParam::Matrix:
        return brick.addMatrixParameter(noPath, name, label);
    case OxBrickParam::String:
        return brick.addStringParameter(noPath, name, label, name, noPath, noPath);
    default:
        return brick.addFloatParameter(noPath, name, label, name, 0.0f, 0.0f, -OxShaderBrick::kUnbounded,
                                       OxShaderBrick::kUnbounded, false, QString());
    }
}

// newInputs needs an entry at the index of each non-null old input. All links are moved before the
// first deletion, while the old inputs still hold them.
void replaceInputs(OxShaderBrick& brick, const QList<OxBrickParam*>& oldInputs, const QList<OxBrickParam*>& newInputs)
{
    // A brick read from a damaged file may lack some of its inputs.
    for (int i = 0; i < oldInputs.size(); ++i)
        if (oldInputs[i])
            oldInputs[i]->moveConnectionsToParam(newInputs[i]);
    for (OxBrickParam* old : oldInputs)
        if (old)
            brick.deleteParam(old);
}

void deleteAllParams(OxShaderBrick& brick)
{
    // Going down keeps the remaining indexes valid as the list shrinks.
    for (int i = brick.getNumParameters() - 1; i >= 0; --i)
        brick.deleteParam(i);
}

void readMemberPointers(OxInFile* file)
{
    // A result of 0 means reading goes on; the first other result ends the loop.
    while (file->readPointer() == 0) {
    }
}

void writeMemberPointers(OxOutFile* file, short section, std::initializer_list<const OxBase*> members)
{
    file->startSection(section);
    short index = 0;
    // A null member is passed on too and uses up its index, so later members keep theirs.
    for (const OxBase* member : members)
        file->writePointer(member, index++);
    file->endSection();
}

int tableIndex(int value, int count, const QString& table)
{
    if (value >= 0 && value < count)
        return value;
    // The set lasts as long as the program and is shared by all callers, so a second brick with
    // the same bad value logs nothing.
    static QSet<QString> reported;
    const QString message = QStringLiteral("The %1 value %2 is out of range; the first entry is used.").arg(table).arg(value);
    if (!reported.contains(message)) {
        reported.insert(message);
        if (oxApp)
            oxApp->log(message);
    }
    return 0;
}

} // namespace OxTypedInputs
