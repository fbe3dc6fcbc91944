// The Math 2 brick: every statement of its operation table against a golden
// file, its class code once per shader, retyping with the links kept, and
// scene files, damaged ones among them.
#include "BasicBricks/oxbinaryopbrick.h"
#include "brickcode.h"
#include "brickroundtrip.h"
#include "math/oxvaluebrick.h"
#include "oxbrickmaterial.h"
#include "oxbrickset.h"
#include "oxenumproperty.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxoutparam.h"
#include "oxpolyshape.h"
#include "oxscene.h"
#include "oxscenefileformat.h"
#include "oxscenefileseal.h"
#include "oxshaderstring.h"
#include "oxtesthelpers.h"
#include "surface/oxsimplesurfacebrick.h"

#include <QFile>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The brick's statement with r for the result and p, q for the inputs.
QString mathTwoStatement(const OxBinaryOpBrick& brick)
{
    // The two lists run in parallel, in the order of the brick's parameters: r goes with result, p
    // with value and q with value2, so an addition reads "r= p + q;". The unique_ptr takes over
    // the string the brick hands out, and a brick without code gives an empty text.
    std::unique_ptr<OxShaderString> code(
        brick.getShaderCodeCall({QStringLiteral("r"), QStringLiteral("p"), QStringLiteral("q")},
                                {QStringLiteral("result"), QStringLiteral("value"), QStringLiteral("value2")}));
    return code ? code->getString() : QString();
}

// Chooses `op` so that the brick reacts even when it is already chosen.
void chooseMathTwoOperation(OxBinaryOpBrick& brick, int op)
{
    // The first value must differ from `op`, so that the second is a real change: 0 goes by way of
    // 1, and any other, such as 6, by way of 0.
    brick.getOperationSelectorProperty()->setValue(op == 0 ? 1 : 0);
    brick.getOperationSelectorProperty()->setValue(op);
}

int mathTwoResultType(OxBinaryOpBrick& brick)
{
    // Parameter 0 is the result; the two inputs follow it.
    return brick.getParameter(0)->getType();
}

} // namespace

// Each line of the table has five fields parted by tabs: operation number, operation name, value
// type, result type and statement. One brick serves for all lines, so every line must set both
// selectors itself.
TEST(MathTwoCode, everyOperationAndTypeMatchesTheGoldenTable)
{
    QFile golden(QStringLiteral(BINARYOP_GOLDEN));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly | QIODevice::Text));
    OxBinaryOpBrick brick;
    EXPECT_EQ(brick.getOperationSelectorProperty()->getNumItems(), 16);
    EXPECT_EQ(brick.getTypeSelectorProperty()->getNumItems(), 5);
    int cases = 0;
    while (!golden.atEnd()) {
        // Drops the newline. The last line of the file needs one as well, or it would lose its
        // final character here.
        const QString line = QString::fromUtf8(golden.readLine()).chopped(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 5) << line.toStdString();
        const int op = fields[0].toInt();
        // The type selector counts from 0 and the parameter types from 1, so entry 0 is compared
        // with the name of type 1. If no name fits, the loop stops at 5 and the check below
        // rejects the line.
        int valueType = 0;
        while (valueType < 5 && OxBrickParam::typeToString(valueType + 1) != fields[2])
            ++valueType;
        ASSERT_LT(valueType, 5) << line.toStdString();
        SCOPED_TRACE(line.toStdString());
        // The type has to be set before the operation: a type change gives the result the value
        // type, and only choosing an operation afterwards brings back the result type of the
        // table.
        brick.getTypeSelectorProperty()->setValue(valueType);
        chooseMathTwoOperation(brick, op);
        EXPECT_EQ(brick.getOperationSelectorProperty()->getItem(op), fields[1]);
        EXPECT_EQ(OxBrickParam::typeToString(mathTwoResultType(brick)), fields[3]);
        // The output parameter reports its type through two getters, which must agree.
        EXPECT_EQ(qobject_cast<OxOutParam*>(brick.getParameter(0))->getResultType(), mathTwoResultType(brick));
        EXPECT_EQ(mathTwoStatement(brick), fields[4]);
        ++cases;
    }
    // Sixteen operations times five types make 80 lines. Without this count an empty or shortened
    // table would pass, since the loop would simply end early.
    EXPECT_EQ(cases, 80);
}

