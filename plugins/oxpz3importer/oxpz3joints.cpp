// Joint records, the joint parameters of a bone's Poser joint, and the Euler
// rotation order the order of an actor's rotation channels gives.
#include "oxpz3importer.h"

#include "oxbone.h"
#include "oxboolproperty.h"
#include "oxmatrix4.h"
#include "oxobject.h"
#include "oxobjreader.h"
#include "oxposerbendparam.h"
#include "oxposerjoint.h"
#include "oxposersmoothscale.h"
#include "oxposertwistparam.h"
#include "oxpz3keyword.h"
#include "oxpz3nodeitem.h"
#include "oxtextinputfile.h"

#include <QDebug>
#include <cstdlib>
#include <cstring>

namespace oxpz3joints {

// Fills the parameters of a bone's Poser joint from the blocks of a Poser file and derives a
// rotation order from the sequence of rotation channels. The opening line of a block goes to
// jointParamChannel or curveChannel, which leave the parameter in m_curJointParam and choose the
// next parse mode; parseJointParam then applies the lines of the block to it. Missing operands
// return false and stop the read, while a wrong node or parameter class only warns. The rotation
// order is kept apart from this, in the node's record, by addRotationDOF and fixRotationOrder.
float numberAt(char** tokens, int index)
{
    // The index is not checked here, so callers compare it with the token count first.
    return OxObjReader::parseObjNumber(tokens[index]);
}

// A parameter follows the rotation channel of its bone about its axis.
OxFloatProperty* driverChannel(OxNode* bone, int axis)
{
    // Axes count X, Y, Z as 0, 1, 2; a value outside that range still ends in one of the three
    // channels.
    switch (axis % 3) {
    case 1:
        return bone->getYRotControl();
    case 2:
        return bone->getZRotControl();
    default:
        return bone->getXRotControl();
    }
}

// The order value of the first two rotation channels of an actor.
OxRotationOrder::RotOrder orderFromAxes(int first, int second)
{
    // The row is the axis of the first channel; the column tells which of the two remaining axes
    // comes next, the earlier one first.
    static const OxRotationOrder::RotOrder orders[3][2] = {{OxRotationOrder::XYZ, OxRotationOrder::XZY},
                                                           {OxRotationOrder::YXZ, OxRotationOrder::YZX},
                                                           {OxRotationOrder::ZXY, OxRotationOrder::ZYX}};
    // The same axis twice leaves no usable pair, so the result is XYZ whichever axis was repeated.
    if (second == first)
        return OxRotationOrder::XYZ;
    // The second axis picks the second order of a row only when it is the later of the two others.
    const int later = first == 2 ? 1 : 2;
    // First Y (1) and second Z (2): later is 2, so column 1 gives YZX. First Z (2) and second X
    // (0): later is 1, so column 0 gives ZXY.
    return orders[first][second == later ? 1 : 0];
}

} // namespace oxpz3joints

using namespace oxpz3joints;

// Null when the node, its object or a Poser joint among the modifiers is missing; callers test for
// that instead of checking beforehand.
OxPoserJoint* OxPZ3Importer::poserJoint(OxNode* node) const
{
    OxObject* object = node ? node->getObject() : nullptr;
    if (!object)
        return nullptr;
    // Searches from the last modifier back, so with several joints the one with the highest index
    // wins.
    for (int i = object->getNumModifiers() - 1; i >= 0; --i) {
        if (auto* joint = qobject_cast<OxPoserJoint*>(object->getModifier(i)))
            return joint;
    }
    return nullptr;
}

