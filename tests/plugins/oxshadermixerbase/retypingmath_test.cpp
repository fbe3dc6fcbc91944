// The bricks with a value-type selector (mix, math 1, clamp and step, value,
// spline): the code of every operation and type, their inputs rebuilt for a
// new type with the links kept, scene files, and networks that compile.
#include "brickcode.h"
#include "brickroundtrip.h"
#include "math/oxclampbrick.h"
#include "math/oxmixbrick.h"
#include "math/oxunaryopbrick.h"
#include "math/oxvaluebrick.h"
#include "oxbrickmaterial.h"
#include "oxbrickset.h"
#include "oxenumproperty.h"
#include "oxfloatproperty.h"
#include "oxoutparam.h"
#include "oxpropertyparam.h"
#include "oxscene.h"
#include "oxshadercheck.h"
#include "oxshaderstring.h"
#include "patterns/oxsplinebrick.h"
#include "retypewithoutscene.h"
#include "surface/oxsimplesurfacebrick.h"
#include "surface/oxtracebrick.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Lists the argument names in parameter order, output included, so that one comparison with an
// expected list covers the count, the names and the order of a brick's parameters together.
QStringList typedMathArgNames(const OxShaderBrick& brick)
{
    QStringList names;
    for (int i = 0; i < brick.getNumParameters(); ++i)
        names << brick.getParameter(i)->getArgName();
    return names;
}

// Finds the selector by its property name, so it also serves bricks known only through the base
// class. The result is null when the property is missing or is no enum, and the callers here use
// it unchecked.
OxEnumProperty* typeSelectorOf(OxShaderBrick& brick)
{
    return qobject_cast<OxEnumProperty*>(brick.findProperty(QStringLiteral("ValueType")));
}

// The same lookup for the operation selector, needed where the brick is held as a plain
// OxShaderBrick, such as after loading.
OxEnumProperty* operationOf(OxShaderBrick& brick)
{
    return qobject_cast<OxEnumProperty*>(brick.findProperty(QStringLiteral("Operation")));
}

// Selector values count from 0 and parameter types from 1, hence the shift: selector 0 is type 1,
// "float", and selector 3 is type 4, "vector".
QString typeKeyword(int selectorValue)
{
    return OxBrickParam::typeToString(selectorValue + 1);
}

// A brick of each kind, its inputs that a type change replaces and all its
// inputs that take a float link.
struct TypedMathKind {
    // Serves only to tell the kinds apart in failure messages.
    const char* name;
    // Returns a new brick that the caller has to own.
    std::function<OxShaderBrick*()> make;
    // Argument names of the inputs that are replaced by new parameter objects on a type change.
    // Parameters not listed here must stay the same objects.
    QStringList retyped;
    // May be wider than the retyped list: the mix's alpha and the spline's value take a float link
    // but keep their type.
    QStringList floatInputs;
    // The argument names expected after each type change, with the output first.
    QStringList order;
    // Number of selector entries the kind offers. Selector values from this number upwards are
    // skipped by the link test.
    int typeCount;
};

// The table is built once, on the first call, and shared by the tests that run over all the kinds.
// A new kind added here is picked up by those tests without further changes.
const QList<TypedMathKind>& typedMathKinds()
{
    static const QList<TypedMathKind> kinds = {
        {"mix",
         [] { return new OxMixBrick; },
         {"base", "layer"},
         {"alpha", "base", "layer"},
         {"out", "alpha", "base", "layer"},
         5},
        {"math 1", [] { return new OxUnaryOpBrick; }, {"value"}, {"value"}, {"result", "value"}, 5},
        {"clamp",
         [] { return new OxClampBrick; },
         {"min", "max", "value"},
         {"min", "max", "value"},
         {"result", "min", "max", "value"},
         5},
        {"value", [] { return new OxValueBrick; }, {"value"}, {"value"}, {"out", "value"}, 7},
        {"spline",
         [] { return new OxSplineBrick; },
         {"start", "p1", "p2", "end"},
         {"value", "start", "p1", "p2", "end"},
         {"result", "splinetype", "value", "start", "p1", "p2", "end"},
         5},
    };
    return kinds;
}

} // namespace