TEST(MathTwoCode, aNewBrickAddsTwoFloats)
{
    OxBinaryOpBrick brick;
    EXPECT_EQ(brick.getPreferredName(), QStringLiteral("Math 2"));
    EXPECT_EQ(brick.getDefaultCategory(), QStringLiteral("Math/"));
    EXPECT_EQ(brick.type(), 0);
    ASSERT_EQ(brick.getNumParameters(), 3);
    EXPECT_EQ(brick.getParameter(0)->getArgName(), QStringLiteral("result"));
    // The getters must return the very parameters in the list and not copies, so pointers are
    // compared.
    EXPECT_EQ(brick.getParameter(1), brick.getValue());
    EXPECT_EQ(brick.getParameter(2), brick.getValue2());
    EXPECT_EQ(brick.getValue2()->getLabel(), QStringLiteral("Value 2"));
    EXPECT_EQ(brick.getTypeSelectorProperty()->getLabel(), QStringLiteral("Type"));
    EXPECT_EQ(brick.getOperationSelectorProperty()->getLabel(), QStringLiteral("Operation"));
    EXPECT_EQ(mathTwoResultType(brick), int(OxBrickParam::Float));
    EXPECT_EQ(oxtest::emittedCall(brick), QStringLiteral("v_result= v_value + v_value2;"));
}

// A type change gives the result the value type itself, whatever the table
// says, until the operation is chosen again.
TEST(MathTwoCode, aTypeChangeOverridesTheTableUntilTheNextOperation)
{
    // Operation 6 has a Float result for colours too, which tells the two rules apart: after the
    // type change the result is Color, and after the operation is chosen again it is Float.
    OxBinaryOpBrick brick;
    QSignalSpy invalidated(&brick, &OxShaderBrick::invalidateFiles);
    brick.getOperationSelectorProperty()->setValue(6);
    // One change of the operation must send the signal exactly once.
    EXPECT_EQ(invalidated.count(), 1);
    brick.getTypeSelectorProperty()->setValue(1);
    EXPECT_EQ(mathTwoResultType(brick), int(OxBrickParam::Color));
    // Setting 6 directly would change nothing, as it is already the value; the helper goes by way
    // of 0.
    chooseMathTwoOperation(brick, 6);
    EXPECT_EQ(mathTwoResultType(brick), int(OxBrickParam::Float));
}

// Both class functions are needed in one shader: operation 14 is Gain and 15 is Bias.
TEST(MathTwoCode, twoBricksShareOneCopyOfTheClassCodeAndCompile)
{
    OxSimpleSurfaceBrick surface;
    OxBinaryOpBrick gain;
    OxBinaryOpBrick bias;
    OxValueBrick colour;
    // The types are set before linking, so that the links below join colours to colours.
    for (OxBinaryOpBrick* brick : {&gain, &bias})
        brick->getTypeSelectorProperty()->setValue(1);
    colour.getTypeSelectorProperty()->setValue(1);
    gain.getOperationSelectorProperty()->setValue(14);
    bias.getOperationSelectorProperty()->setValue(15);
    // The colour feeds both bricks, bias feeds the second input of gain, and gain feeds the
    // surface. Both bricks are thus reached from the root and end up in the same source.
    ASSERT_TRUE(oxtest::link(colour, "out", gain, "value"));
    ASSERT_TRUE(oxtest::link(colour, "out", bias, "value"));
    ASSERT_TRUE(oxtest::link(bias, "result", gain, "value2"));
    ASSERT_TRUE(oxtest::link(gain, "result", surface, "c_in"));
    OxBrickSet set(&surface);
    const QString source = set.compile(QStringLiteral("mathtwo"));
    ASSERT_FALSE(source.isEmpty()) << set.getError().toStdString();
    // The searched text is the head of the definition with its parameter types, so calls of the
    // function are not counted.
    EXPECT_EQ(source.count(QStringLiteral("float oxBinaryOpBias(varying float val,bias)")), 1) << source.toStdString();
    EXPECT_EQ(source.count(QStringLiteral("float oxBinaryOpGain(float val,gain)")), 1) << source.toStdString();
    EXPECT_EQ(oxtest::compileFailure(surface, QStringLiteral("mathtwo")).toStdString(), "");
}