// The record and its node must not be null. A null result means that there is nothing to read the
// block into, and callers then skip the block.
OxPoserJointParam* OxPZ3Importer::findOrCreateJointParam(OxPz3NodeItem* record, const QString& name, int kind)
{
    OxPoserJoint* joint = record->node->inherits("OxBone") ? poserJoint(record->node) : nullptr;
    if (!joint)
        return nullptr;
    // A parameter of the same name is reused whatever its class, as kind is not compared. This is
    // why parseJointParam checks the class again for the keywords that need one.
    if (OxPoserJointParam* existing = joint->findJointParam(name))
        return existing;
    OxPoserJointParam* param = nullptr;
    switch (kind) {
    case 0:
        param = new OxPoserBendParam();
        break;
    case 1:
        param = new OxPoserTwistParam();
        break;
    case 2:
        param = new OxPoserSmoothScale();
        break;
    case 3: {
        // Only selects the wording of the warning; the result is null in both cases.
        bool hasTwist = false;
        for (int i = 0; i < joint->getNumParams(); ++i)
            hasTwist = hasTwist || joint->getParam(i)->inherits("OxPoserTwistParam");
        // The core keeps a bone's curves outside its joint's parameters, so a
        // curve block has no parameter to read into.
        qWarning("%s", hasTwist ? "A curve cannot be added to the parameters of a Poser joint"
                                : "No twist parameter found for bone when adding curve!");
        return nullptr;
    }
    default:
        return nullptr;
    }
    // The record lists just the parameters created here, not those already found on the joint.
    record->jointParams.append(param);
    joint->addJointParam(param);
    param->setName(name);
    return param;
}

void OxPZ3Importer::setBend(OxNode* node, bool on)
{
    OxPoserJoint* joint = poserJoint(node);
    if (!joint)
        return;
    // When the read applies to an existing item the current value is set; otherwise the state
    // becomes the property's default.
    if (m_applyToExisting)
        joint->getBendControl()->setBoolValue(on);
    else
        joint->getBendControl()->setDefaultDoubleValue(on ? 1.0 : 0.0);
}

bool OxPZ3Importer::jointParamChannel(char** tokens, int count, int kind)
{
    if (count < 2) {
        reportError(tr("No joint parameter name was specified"));
        return false;
    }
    if (!m_curNode) {
        reportWarning(QStringLiteral("NULL node pointer for joint parameter!"));
        return true;
    }
    if (!m_curNode->inherits("OxBone")) {
        reportWarning(tr("Wrong type of node for joint parameter"));
        return true;
    }
    const QString name = resolveStringRes(tokens, 1, count);
    m_curJointParam = findOrCreateJointParam(jointRecord(m_curNode), name, kind);
    if (!m_curJointParam) {
        // Without a parameter the lines of the block have no destination, so they are passed over
        // and the read goes on.
        m_parseMode = SkipMode;
        return true;
    }
    // The axis letter sits behind a stem of eleven characters for kind 2 and of five for the
    // others. 'X' gives 0, 'Y' 1 and 'Z' 2; another character leaves the parameter's axis as it
    // is.
    const char letter = tokens[0][kind == 2 ? 11 : 5];
    if (letter >= 'X' && letter <= 'Z')
        m_curJointParam->setAxis(letter - 'X');
    // Must follow setAxis, because the driver is picked by axis. A name with an underscore gets no
    // driver here, which leaves the choice to an otherActor line.
    if (!name.contains(QLatin1Char('_')))
        m_curJointParam->setDriver(driverChannel(m_curNode, m_curJointParam->getAxis()));
    m_parseMode = JointParamMode;
    return true;
}

bool OxPZ3Importer::curveChannel(char** tokens, int count)
{
    if (count < 2) {
        reportError(tr("No curve parameter name was specified"));
        return false;
    }
    if (!m_curNode) {
        reportWarning(QStringLiteral("NULL node pointer for curve parameter!"));
        return true;
    }
    if (!m_curNode->inherits("OxBone")) {
        reportWarning(tr("Wrong type of node for curve parameter"));
        return true;
    }
    // Kind 3 creates nothing, so the block is read only when the joint already has a parameter of
    // this name; otherwise it is skipped.
    m_curJointParam = findOrCreateJointParam(jointRecord(m_curNode), resolveStringRes(tokens, 1, count), 3);
    m_parseMode = m_curJointParam ? JointParamMode : SkipMode;
    return true;
}