TEST(TypedMathCode, mixEmitsEachModeAlikeForEveryType)
{
    // Indexed by the mode selector's value, like the names below. The comparison is exact, so the
    // uneven spacing is part of what is expected.
    const char* const expected[] = {
        "v_out = mix(v_base,v_layer,v_alpha);",
        "v_out = v_base + (v_layer * v_alpha);",
        "v_out = v_base + ((v_layer-1)*v_alpha);",
        "v_out = v_base * ((v_layer*v_alpha)+(1-v_alpha));",
        "if(float random()< v_alpha){v_out = v_layer;}else{v_out = v_base;}",
        "v_out = 1-( (1-v_base) * ( 1-(v_layer * v_alpha) ) );",
    };
    const QStringList names{"Layer Mix", "Layer Add", "Layer Subtract", "Layer Multiply", "Layer Dissolve", "Layer Screen"};
    OxMixBrick brick;
    // Checked before a selector is touched, so it fixes the defaults of a new brick.
    EXPECT_EQ(oxtest::emittedCall(brick), QLatin1String(expected[0])) << "a new brick mixes";
    // Each type runs through all six modes with the same expected text, which shows that the mix
    // never splits a value into components. The selector's 0 to 4 must appear as types 1 to 5 on
    // the base input.
    for (int type = 0; type < 5; ++type) {
        brick.getTypeSelectorProperty()->setValue(type);
        EXPECT_EQ(brick.getBase()->getType(), type + 1);
        for (int mode = 0; mode < 6; ++mode) {
            EXPECT_EQ(brick.getOpSelectorProperty()->getItem(mode), names[mode]);
            brick.getOpSelectorProperty()->setValue(mode);
            EXPECT_EQ(oxtest::emittedCall(brick), QLatin1String(expected[mode])) << "type " << type << " mode " << mode;
        }
    }
}

TEST(TypedMathCode, mathOneAppliesEachFunctionPerComponentAndDerivativesWhole)
{
    // The position in this table is the operation's selector value: the first of each pair is the
    // label shown, the second the shader function. Entry 11, for example, is "Absolute" and emits
    // abs.
    const std::pair<const char*, const char*> functions[] = {
        {"Sine", "sin"},
        {"ArcSin", "asin"},
        {"Cosine", "cos"},
        {"ArcCosine", "acos"},
        {"Tangent", "tan"},
        {"ArcTangent", "atan"},
        {"Square Root", "sqrt"},
        {"Inverse Square", "inversesqrt"},
        {"Exp", "exp"},
        {"Natural Log", "log"},
        {"Sign", "sign"},
        {"Absolute", "abs"},
        {"Floor", "floor"},
        {"Ceiling", "ceil"},
        {"Round", "round"},
        {"To Radians", "radians"},
        {"To Degrees", "degrees"},
        {"Du", "Du"},
        {"Dv", "Dv"},
    };
    // The three shapes of the call, as templates: F stands for the function and T for the type
    // keyword. Colours are taken apart with comp and an index, the other triples with xcomp, ycomp
    // and zcomp.
    const QString single = QStringLiteral("v_result = F(v_value);");
    const QString perColour =
        QStringLiteral("v_result = color( F( comp(v_value,0) ),F( comp(v_value,1) ),F( comp(v_value,2) ) );");
    const QString perAxis = QStringLiteral("v_result = T( F( xcomp(v_value) ),F( ycomp(v_value) ),F( zcomp(v_value) ) );");
    OxUnaryOpBrick brick;
    EXPECT_EQ(oxtest::emittedCall(brick), QStringLiteral("v_result = sin(v_value);"));
    // Stops the test if the count differs, since the loops below read the table up to index 18.
    ASSERT_EQ(brick.getOperationSelectorProperty()->getNumItems(), 19);
    for (int type = 0; type < 5; ++type) {
        brick.getTypeSelectorProperty()->setValue(type);
        for (int op = 0; op < 19; ++op) {
            const QString function = QLatin1String(functions[op].second);
            EXPECT_EQ(brick.getOperationSelectorProperty()->getItem(op), QLatin1String(functions[op].first));
            brick.getOperationSelectorProperty()->setValue(op);
            // Floats need no splitting, and the derivatives take the value whole in every type.
            // The match on D is case sensitive, so "degrees" is still applied per component.
            const bool whole = type == 0 || function.startsWith(QLatin1Char('D'));
            QString expected = whole ? single : type == 1 ? perColour : perAxis;
            // For type 2 and operation 0 the axis template becomes "v_result = point( sin(
            // xcomp(v_value) ),..." with the other two axes alike. In the templates without a T
            // the second replacement changes nothing.
            expected.replace(QLatin1Char('F'), function).replace(QLatin1Char('T'), typeKeyword(type));
            EXPECT_EQ(oxtest::emittedCall(brick), expected) << "type " << type << " operation " << op;
        }
    }
}