// Every operation on floats and on colours, unlinked inputs included, is code
// the shader compiler accepts (division guards a zero with a float beside a
// colour; filter step takes no second bound).
TEST(MathTwoCode, everyOperationOnFloatsAndColoursCompiles)
{
    // Type 0 is float and type 1 is colour, which gives 32 networks. The bricks are made anew for
    // each, so no link or selector value is left from the one before.
    for (int type : {0, 1})
        for (int operation = 0; operation < 16; ++operation) {
            OxSimpleSurfaceBrick surface;
            OxBinaryOpBrick brick;
            // As in the golden table test, the type comes first, so that the result has the type
            // of the table when it is linked.
            brick.getTypeSelectorProperty()->setValue(type);
            chooseMathTwoOperation(brick, operation);
            // A float result takes the root's float input, a colour one its colour;
            // a vector result (a cross product) cannot reach the root unconverted.
            if (!oxtest::link(brick, "result", surface, "c_in") && !oxtest::link(brick, "result", surface, "rootSettings"))
                continue;
            EXPECT_EQ(oxtest::compileFailure(surface, QStringLiteral("mathtwoall")).toStdString(), "")
                << "type " << type << ", operation " << operation;
        }
}

TEST(MathTwoCode, publicSlotsComeInTheirOrder)
{
    // Starting at methodOffset leaves out the slots of the base classes. The lists are compared in
    // order, so a slot that is added, removed, renamed or moved fails the test.
    const QMetaObject& meta = OxBinaryOpBrick::staticMetaObject;
    QStringList declared;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        if (meta.method(i).methodType() == QMetaMethod::Slot && meta.method(i).access() == QMetaMethod::Public)
            declared << QString::fromLatin1(meta.method(i).name());
    EXPECT_EQ(declared, QStringList({"getPreferredName", "type", "valueChanged", "opChanged", "getTypeSelectorProperty",
                                     "getOperationSelectorProperty", "getValue", "getValue2", "getDefaultCategory"}));
}

namespace {

// A Math 2 brick fed by a colour, and a second one after it, in a scene.
struct MathTwoScene {
    // The struct never deletes these bricks; the tests pass them on to oxtest::roundTrip.
    OxValueBrick* colour = new OxValueBrick;
    OxBinaryOpBrick* first = new OxBinaryOpBrick;
    OxBinaryOpBrick* second = new OxBinaryOpBrick;
    // Members are initialised in the order they are declared, so this list has to stay below the
    // three pointers. Its order is also the one in which the tests index the loaded bricks: colour
    // 0, first 1, second 2.
    QList<OxShaderBrick*> bricks{colour, first, second};
    // Keeps the outcome of the links for the test to assert, as the constructor cannot end the
    // test itself.
    bool linked = false;

    MathTwoScene(int firstOp, int secondOp)
    {
        colour->getTypeSelectorProperty()->setValue(1);
        first->getTypeSelectorProperty()->setValue(1);
        first->getOperationSelectorProperty()->setValue(firstOp);
        second->getTypeSelectorProperty()->setValue(1);
        second->getOperationSelectorProperty()->setValue(secondOp);
        // The chain enters the first brick at value2 and the second at value, so each brick keeps
        // one unlinked input and a mix-up of the two inputs after loading would show.
        linked = oxtest::link(*colour, "out", *first, "value2") && oxtest::link(*first, "result", *second, "value");
    }
};

// "name:label:type" of every parameter, in order.
QStringList mathTwoParams(const OxShaderBrick& brick)
{
    QStringList params;
    for (int i = 0; i < brick.getNumParameters(); ++i) {
        const OxBrickParam* param = brick.getParameter(i);
        params << QStringLiteral("%1:%2:%3").arg(param->getArgName(), param->getLabel()).arg(param->getType());
    }
    return params;
}

} // namespace