bool OxPZ3Importer::parseJointParam(char** tokens, int count)
{
    m_jointParamsSeen = true;
    OxPoserJointParam* param = m_curJointParam;
    if (!param) {
        reportWarning(QStringLiteral("NULL joint parameter in OxPZ3Importer::parseJointParam()"));
        m_parseMode = SkipMode;
        return true;
    }
    const char* keyword = tokens[0];
    if (oxpz3IsKeyword(keyword, "sphereMatsRaw")) {
        readSphereMatrices();
        return true;
    }
    if (oxpz3IsKeyword(keyword, "flipped")) {
        param->setFlipped(true);
        return true;
    }
    // keyword, operands needed, message when fewer, class required (null: any).
    struct Rule {
        const char* keyword;
        int needs;
        const char* missing;
        const char* className;
    };
    // The operand counts include the keyword itself: 'angles' needs 5, the keyword and four
    // numbers.
    static const Rule rules[] = {
        {"center", 4, QT_TR_NOOP("Not enough parameters specified for 'center'"), nullptr},
        {"otherActor", 2, QT_TR_NOOP("No actor specified for otherActor"), nullptr},
        {"angles", 5, QT_TR_NOOP("Not enough joint parameter angles specified"), "OxPoserBendParam"},
        {"doBulge", 2, QT_TR_NOOP("No Bulge setting specified"), "OxPoserBendParam"},
        {"posBulgeLeft", 2, QT_TR_NOOP("No posBulgeLeft value specified"), "OxPoserBendParam"},
        {"posBulgeRight", 2, QT_TR_NOOP("No posBulgeRight value specified"), "OxPoserBendParam"},
        {"negBulgeLeft", 2, QT_TR_NOOP("No negBulgeLeft value specified"), "OxPoserBendParam"},
        {"negBulgeRight", 2, QT_TR_NOOP("No negBulgeRight value specified"), "OxPoserBendParam"},
        {"startPt", 2, QT_TR_NOOP("Not enough parameters specified"), "OxPoserTwistParam"},
        {"endPt", 2, QT_TR_NOOP("Not enough parameters specified"), "OxPoserTwistParam"},
        {"smoothZones", 5, QT_TR_NOOP("Not enough parameters specified"), "OxPoserSmoothScale"},
    };
    const Rule* rule =
        std::find_if(std::begin(rules), std::end(rules), [keyword](const Rule& r) { return oxpz3IsKeyword(keyword, r.keyword); });
    // Unknown keywords are ignored without a message, so they do not end the read.
    if (rule == std::end(rules))
        return true;
    if (count < rule->needs) {
        reportError(tr(rule->missing));
        return false;
    }
    if (rule->className && !param->inherits(rule->className)) {
        reportWarning(tr("Wrong type of joint parameter for tag '%1'").arg(QString::fromLatin1(keyword)));
        return true;
    }
    // Each cast is null for a parameter of another class. The branches below use the pointers
    // untested because the class named in the rule was checked above, so a new branch that uses
    // one needs a class name in its rule.
    auto* bend = qobject_cast<OxPoserBendParam*>(param);
    auto* twist = qobject_cast<OxPoserTwistParam*>(param);
    if (oxpz3IsKeyword(keyword, "otherActor")) {
        // A driver set earlier, such as the bone's own channel, is kept.
        if (!param->getDriver()) {
            QString name = resolveStringRes(tokens, 1, count);
            // Shortens name in place before the node lookup: "hip:3" becomes "hip" and yields 3.
            // When no such figure is found, the current item is searched.
            OxNode* figure = getFigureItem(splitFigureNumber(name), false);
            if (!figure)
                figure = m_curItem;
            OxNode* other = figure ? findNodeInItem(figure, name) : nullptr;
            if (other && other->inherits("OxBone"))
                param->setDriver(driverChannel(other, param->getAxis()));
            else
                reportNote(tr("No bone found for otherActor"));
        }
    } else if (oxpz3IsKeyword(keyword, "angles")) {
        // The core's bend parameter takes its angles in degrees, as the file gives them.
        bend->setAngles(numberAt(tokens, 1), numberAt(tokens, 2), numberAt(tokens, 3), numberAt(tokens, 4), true);
        bend->setApplyAngles(true);
    } else if (oxpz3IsKeyword(keyword, "doBulge")) {
        bend->setApplyBulges(std::atoi(tokens[1]) != 0);
    } else if (oxpz3IsKeyword(keyword, "posBulgeLeft")) {
        // Bulges are lengths and are converted to centimetres: 0.01 becomes 2.4384.
        bend->setPosLeftBulge(numberAt(tokens, 1) * PoserUnit);
    } else if (oxpz3IsKeyword(keyword, "posBulgeRight")) {
        bend->setPosRightBulge(numberAt(tokens, 1) * PoserUnit);
    } else if (oxpz3IsKeyword(keyword, "negBulgeLeft")) {
        bend->setNegLeftBulge(numberAt(tokens, 1) * PoserUnit);
    } else if (oxpz3IsKeyword(keyword, "negBulgeRight")) {
        bend->setNegRightBulge(numberAt(tokens, 1) * PoserUnit);
    } else if (oxpz3IsKeyword(keyword, "startPt")) {
        twist->setStart(numberAt(tokens, 1) * PoserUnit);
    } else if (oxpz3IsKeyword(keyword, "endPt")) {
        twist->setEnd(numberAt(tokens, 1) * PoserUnit);
        // The blend is switched on by endPt alone; startPt just stores its value.
        twist->setApplyBlend(true);
    } else if (oxpz3IsKeyword(keyword, "smoothZones")) {
        auto* smooth = qobject_cast<OxPoserSmoothScale*>(param);
        smooth->setSmoothZones(numberAt(tokens, 1) * PoserUnit, numberAt(tokens, 2) * PoserUnit, numberAt(tokens, 3) * PoserUnit,
                               numberAt(tokens, 4) * PoserUnit);
        smooth->setApplyZones(true);
    }
    return true;
}