TEST(TypedMathCode, clampAndStepOrderTheirArgumentsPerOperation)
{
    // The expected call of one operation in its three forms: for floats, for colours and for
    // points, vectors and normals.
    struct Row {
        const char* whole;
        const char* colour;
        const char* axes;
    };
    // The argument order differs by operation: clamp and filterstep take the value first,
    // smoothstep takes it last. Clamp is written whole for every type, so its three forms are
    // equal, while the two steps are built per component.
    const Row rows[] = {
        {"v_result= clamp(v_value,v_min,v_max);", "v_result= clamp(v_value,v_min,v_max);",
         "v_result= clamp(v_value,v_min,v_max);"},
        {"v_result = smoothstep(v_min,v_max,v_value);",
         "v_result = color(smoothstep(comp(v_min,0),comp(v_max,0),comp(v_value,0)),smoothstep(comp(v_min,1),comp(v_max,1),"
         "comp(v_value,1)),smoothstep(comp(v_min,2),comp(v_max,2),comp(v_value,2)));",
         "v_result = T(smoothstep(xcomp(v_min),xcomp(v_max),xcomp(v_value)),smoothstep(ycomp(v_min),ycomp(v_max),ycomp(v_value)),"
         "smoothstep(zcomp(v_min),zcomp(v_max),zcomp(v_value)));"},
        {"v_result = filterstep(v_value,v_min,v_max);",
         "v_result = color(filterstep(comp(v_value,0),comp(v_min,0),comp(v_max,0)),filterstep(comp(v_value,1),comp(v_min,1),"
         "comp(v_max,1)),filterstep(comp(v_value,2),comp(v_min,2),comp(v_max,2)));",
         "v_result = T(filterstep(xcomp(v_value),xcomp(v_min),xcomp(v_max)),filterstep(ycomp(v_value),ycomp(v_min),ycomp(v_max)),"
         "filterstep(zcomp(v_value),zcomp(v_min),zcomp(v_max)));"},
    };
    OxClampBrick brick;
    EXPECT_EQ(oxtest::emittedCall(brick), QLatin1String(rows[0].whole));
    for (int type = 0; type < 5; ++type) {
        brick.getTypeSelectorProperty()->setValue(type);
        for (int op = 0; op < 3; ++op) {
            brick.getOperationSelectorProperty()->setValue(op);
            const Row& row = rows[op];
            QString expected = QLatin1String(type == 0 ? row.whole : type == 1 ? row.colour : row.axes);
            // Only a T directly before a parenthesis is the placeholder. For type 4 it turns into
            // "normal(", and the float, colour and clamp texts pass through unchanged.
            expected.replace(QLatin1String("T("), typeKeyword(type) + QLatin1Char('('));
            EXPECT_EQ(oxtest::emittedCall(brick), expected) << "type " << type << " operation " << op;
        }
    }
}

TEST(TypedMathCode, changingTheClampOperationRetypesTheResultAndInvalidates)
{
    OxClampBrick brick;
    // Selector 3 makes the inputs vectors, and the result with them.
    brick.getTypeSelectorProperty()->setValue(3);
    auto* result = qobject_cast<OxOutParam*>(brick.getParameter(0));
    ASSERT_TRUE(result);
    // Puts the result out of step with the inputs by hand. Without this it would already be a
    // vector and the check after the operation change would prove nothing.
    result->setParamType(OxBrickParam::Float);
    // Created after the type change, so that it counts only what the operation change emits.
    QSignalSpy invalidated(&brick, &OxShaderBrick::invalidateFiles);
    brick.getOperationSelectorProperty()->setValue(2);
    EXPECT_EQ(result->getType(), int(OxBrickParam::Vector)) << "the result follows the inputs";
    EXPECT_EQ(invalidated.count(), 1);
}