TEST(MathTwoSceneFile, bricksWithTheirLinksComeBackEqual)
{
    QTemporaryDir folder;
    MathTwoScene scene(14, 15);
    ASSERT_TRUE(scene.linked);
    QList<QStringList> params;
    QStringList code;
    // Parameters and code are kept as text before the round trip, so the comparison below does not
    // need the saved bricks any more.
    for (OxShaderBrick* brick : scene.bricks) {
        params << mathTwoParams(*brick);
        code << oxtest::emittedCall(*brick);
    }
    const QList<OxShaderBrick*> loaded = oxtest::roundTrip(scene.bricks, folder.filePath(QStringLiteral("math2.kys")));
    ASSERT_EQ(loaded.size(), 3) << oxScene->getLastError().toStdString();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(mathTwoParams(*loaded[i]), params[i]) << i;
        EXPECT_EQ(oxtest::emittedCall(*loaded[i]), code[i]) << i;
    }
    auto* first = qobject_cast<OxBinaryOpBrick*>(loaded[1]);
    auto* second = qobject_cast<OxBinaryOpBrick*>(loaded[2]);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getOperationSelectorProperty()->getItem(first->getOperationSelectorProperty()->getValue()),
              QStringLiteral("Gain"));
    EXPECT_EQ(second->getOperationSelectorProperty()->getItem(second->getOperationSelectorProperty()->getValue()),
              QStringLiteral("Bias"));
    // Both ends are loaded bricks, so this proves that the links were rebuilt among them.
    EXPECT_TRUE(first->getValue2()->isConnectedTo(loaded[0]->getParameter(0)));
    EXPECT_TRUE(second->getValue()->isConnectedTo(first->getParameter(0)));

    // The members and both selectors are bound again.
    second->getTypeSelectorProperty()->setValue(4);
    // Entry 4 of the selector is Normal. The input takes the new type although it is linked, and
    // the link stays.
    EXPECT_EQ(second->getValue()->getType(), int(OxBrickParam::Normal));
    EXPECT_TRUE(second->getValue()->isConnectedTo(first->getParameter(0)));
    EXPECT_EQ(mathTwoParams(*second).size(), 3);
    chooseMathTwoOperation(*second, 7);
    // Operation 7 keeps the value type for normals, so the loaded operation selector has to reach
    // the result as well.
    EXPECT_EQ(mathTwoResultType(*second), int(OxBrickParam::Normal));
    // The scene is global, so it is emptied for the tests that follow.
    oxScene->clear();
}