void OxPZ3Importer::readSphereMatrices()
{
    OxMatrix4 matrices[2] = {OxMatrix4(false), OxMatrix4(false)};
    char* tokens[OxTextInputFile::MaxTokens];
    int rows = 0;
    // The rows are the lines that follow; a file that ends first ends them
    // and the parameter keeps its matrices.
    while (rows < 8) {
        // Takes lines straight from the input, so these rows do not pass through parseJointParam.
        // Lines with fewer than four tokens are skipped and not counted as rows.
        int count = 0;
        if (!readLine(tokens, count))
            return;
        if (count < 4)
            continue;
        // Rows 0 to 3 fill the first matrix and rows 4 to 7 the second: row 5 goes to
        // matrices[1][1]. Tokens after the fourth are ignored.
        for (int column = 0; column < 4; ++column)
            matrices[rows / 4][rows % 4][column] = OxObjReader::parseObjNumber(tokens[column]);
        ++rows;
    }
    matrices[0].scale(PoserUnit);
    matrices[1].scale(PoserUnit);
    m_curJointParam->setApplyMatrices(true);
    m_curJointParam->setMatrices(matrices[0], matrices[1], true);
}

// Called once for each rotation channel, in file order, and updates the order in the record every
// time. The third channel is stored but cannot change the result, which depends on the first two.
void OxPZ3Importer::addRotationDOF(OxNode* node, int axis)
{
    OxPz3NodeItem* record = jointRecord(node);
    if (record->orderFixed)
        return;
    // Keeps the index below within the three stored axes; a further channel only warns.
    if (record->rotationDofCount >= 3) {
        reportWarning(tr("Too many rotational degrees of freedom specified"));
        return;
    }
    record->rotationAxes[record->rotationDofCount++] = axis;
    const int first = record->rotationAxes[0];
    // One channel alone orders the others as the table's first choice.
    const int second = record->rotationDofCount > 1 ? record->rotationAxes[1] : (first == 0 ? 1 : 0);
    // A first channel about Z pairs with X and gives ZXY; if Y follows, the pair becomes Z, Y and
    // the order ZYX.
    record->rotationOrder = OxRotationOrder(orderFromAxes(first, second));
}

void OxPZ3Importer::fixRotationOrder(OxNode* node)
{
    if (!node)
        return;
    OxPz3NodeItem* record = jointRecord(node);
    // From here on addRotationDOF leaves this node's order alone. A node without rotation channels
    // so far stays open, so that later channels can still set its order.
    if (record->rotationDofCount > 0)
        record->orderFixed = true;
}