TEST(TypedMathCode, valueCopiesAConstantOfEachOfSevenTypes)
{
    // The type number and the parameter class expected of the input for one selector value.
    struct Row {
        int type;
        const char* paramClass;
    };
    // Indexed by the selector. Floats, colours and strings are held by a property parameter, the
    // three triples by a vector parameter, and type 6 by a parameter with a default expression
    // class of its own.
    const Row rows[] = {{1, "OxPropertyParam"}, {2, "OxPropertyParam"},  {3, "OxVec3Param"},    {4, "OxVec3Param"},
                        {5, "OxVec3Param"},     {6, "OxDefaultInParam"}, {7, "OxPropertyParam"}};
    OxValueBrick brick;
    ASSERT_EQ(brick.getTypeSelectorProperty()->getNumItems(), 7);
    // Float comes last, so the way back to it is tested as a change too, and the checks after the
    // loop see a rebuilt float input instead of the one the brick was made with.
    for (int value : {1, 2, 3, 4, 5, 6, 0}) {
        brick.getTypeSelectorProperty()->setValue(value);
        const Row& row = rows[value];
        const OxBrickParam* input = brick.findParameterByArg(QStringLiteral("value"));
        EXPECT_EQ(input->getType(), row.type);
        EXPECT_STREQ(input->metaObject()->className(), row.paramClass);
        EXPECT_EQ(brick.getParameter(0)->getType(), row.type);
        EXPECT_EQ(oxtest::emittedCall(brick), QStringLiteral("v_out = v_value;")) << value;
    }
    // Parameter 0 is the output and 1 the input. After the tour through the other types the float
    // must hold 0.
    const auto* floatInput = qobject_cast<const OxPropertyParam*>(brick.getParameter(1));
    ASSERT_TRUE(floatInput);
    EXPECT_EQ(qobject_cast<OxFloatProperty*>(floatInput->getParamProperty())->getValue(), 0.0f);
}

TEST(TypedMathCode, splineNamesTheTypeOfItsResult)
{
    // The basis is checked once before the loop, since its type does not follow the selector.
    OxSplineBrick brick;
    const auto* basis = brick.findParameterByArg(QStringLiteral("splinetype"));
    ASSERT_TRUE(basis);
    EXPECT_EQ(basis->getType(), int(OxBrickParam::String));
    EXPECT_FALSE(basis->isVarying()) << "the basis is uniform";
    // The emitted call carries the type keyword before the function, so type 1 gives
    // "v_result=color spline(...". The closing 0 checks the return to float.
    for (int type : {0, 1, 2, 3, 4, 0}) {
        brick.getTypeSelectorProperty()->setValue(type);
        EXPECT_EQ(oxtest::emittedCall(brick),
                  QStringLiteral("v_result=%1 spline(v_splinetype,v_value,v_start,v_p1,v_p2,v_end);").arg(typeKeyword(type)));
        for (const char* knot : {"start", "p1", "p2", "end"}) {
            const OxBrickParam* param = brick.findParameterByArg(QLatin1String(knot));
            EXPECT_EQ(param->getType(), type + 1) << knot;
            // The inner points p1 and p2 must be marked as spline knots, while start and end must
            // not be, whatever the type. The flag therefore has to be set again on every rebuilt
            // input.
            const bool inner = QLatin1String(knot) == QLatin1String("p1") || QLatin1String(knot) == QLatin1String("p2");
            EXPECT_EQ(param->isSplineKnot(), inner) << knot;
        }
    }
}

// Scripts and the mixer reach the bricks through these slots, in this order.
TEST(TypedMathCode, publicSlotsComeInTheirOrder)
{
    // The lists must be complete as well as ordered: an added, removed or moved public slot
    // changes the result.
    const std::pair<const QMetaObject*, QStringList> rows[] = {
        {&OxMixBrick::staticMetaObject,
         {"type", "getPreferredName", "getDefaultCategory", "valueChanged", "getTypeSelectorProperty", "getOpSelectorProperty",
          "getBase", "getLayer", "getAlpha"}},
        {&OxUnaryOpBrick::staticMetaObject,
         {"getPreferredName", "getDefaultCategory", "type", "valueChanged", "opChanged", "getTypeSelectorProperty",
          "getOperationSelectorProperty", "getValue"}},
        {&OxClampBrick::staticMetaObject,
         {"getPreferredName", "getDefaultCategory", "type", "valueChanged", "opChanged", "getTypeSelectorProperty",
          "getOperationSelectorProperty", "getMin", "getMax", "getValue"}},
        {&OxValueBrick::staticMetaObject,
         {"type", "getPreferredName", "getDefaultCategory", "valueChanged", "getTypeSelectorProperty"}},
        {&OxSplineBrick::staticMetaObject,
         {"getPreferredName", "type", "getDefaultCategory", "valueChanged", "getTypeSelectorProperty", "getValue"}},
    };
    for (const auto& row : rows) {
        QStringList declared;
        // Starting at the class's own offset leaves out the methods inherited from its base
        // classes.
        for (int i = row.first->methodOffset(); i < row.first->methodCount(); ++i) {
            const QMetaMethod method = row.first->method(i);
            // Signals, invokable methods and slots that are not public are passed over.
            if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Public)
                declared << QString::fromLatin1(method.name());
        }
        EXPECT_EQ(declared, row.second) << row.first->className();
    }
}