namespace {

// Gives the eight little-endian bytes by which a selector value is searched for and replaced in a
// scene file.
QByteArray mathTwoDouble(double value)
{
    QByteArray bytes(8, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// The scene file `bytes` with the selector named `name` holding `to` in
// place of `from`, its limits, stored after the value, opened wide enough to
// keep it: a file edited by hand or damaged.
QByteArray withSelectorValue(QByteArray bytes, const QByteArray& name, double from, double to, double max)
{
    // The search narrows in steps: the name behind the file header, then the first match of the
    // old value after the name, then the upper limit behind that value. The old value and the
    // limit must be exactly those saved, or nothing is found.
    const int at = bytes.indexOf(name, OxSceneFileFormat::kHeaderSize);
    const int value = bytes.indexOf(mathTwoDouble(from), at);
    const int limit = bytes.indexOf(mathTwoDouble(max), value + 8);
    // This function returns a value, so an ASSERT, which returns nothing, cannot be used. After a
    // failure the bytes go back unchanged.
    EXPECT_TRUE(at >= 0 && value > at && limit > value) << name.toStdString();
    if (at < 0 || value < 0 || limit < 0)
        return bytes;
    // The new value is as long as the old one, so nothing in the file moves and the position of
    // the limit stays right.
    bytes.replace(value, 8, mathTwoDouble(to));
    // The lower limit takes the eight bytes just before the upper one, so 16 bytes from `limit -
    // 8` replace both. The range becomes -1000 to 1000, which holds edited values such as 99 and
    // -1.
    bytes.replace(limit - 8, 16, mathTwoDouble(-1000) + mathTwoDouble(1000));
    return bytes;
}

} // namespace

// A hand-edited file may hold any selector value: the table is read at the
// nearest row and column, with one warning per brick.
TEST(MathTwoSceneFile, selectorsOutOfRangeAreClampedWithOneWarning)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("clamped.kys"));
    auto* brick = new OxBinaryOpBrick;
    // The values 3 and 13 are the ones searched for in the saved bytes below, so they must change
    // together with those calls.
    brick->getTypeSelectorProperty()->setValue(3);
    brick->getOperationSelectorProperty()->setValue(13);
    ASSERT_TRUE(oxtest::roundTrip(brick, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    // In the first case operation 99 is read as 15, the last, and type -1 as 0. In the second,
    // operation -1 is read as 0, the addition, and type 99 as 4. In the third the operation is
    // valid and only the type is clamped to 4, which gives the modulo by components.
    const struct {
        double op;
        double type;
        const char* code;
    } cases[] = {
        {99, -1, "r = oxBinaryOpBias(p,q);"},
        {-1, 99, "r= p + q;"},
        {8, 99, "r = vector(mod(xcomp(p),xcomp(q)),mod(ycomp(p),ycomp(q)),mod(zcomp(p),zcomp(q)));"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Each case starts from the untouched saved bytes. The limits to look for are the last
        // entries: 15 for sixteen operations and 4 for five types.
        QByteArray bytes = withSelectorValue(saved, "Operation", 13, c.op, 15);
        bytes = withSelectorValue(bytes, "ValueType", 3, c.type, 4);
        const QString edited = folder.filePath(QStringLiteral("edited.kys"));
        QFile out(edited);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(oxtest::resealedSceneFile(bytes));
        // Closing writes out what is still buffered, which must happen before the scene is loaded
        // from the same path.
        out.close();
        // The log keeps the warnings of earlier cases, so the count is taken before loading and
        // only its growth is checked.
        const int logged = oxtest::readLog().count(QStringLiteral("Math 2 brick"));
        oxScene->clear();
        ASSERT_EQ(oxScene->loadScene(edited), OxScene::Ok) << oxScene->getLastError().toStdString();
        OxNode* holder = oxScene->findNode(QStringLiteral("holder"));
        ASSERT_TRUE(holder);
        auto* material = qobject_cast<OxBrickMaterial*>(holder->getObject()->getCurrentShape()->getMaterial(0));
        ASSERT_TRUE(material && material->getBricks().size() == 1);
        auto* loaded = qobject_cast<OxBinaryOpBrick*>(material->getBricks().values().first());
        ASSERT_TRUE(loaded);
        // Loading keeps the value of the file, 99 for instance; the clamping happens when the
        // table is read.
        EXPECT_EQ(loaded->getOperationSelectorProperty()->getValue(), int(c.op)) << "the file is read as it is";
        EXPECT_EQ(mathTwoStatement(*loaded), QLatin1String(c.code));
        // The second call must give the same code, and it must not warn again, which the log count
        // at the end of the case shows.
        EXPECT_EQ(mathTwoStatement(*loaded), QLatin1String(c.code));
        // Choosing the operation looks up the result type, so an index out of range is tried on
        // this path too. The type must still be one from Float to Normal.
        chooseMathTwoOperation(*loaded, int(c.op));
        EXPECT_GE(mathTwoResultType(*loaded), int(OxBrickParam::Float));
        EXPECT_LE(mathTwoResultType(*loaded), int(OxBrickParam::Normal));
        EXPECT_EQ(oxtest::readLog().count(QStringLiteral("Math 2 brick")), logged + 1) << "one warning per brick";
    }
    oxScene->clear();
}

// Damaged files of a scene holding Math 2 bricks load whole or not at all;
// what loads compiles or says why not.
TEST(MathTwoSceneFile, damagedFilesNeverCrashTheLoader)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("math2net.kys"));
    MathTwoScene scene(9, 15);
    ASSERT_TRUE(scene.linked);
    // The surface gives the network a root, so that a damaged copy that still loads can be
    // compiled and not just read.
    auto* surface = new OxSimpleSurfaceBrick;
    scene.bricks << surface;
    ASSERT_TRUE(oxtest::link(*scene.second, "result", *surface, "c_in"));
    // The undamaged file has to load in full first; otherwise failures of the copies would prove
    // nothing about damage.
    ASSERT_EQ(oxtest::roundTrip(scene.bricks, path).size(), scene.bricks.size());
    const int failed = oxtest::loadDamagedCopies(path, 200, [](OxBrickMaterial& material) {
        for (OxShaderBrick* brick : material.getBricks()) {
            // The statement is thrown away: a damaged selector may give any code, and only getting
            // through the call matters.
            if (auto* mathTwo = qobject_cast<OxBinaryOpBrick*>(brick))
                mathTwoStatement(*mathTwo);
            if (auto* root = qobject_cast<OxSimpleSurfaceBrick*>(brick)) {
                OxBrickSet set(root);
                const QString source = set.compile(QStringLiteral("damagedmathtwo"));
                // An empty source must come with an error text, so a network never fails silently.
                EXPECT_TRUE(!source.isEmpty() || !set.getError().isEmpty());
            }
        }
    });
    // At least one copy must be refused, or the damage would not have tested how the loader fails.
    EXPECT_GT(failed, 0);
}