// Every input linked, each type change must leave the links on the new
// inputs, in the order the brick gives, with the same output retyped.
TEST(TypedMathRetype, linksFollowTheNewInputsOfEveryType)
{
    for (const TypedMathKind& kind : typedMathKinds()) {
        std::unique_ptr<OxShaderBrick> brick(kind.make());
        OxValueBrick feeder;
        OxValueBrick words;
        // Entry 6 turns this brick into a string source, the type the spline's basis input has.
        words.getTypeSelectorProperty()->setValue(6);
        // The feeder stays a float for the whole test, so links from it must survive even where
        // the input becomes a colour or another type.
        for (const QString& input : kind.floatInputs)
            ASSERT_TRUE(brick->addConnection(brick->findParameterIndexByArg(input), &feeder, 0))
                << kind.name << input.toStdString();
        // Only the spline has this input. Linking it too means that a parameter outside the
        // retyped list also carries a link while its neighbours are replaced.
        if (brick->findParameterByArg(QStringLiteral("splinetype")))
            ASSERT_TRUE(brick->addConnection(brick->findParameterIndexByArg(QStringLiteral("splinetype")), &words, 0));
        // Held as a pointer, because a type change has to alter this very object and not put
        // another in its place.
        OxBrickParam* output = brick->getParameter(0);
        // Collected before the first change: the output and each input that is not in the retyped
        // list. For the mix that is "out" and "alpha".
        QList<OxBrickParam*> kept;
        for (int i = 0; i < brick->getNumParameters(); ++i)
            if (!kind.retyped.contains(brick->getParameter(i)->getArgName()))
                kept << brick->getParameter(i);
        // The float entry comes last so that the return to it is a change as well. Kinds with five
        // types skip 5 and 6.
        for (int value : {1, 2, 3, 4, 5, 6, 0}) {
            if (value >= kind.typeCount)
                continue;
            const int type = value + 1;
            typeSelectorOf(*brick)->setValue(value);
            const QString row = QStringLiteral("%1 to %2").arg(QLatin1String(kind.name)).arg(value);
            // The new inputs must take the places of the old ones; appending them at the end would
            // break this order.
            EXPECT_EQ(typedMathArgNames(*brick), kind.order) << row.toStdString();
            EXPECT_EQ(brick->getParameter(0), output) << row.toStdString();
            EXPECT_EQ(output->getType(), type) << row.toStdString();
            for (OxBrickParam* param : kept)
                EXPECT_NE(brick->findParameterIndex(param), -1) << row.toStdString() << " keeps its other parameters";
            // Inputs are looked up by name again on each round, since pointers from before the
            // change may no longer belong to the brick.
            for (const QString& input : kind.retyped) {
                const OxBrickParam* param = brick->findParameterByArg(input);
                EXPECT_EQ(param->getType(), type) << row.toStdString() << " " << input.toStdString();
                EXPECT_TRUE(param->isConnectedTo(feeder.getParameter(0))) << row.toStdString() << " " << input.toStdString();
            }
        }
        // After all the changes there must be one link per input, five for the spline. A link left
        // behind by a replaced input would raise the count, and a lost one would lower it.
        EXPECT_EQ(feeder.getParameter(0)->getNumConnections(), kind.floatInputs.size()) << kind.name;
    }
}

// A loaded brick keeps the inputs it stored, and with no scene there is
// nothing to rebuild for.
TEST(TypedMathRetype, noSceneOrALoadingSceneChangesNothing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("empty.kys"));
    // Cleared before saving, so that what earlier tests left in the shared scene does not get into
    // the file.
    oxScene->clear();
    ASSERT_TRUE(oxScene->saveScene(path));
    for (const TypedMathKind& kind : typedMathKinds()) {
        std::unique_ptr<OxShaderBrick> brick(kind.make());
        oxtest::expectNoRetypeWithoutASceneOrWhileLoading(*brick, typeSelectorOf, 0, path, kind.name);
    }
}

TEST(TypedMathSceneFile, bricksComeBackWithTheirStoredTypes)
{
    QTemporaryDir folder;
    // Each of the four bricks differs from a new one in some way that the file has to carry: a
    // type, a type with an operation, a string value and a mode.
    auto* spline = new OxSplineBrick;
    spline->getTypeSelectorProperty()->setValue(1);
    auto* math = new OxUnaryOpBrick;
    math->getTypeSelectorProperty()->setValue(3);
    // Operation 11 is the absolute value. With type 3 it emits the form per axis, so both
    // selectors show in the code.
    math->getOperationSelectorProperty()->setValue(11);
    auto* value = new OxValueBrick;
    // Has to come before the link below, because the spline's basis is a string.
    value->getTypeSelectorProperty()->setValue(6);
    auto* mix = new OxMixBrick;
    mix->getOpSelectorProperty()->setValue(5);
    ASSERT_TRUE(spline->addConnection(spline->findParameterIndexByArg(QStringLiteral("splinetype")), value, 0));
    // The loaded bricks are read back by their position in this list, so the casts further down
    // depend on its order.
    const QList<OxShaderBrick*> saved{spline, math, value, mix};
    QList<QStringList> names;
    QStringList code;
    // Names and code are taken before the round trip and serve as the reference for the loaded
    // bricks.
    for (OxShaderBrick* brick : saved) {
        names << typedMathArgNames(*brick);
        code << oxtest::emittedCall(*brick);
    }
    const QList<OxShaderBrick*> loaded = oxtest::roundTrip(saved, folder.filePath(QStringLiteral("typed.kys")));
    // Stops before the loop and the index accesses below when bricks are missing.
    ASSERT_EQ(loaded.size(), 4) << oxScene->getLastError().toStdString();
    for (int i = 0; i < loaded.size(); ++i) {
        // A parameter created by the constructor and not replaced by its stored counterpart would
        // show up as an extra name.
        EXPECT_EQ(typedMathArgNames(*loaded[i]), names[i]) << "only the stored parameters, " << i;
        EXPECT_EQ(oxtest::emittedCall(*loaded[i]), code[i]) << i;
    }
    auto* loadedSpline = qobject_cast<OxSplineBrick*>(loaded[0]);
    auto* loadedMath = qobject_cast<OxUnaryOpBrick*>(loaded[1]);
    auto* loadedValue = qobject_cast<OxValueBrick*>(loaded[2]);
    auto* loadedMix = qobject_cast<OxMixBrick*>(loaded[3]);
    // A null here would mean that a brick came back as another class or in another place.
    ASSERT_TRUE(loadedSpline && loadedMath && loadedValue && loadedMix);
    EXPECT_EQ(loadedSpline->findParameterByArg(QStringLiteral("p2"))->getType(), int(OxBrickParam::Color));
    // The link must lead to the loaded value brick, not to the one that was saved.
    EXPECT_TRUE(loadedSpline->findParameterByArg(QStringLiteral("splinetype"))->isConnectedTo(loadedValue->getParameter(0)));
    EXPECT_EQ(loadedMath->getValue()->getType(), int(OxBrickParam::Vector));
    EXPECT_EQ(loadedValue->findParameterByArg(QStringLiteral("value"))->getType(), int(OxBrickParam::String));
    // Compared with the literal screen formula, so that the stored mode 5 is checked apart from
    // the reference code.
    EXPECT_EQ(oxtest::emittedCall(*loadedMix), QStringLiteral("v_out = 1-( (1-v_base) * ( 1-(v_layer * v_alpha) ) );"));
    EXPECT_TRUE(loadedMix->getAlpha());

    // The members and selectors are bound again: selectors still act.
    QSignalSpy invalidated(loadedMath, &OxShaderBrick::invalidateFiles);
    // The stored operation was 11, so setting 0 is a real change and has to be announced once.
    loadedMath->getOperationSelectorProperty()->setValue(0);
    EXPECT_EQ(invalidated.count(), 1);
    loadedSpline->getTypeSelectorProperty()->setValue(2);
    EXPECT_EQ(loadedSpline->getParameter(0)->getType(), int(OxBrickParam::Point));
    // Retyping a loaded spline must replace its inputs in place, just as it does on a new one.
    EXPECT_EQ(typedMathArgNames(*loadedSpline), names[0]);
    loadedMix->getTypeSelectorProperty()->setValue(1);
    EXPECT_EQ(loadedMix->getBase()->getType(), int(OxBrickParam::Color));
    // The scene is shared by all the tests of the program, so the loaded bricks are removed again.
    oxScene->clear();
}

namespace {

// Stores `value` in the selector past its items, as a damaged file may.
void damageSelector(OxEnumProperty* selector, int value)
{
    // The range is widened before the value is set, so that both 99 and -3 lie within it.
    selector->setMinMax(-100, 100);
    selector->setValue(value);
}

} // namespace

// A damaged file may hold any selector value: the first entry is used.
TEST(TypedMathSceneFile, selectorsOutOfRangeEmitTheFirstEntry)
{
    QTemporaryDir folder;
    // Each brick has just one damaged selector and defaults elsewhere, so the index in a failure
    // message tells which selector was handled wrongly. Both ends are tried, past the last entry
    // and below zero.
    auto* mix = new OxMixBrick;
    damageSelector(mix->getOpSelectorProperty(), 99);
    auto* mathType = new OxUnaryOpBrick;
    damageSelector(mathType->getTypeSelectorProperty(), 99);
    auto* mathOp = new OxUnaryOpBrick;
    damageSelector(mathOp->getOperationSelectorProperty(), -3);
    auto* clampType = new OxClampBrick;
    damageSelector(clampType->getTypeSelectorProperty(), 99);
    auto* clampOp = new OxClampBrick;
    damageSelector(clampOp->getOperationSelectorProperty(), 99);
    const QList<OxShaderBrick*> loaded =
        oxtest::roundTrip({mix, mathType, mathOp, clampType, clampOp}, folder.filePath(QStringLiteral("range.kys")));
    ASSERT_EQ(loaded.size(), 5) << oxScene->getLastError().toStdString();
    // Shows that loading does not correct the value. The fallback to the first entry happens when
    // the code is emitted.
    EXPECT_EQ(operationOf(*loaded[0])->getValue(), 99) << "the file is read as it is";
    const char* const expected[] = {"v_out = mix(v_base,v_layer,v_alpha);", "v_result = sin(v_value);",
                                    "v_result = sin(v_value);", "v_result= clamp(v_value,v_min,v_max);",
                                    "v_result= clamp(v_value,v_min,v_max);"};
    for (int i = 0; i < loaded.size(); ++i)
        EXPECT_EQ(oxtest::emittedCall(*loaded[i]), QLatin1String(expected[i])) << i;
    QSignalSpy invalidated(loaded[4], &OxShaderBrick::invalidateFiles);
    // The damaged selector still works once it gets a valid value: going from 99 to 1 announces
    // one change, and the result stays a float because the type was not touched.
    operationOf(*loaded[4])->setValue(1);
    EXPECT_EQ(loaded[4]->getParameter(0)->getType(), int(OxBrickParam::Float));
    EXPECT_EQ(invalidated.count(), 1);
    oxScene->clear();
}

namespace {

// A surface whose colour comes through all five bricks in every value type
// but the matrix: triples reach it through a trace brick's point and
// direction, the string as the spline's basis.
struct TypedMathNetwork {
    // Declared before the list, whose initializer already uses it.
    OxSimpleSurfaceBrick* surface = new OxSimpleSurfaceBrick;
    QList<OxShaderBrick*> bricks{surface};

    // Sets the type before the brick has links and appends it to the list, so the newest brick is
    // always the last entry. The constructor relies on that order when it looks a brick up by
    // position.
    template <class B> B* make(int type)
    {
        auto* brick = new B;
        typeSelectorOf(*brick)->setValue(type);
        bricks << brick;
        return brick;
    }
    // Links output 0 of the source to the named input. A failed assertion leaves only this
    // function, so the constructor goes on with its other links; the macro needs a function
    // returning void and could not stand in the constructor itself.
    static void link(OxShaderBrick* to, const char* input, OxShaderBrick* from)
    {
        ASSERT_TRUE(to->addConnection(to->findParameterIndexByArg(QLatin1String(input)), from, 0))
            << from->metaObject()->className() << " -> " << to->metaObject()->className() << " " << input;
    }

    TypedMathNetwork()
    {
        auto* basis = make<OxValueBrick>(6);
        // Has no value type to set, so it is added to the list by hand.
        auto* trace = new OxTraceBrick;
        bricks << trace;
        // Float chain into a colour chain.
        auto* number = make<OxValueBrick>(0);
        // The float value passes through math, clamp and mix in turn and ends as the position on
        // the float spline, whose basis is the string brick.
        auto* floatMath = make<OxUnaryOpBrick>(0);
        link(floatMath, "value", number);
        auto* floatClamp = make<OxClampBrick>(0);
        link(floatClamp, "value", floatMath);
        auto* floatMix = make<OxMixBrick>(0);
        link(floatMix, "base", floatClamp);
        auto* floatSpline = make<OxSplineBrick>(0);
        link(floatSpline, "splinetype", basis);
        link(floatSpline, "value", floatMix);
        auto* colour = make<OxValueBrick>(1);
        auto* colourMath = make<OxUnaryOpBrick>(1);
        link(colourMath, "value", colour);
        auto* colourClamp = make<OxClampBrick>(1);
        // Operation 1 is smoothstep. The float clamp above keeps its default and the triples below
        // use 2, filterstep, so the network contains all three operations.
        operationOf(*colourClamp)->setValue(1);
        link(colourClamp, "value", colourMath);
        auto* colourSpline = make<OxSplineBrick>(1);
        // The float chain enters the colour chain here: the result of the float spline is the
        // position on the colour spline.
        link(colourSpline, "value", floatSpline);
        link(colourSpline, "p1", colourClamp);
        auto* colourMix = make<OxMixBrick>(1);
        link(colourMix, "base", colourSpline);
        // The trace brick is the way by which the triples reach the surface, as everything linked
        // into it becomes part of this layer.
        link(colourMix, "layer", trace);
        link(surface, "c_in", colourMix);
        // Each triple type through every brick, into the trace brick.
        OxShaderBrick* previous = nullptr;
        // Selector values 2, 3 and 4 are point, vector and normal.
        for (int type : {2, 3, 4}) {
            auto* triple = make<OxValueBrick>(type);
            // The chains hang together: the point spline feeds the vector value, and the vector
            // spline the normal value. Only the first chain has nothing before it.
            if (previous)
                link(triple, "value", previous);
            auto* math = make<OxUnaryOpBrick>(type);
            link(math, "value", triple);
            auto* clamp = make<OxClampBrick>(type);
            operationOf(*clamp)->setValue(2);
            link(clamp, "value", math);
            auto* mix = make<OxMixBrick>(type);
            link(mix, "layer", clamp);
            auto* spline = make<OxSplineBrick>(type);
            link(spline, "p2", mix);
            previous = spline;
        }
        link(trace, "p", previous);
        // The last entry is the normal spline, so the one before it is the normal mix. Changing
        // the order of creation in the loop would link a different brick here.
        link(trace, "reflectVector", bricks[bricks.size() - 2]);
    }
};

} // namespace

TEST(TypedMathNetworkTest, everyTypeOfEveryBrickCompilesInOneSurface)
{
    TypedMathNetwork network;
    // The network does not delete its bricks, so they are owned here. The brick set is declared
    // later and is therefore destroyed before the bricks it refers to.
    std::vector<std::unique_ptr<OxShaderBrick>> owned;
    for (OxShaderBrick* brick : network.bricks)
        owned.emplace_back(brick);
    OxBrickSet set(network.surface);
    const QString source = set.compile(QStringLiteral("typedmath"));
    // An empty source is how the set reports failure, with the reason in its error text.
    ASSERT_FALSE(source.isEmpty()) << set.getError().toStdString();
    const oxtest::ShaderCompileResult compiled = oxtest::compileShaderSource(source, QStringLiteral("typedmath"));
    EXPECT_TRUE(compiled.ok) << compiled.messages.toStdString() << source.toStdString();
    // The network has one spline per type, so each keyword must appear before a spline call. A
    // spline that was not reached from the surface would be missing from the source.
    for (const char* keyword : {"float", "color", "point", "vector", "normal"})
        EXPECT_TRUE(source.contains(QStringLiteral("=%1 spline(").arg(QLatin1String(keyword)))) << keyword;
}

// Damaged files of a scene holding these bricks load whole or not at all;
// what loads compiles or says why not.
TEST(TypedMathSceneFile, damagedFilesNeverCrashTheLoader)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("network.kys"));
    TypedMathNetwork network;
    // The undamaged file has to load completely first; otherwise failures of the damaged copies
    // would say nothing about the damage.
    ASSERT_EQ(oxtest::roundTrip(network.bricks, path).size(), network.bricks.size());
    const int failed = oxtest::loadDamagedCopies(path, 200, [](OxBrickMaterial& material) {
        for (OxShaderBrick* brick : material.getBricks())
            if (auto* surface = qobject_cast<OxSimpleSurfaceBrick*>(brick)) {
                OxBrickSet set(surface);
                const QString source = set.compile(QStringLiteral("damaged"));
                // Damage may make the compilation fail, but an empty source without an error text
                // is not accepted.
                EXPECT_TRUE(!source.isEmpty() || !set.getError().isEmpty());
            }
    });
    // At least one damaged copy must be refused, which shows that the damage has an effect on
    // loading.
    EXPECT_GT(failed, 0);
    oxScene->clear();
}
