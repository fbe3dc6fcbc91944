// The colour transform, compare, components, point, depth, calculate-normal,
// edge blend and ray bricks: their emitted code, selectors that stay valid
// whatever a file holds, scene files, and networks that compile.
#include "brickcode.h"
#include "brickroundtrip.h"
#include "math/oxcalculatenormalbrick.h"
#include "math/oxcolortransformbrick.h"
#include "math/oxcomparebrick.h"
#include "math/oxcomponentbrick.h"
#include "math/oxdepthbrick.h"
#include "math/oxedgeblendbrick.h"
#include "math/oxpointbrick.h"
#include "math/oxraydepthbrick.h"
#include "math/oxraytypebrick.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxscene.h"
#include "oxscenefileformat.h"
#include "oxscenefileseal.h"
#include "oxshadercheck.h"
#include "oxshaderstring.h"
#include "surface/oxsimplesurfacebrick.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Tries the concrete classes in turn, since each of the four names its getter itself: compare
// calls it getOperationSelectorProperty, the others getSelector. A new brick class with a selector
// needs its own branch here before it can join the tables below.
OxEnumProperty* smallMathSelector(OxShaderBrick& brick)
{
    if (auto* compare = qobject_cast<OxCompareBrick*>(&brick))
        return compare->getOperationSelectorProperty();
    if (auto* colour = qobject_cast<OxColorTransformBrick*>(&brick))
        return colour->getSelector();
    if (auto* rayType = qobject_cast<OxRayTypeBrick*>(&brick))
        return rayType->getSelector();
    // The last cast is dereferenced without a branch of its own, so callers must pass one of the
    // four classes handled here. Rows with a choice of -1 must not reach this function.
    return qobject_cast<OxRayDepthBrick*>(&brick)->getSelector();
}

// A brick whose selector, when it has one, is set to `choice`.
struct SmallMathEmission {
    // A factory rather than a brick, so each row builds its object when its turn comes and the
    // table itself owns none. Whoever calls make() owns the result.
    std::function<OxShaderBrick*()> make;
    int choice; // -1: the brick has no selector
    const char* code;
};

// Gives a factory for any default-constructible brick class. The lambda returns a B pointer, which
// std::function converts to the base pointer, so tables can hold different classes in one column.
template <class B> std::function<OxShaderBrick*()> smallMathMaker()
{
    return [] { return new B; };
}

// The expected block for one ray type. The name goes into the comparison only:
// rayTypeBlock("camera") tests ray_type=="camera", while the rayinfo query stays "type" for each
// choice.
QString rayTypeBlock(const char* type)
{
    // The outer braces belong to the expected text. They scope the local ray_type, so two of these
    // blocks can stand in one shader without declaring the same name twice.
    return QStringLiteral("{\nuniform string ray_type = \"unknown\";\nrayinfo( \"type\", ray_type );\n"
                          "if(ray_type==\"%1\"){v_rayIs = 1;}else{v_rayIs = 0;}\n}\n")
        .arg(QLatin1String(type));
}

// Here the choice changes the rayinfo query itself: rayDepthBlock("shadowdepth") asks for
// "shadowdepth", while the local ray_depth and the assignment to v_rayDepth stay the same.
QString rayDepthBlock(const char* counter)
{
    return QStringLiteral("{\nuniform float ray_depth = 0;\nrayinfo( \"%1\", ray_depth );\nv_rayDepth = ray_depth;\n}\n")
        .arg(QLatin1String(counter));
}

TEST(SmallMathBricks, eachBrickEmitsItsTemplateExactly)
{
    const auto colour = smallMathMaker<OxColorTransformBrick>();
    const auto compare = smallMathMaker<OxCompareBrick>();
    // The numbers are selector values, so the rows fix the order of the items as well as the
    // templates. Value 3 on the compare brick must give <=; swapping two items in the brick would
    // change what stored scenes mean and fails here.
    const SmallMathEmission cases[] = {
        {colour, 0, "v_outColor=ctransform(\"rgb\", \"rgb\", color \"rgb\"(v_comp1,v_comp2,v_comp3));"},
        {colour, 1, "v_outColor=ctransform(\"hsv\", \"rgb\", color \"hsv\"(v_comp1,v_comp2,v_comp3));"},
        {colour, 2, "v_outColor=ctransform(\"hsl\", \"rgb\", color \"hsl\"(v_comp1,v_comp2,v_comp3));"},
        {colour, 3, "v_outColor=ctransform(\"yiq\", \"rgb\", color \"yiq\"(v_comp1,v_comp2,v_comp3));"},
        {colour, 4, "v_outColor=ctransform(\"xyz\", \"rgb\", color \"xyz\"(v_comp1,v_comp2,v_comp3));"},
        {compare, 0, "v_result = (v_left > v_right) ? 1 : 0;"},
        {compare, 1, "v_result = (v_left >= v_right) ? 1 : 0;"},
        {compare, 2, "v_result = (v_left < v_right) ? 1 : 0;"},
        {compare, 3, "v_result = (v_left <= v_right) ? 1 : 0;"},
        {compare, 4, "v_result = (v_left == v_right) ? 1 : 0;"},
        {compare, 5, "v_result = (v_left != v_right) ? 1 : 0;"},
        {smallMathMaker<OxComponentBrick>(), -1, "v_xComp=xcomp(v_input);\nv_yComp=ycomp(v_input);\nv_zComp=zcomp(v_input);\n"},
        {smallMathMaker<OxPointBrick>(), -1, "v_point = point(v_xValue,v_yValue,v_zValue);"},
        {smallMathMaker<OxDepthBrick>(), -1, "v_depth=depth(v_point);"},
        {smallMathMaker<OxCalculateNormalBrick>(), -1, "v_normal=calculatenormal(v_point);"},
        {smallMathMaker<OxEdgeBlendBrick>(), -1,
         "v_edge = color mix(v_outerColor,v_innerColor,pow((1.0 - ((1.0 - v_Nf.(-v_In)) * 0.5)),v_atten));"},
    };
    for (const SmallMathEmission& c : cases) {
        // The row's factory hands over a raw pointer; the unique_ptr deletes the brick at the end
        // of the pass.
        std::unique_ptr<OxShaderBrick> brick(c.make());
        SCOPED_TRACE(brick->getPreferredName().toStdString() + " " + std::to_string(c.choice));
        // The selector is set before the call is emitted, because the code follows the value it
        // has at that moment. Rows with -1 skip this step, as smallMathSelector has no answer for
        // them.
        if (c.choice >= 0)
            smallMathSelector(*brick)->setValue(c.choice);
        // Compares whole strings, so a changed space, quote or trailing newline fails too. Both
        // sides are std::string, which lets a failure print the two texts.
        EXPECT_EQ(oxtest::emittedCall(*brick).toStdString(), std::string(c.code));
    }
    // The position in this array is the selector value, so value 3 must query "subsurface".
    const char* const rayTypes[] = {"camera", "specular", "diffuse", "subsurface", "transmission", "light"};
    for (int i = 0; i < 6; ++i) {
        // A new brick for each value, so no state is carried over from the previous choice.
        OxRayTypeBrick brick;
        brick.getSelector()->setValue(i);
        EXPECT_EQ(oxtest::emittedCall(brick).toStdString(), rayTypeBlock(rayTypes[i]).toStdString());
    }
    // Again the position is the selector value: 0 asks rayinfo for "depth" and 3 for
    // "shadowdepth".
    const char* const counters[] = {"depth", "speculardepth", "diffusedepth", "shadowdepth"};
    for (int i = 0; i < 4; ++i) {
        OxRayDepthBrick brick;
        brick.getSelector()->setValue(i);
        EXPECT_EQ(oxtest::emittedCall(brick).toStdString(), rayDepthBlock(counters[i]).toStdString());
    }
}

TEST(SmallMathBricks, namesCategoriesSelectorsAndDefaultInputs)
{
    struct Row {
        std::function<OxShaderBrick*()> make;
        const char* name;
        const char* category;
        QStringList parameters;
    };
    // The category is compared exactly: Edge Blend has "Math" without the slash that the other
    // rows carry. The edge blend also lists In and Nf after its output, so an output is not always
    // the last parameter.
    const Row rows[] = {
        {smallMathMaker<OxColorTransformBrick>(), "Color Transform", "Math/", {"comp1", "comp2", "comp3", "outColor"}},
        {smallMathMaker<OxCompareBrick>(), "Compare", "Math/", {"left", "right", "result"}},
        {smallMathMaker<OxComponentBrick>(), "Components", "Math/", {"input", "xComp", "yComp", "zComp"}},
        {smallMathMaker<OxPointBrick>(), "Point", "Math/", {"xValue", "yValue", "zValue", "point"}},
        {smallMathMaker<OxDepthBrick>(), "Depth", "Math/", {"point", "depth"}},
        {smallMathMaker<OxCalculateNormalBrick>(), "Calculate Normal", "Math/", {"point", "normal"}},
        {smallMathMaker<OxEdgeBlendBrick>(), "Edge Blend", "Math", {"outerColor", "innerColor", "atten", "edge", "In", "Nf"}},
        {smallMathMaker<OxRayTypeBrick>(), "Ray Is", "Math/", {"rayIs"}},
        {smallMathMaker<OxRayDepthBrick>(), "Ray Depth", "Math/", {"rayDepth"}},
    };
    for (const Row& row : rows) {
        std::unique_ptr<OxShaderBrick> brick(row.make());
        SCOPED_TRACE(row.name);
        EXPECT_EQ(brick->getPreferredName(), QLatin1String(row.name));
        EXPECT_EQ(brick->getDefaultCategory(), QLatin1String(row.category));
        EXPECT_EQ(brick->type(), 0);
        QStringList names;
        for (int i = 0; i < brick->getNumParameters(); ++i)
            names << brick->getParameter(i)->getArgName();
        // Comparing the whole list checks order and number as well as names, so a parameter that
        // is added, dropped or moved fails the row.
        EXPECT_EQ(names, row.parameters);
    }
    // The normal is delivered on a vector output; unfed points are P.
    OxCalculateNormalBrick normal;
    EXPECT_EQ(normal.findParameterByArg(QStringLiteral("normal"))->getType(), int(OxBrickParam::Vector));
    EXPECT_EQ(normal.findParameterByArg(QStringLiteral("point"))->getType(), int(OxBrickParam::Point));
    OxCompareBrick compare;
    // The position here is the value used in the emission table, so item 1 "Greater Than Or Equal"
    // belongs to >=. The texts are compared exactly, including the lower-case "or" in item 3.
    const QStringList operations = {"Greater Than", "Greater Than Or Equal", "Less Than", "Less Than or Equal", "Equal",
                                    "Not Equal"};
    OxEnumProperty* operation = compare.getOperationSelectorProperty();
    EXPECT_EQ(operation->getName(), QStringLiteral("Operation"));
    EXPECT_EQ(operation->getValue(), 0);
    for (int i = 0; i < operations.size(); ++i)
        EXPECT_EQ(operation->getItem(i), operations[i]);
    // Compares pointers: the getter must return the very parameter that a lookup by argument name
    // finds, not another one with equal content.
    EXPECT_EQ(compare.getLeftValue(), compare.findParameterByArg(QStringLiteral("left")));
    EXPECT_EQ(compare.getRightValue(), compare.findParameterByArg(QStringLiteral("right")));
    OxColorTransformBrick colour;
    // The name and the label are separate texts. The load test further down looks the selector up
    // by its name, so a new label leaves that lookup working and a new name does not.
    EXPECT_EQ(colour.getSelector()->getName(), QStringLiteral("ColorSpaceProperty"));
    EXPECT_EQ(colour.getSelector()->getLabel(), QStringLiteral("From Color Space"));
    OxRayTypeBrick rayType;
    EXPECT_EQ(rayType.getSelector()->getName(), QStringLiteral("Ray Type"));
}

// A damaged file may hold more items than the brick knows and a value among
// them: the code then uses the first choice instead of reading past the
// brick's table or emitting the stored text.
TEST(SmallMathBricks, anOutOfRangeSelectorEmitsTheFirstChoice)
{
    // value lies past the choices the brick knows, and code is what value 0 would emit.
    struct Case {
        std::function<OxShaderBrick*()> make;
        int value;
        QString code;
    };
    // Compare knows the values 0 to 5, so 6 is the first one outside and 9 lies further out. The
    // colour transform ends at 4 and the ray depth at 3, which makes 5 and 4 their first values
    // outside.
    const Case cases[] = {
        {smallMathMaker<OxCompareBrick>(), 6, QStringLiteral("v_result = (v_left > v_right) ? 1 : 0;")},
        {smallMathMaker<OxCompareBrick>(), 9, QStringLiteral("v_result = (v_left > v_right) ? 1 : 0;")},
        {smallMathMaker<OxColorTransformBrick>(), 5,
         QStringLiteral("v_outColor=ctransform(\"rgb\", \"rgb\", color \"rgb\"(v_comp1,v_comp2,v_comp3));")},
        {smallMathMaker<OxRayTypeBrick>(), 99, rayTypeBlock("camera")},
        {smallMathMaker<OxRayDepthBrick>(), 4, rayDepthBlock("depth")},
    };
    for (const Case& c : cases) {
        std::unique_ptr<OxShaderBrick> brick(c.make());
        SCOPED_TRACE(brick->getPreferredName().toStdString() + " " + std::to_string(c.value));
        OxEnumProperty* selector = smallMathSelector(*brick);
        // Adds items until the wanted value is a valid index. With six items and value 9 the loop
        // adds four, for indexes 6 to 9, and stops at ten.
        while (selector->getNumItems() <= c.value)
            selector->addItem(QStringLiteral("\"); Ci = 1; (\""));
        selector->setValue(c.value);
        // Proves that the selector really holds the value. Had it been refused or clamped, the
        // check below could pass without the fallback being used.
        ASSERT_EQ(selector->getValue(), c.value);
        // The expected code has no trace of the added item text, so an exact match also shows that
        // this text stays out of the shader.
        EXPECT_EQ(oxtest::emittedCall(*brick).toStdString(), c.code.toStdString());
    }
}

// After a load the selector still invalidates the generated files and still
// steers the next emission.
TEST(SmallMathBricks, loadedSelectorsStillInvalidateAndSteerTheCode)
{
    QTemporaryDir folder;
    // Two different choices per brick, each with a piece of text that tells its code from the
    // other's.
    struct Case {
        std::function<OxShaderBrick*()> make;
        int saved;
        int changed;
        const char* savedText;
        const char* changedText;
    };
    const Case cases[] = {
        {smallMathMaker<OxColorTransformBrick>(), 2, 4, "\"hsl\"", "\"xyz\""},
        {smallMathMaker<OxCompareBrick>(), 3, 5, "<=", "!="},
        {smallMathMaker<OxRayTypeBrick>(), 4, 1, "\"transmission\"", "\"specular\""},
        {smallMathMaker<OxRayDepthBrick>(), 3, 2, "\"shadowdepth\"", "\"diffusedepth\""},
    };
    for (const Case& c : cases) {
        // The brick is passed on to roundTrip and not touched again here; from then on the test
        // works with the returned pointer.
        OxShaderBrick* brick = c.make();
        SCOPED_TRACE(brick->getPreferredName().toStdString());
        // The saved values are all above 0, so a selector that came back at the first choice would
        // fail the text check after the load.
        smallMathSelector(*brick)->setValue(c.saved);
        OxShaderBrick* loaded = oxtest::roundTrip(brick, folder.filePath(QStringLiteral("selector.kys")));
        ASSERT_NE(loaded, nullptr) << oxScene->getLastError().toStdString();
        OxEnumProperty* selector = smallMathSelector(*loaded);
        ASSERT_NE(selector, nullptr);
        // The brick's own pointer and the property found by name must be one object. With two, a
        // change made through the one would not be seen through the other.
        EXPECT_EQ(loaded->findProperty(selector->getName()), selector);
        EXPECT_TRUE(oxtest::emittedCall(*loaded).contains(QLatin1String(c.savedText)));
        // The spy is attached after the load, so signals sent while loading are not counted.
        QSignalSpy stale(loaded, &OxShaderBrick::invalidateFiles);
        selector->setValue(c.changed);
        // At least one signal is required; more than one for a single change is accepted.
        EXPECT_GE(stale.count(), 1);
        EXPECT_TRUE(oxtest::emittedCall(*loaded).contains(QLatin1String(c.changedText)))
            << oxtest::emittedCall(*loaded).toStdString();
        oxScene->clear();
    }
}

// The offset of the first pointer stored in section `section` of the first
// record of class `className`, and that record's id.
struct SmallMathPointerSlot {
    // A byte offset into the file, just behind the section's header; -1 means that the record or
    // the section was not found.
    int at = -1;
    quint32 ownerId = 0;
};

// Finds the record by its opening bytes, then walks its sections. A record is read as a tag byte,
// a four-byte name length, the name and a four-byte id; each section as a two-byte id, a four-byte
// payload length and the payload.
SmallMathPointerSlot smallMathPointerSlot(const QByteArray& bytes, const char* className, short section)
{
    // For "OxCompareBrick", 14 characters, the pattern is 1 + 4 + 14 = 19 bytes long. Since the
    // length is part of it, a longer class name that starts with the same letters does not match.
    QByteArray head(1, char(OxSceneFileFormat::kObjectTag));
    head += QByteArray(4, '\0');
    // Numbers are written and read as little-endian explicitly, so the result does not depend on
    // the byte order of the machine.
    qToLittleEndian<quint32>(quint32(qstrlen(className)), head.data() + 1);
    head += className;
    SmallMathPointerSlot slot;
    // The search starts behind the file header, so header bytes cannot be taken for a record.
    const int record = bytes.indexOf(head, OxSceneFileFormat::kHeaderSize);
    if (record < 0)
        return slot;
    slot.ownerId = qFromLittleEndian<quint32>(bytes.constData() + record + head.size());
    // Skips the name and the id to reach the first section. A compare record found at 100 has its
    // first section at 100 + 19 + 4 = 123.
    int at = record + head.size() + 4;
    // A section header takes 6 bytes; the condition keeps both reads below inside the data when
    // the file ends early.
    while (at + 6 <= bytes.size()) {
        const short id = qFromLittleEndian<qint16>(bytes.constData() + at);
        // The end marker closes this record's list. Stopping here keeps the walk from running on
        // into the bytes that follow the list, and leaves the offset at -1.
        if (id == OxSceneFileFormat::kSectionListEnd)
            break;
        if (id == section) {
            slot.at = at + 6;
            break;
        }
        // Jumps over the header and the payload: a section at 123 with a 4-byte payload is
        // followed by the next one at 133.
        at += 6 + int(qFromLittleEndian<quint32>(bytes.constData() + at + 2));
    }
    return slot;
}

// A brick's section that points at the brick itself instead of its selector
// or parameter fails the load with the cast error.
TEST(SmallMathBricks, aWrongClassInTheirSectionsFailsTheLoad)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("wrong.kys"));
    struct Case {
        std::function<OxShaderBrick*()> make;
        const char* className;
        short section;
    };
    // Each row takes the section id from its own class, so the search follows the constant if a
    // class renumbers it.
    const Case cases[] = {
        {smallMathMaker<OxColorTransformBrick>(), "OxColorTransformBrick", OxColorTransformBrick::SectionMembers},
        {smallMathMaker<OxCompareBrick>(), "OxCompareBrick", OxCompareBrick::SectionMembers},
        {smallMathMaker<OxRayTypeBrick>(), "OxRayTypeBrick", OxRayTypeBrick::SectionMembers},
        {smallMathMaker<OxRayDepthBrick>(), "OxRayDepthBrick", OxRayDepthBrick::SectionMembers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        // The untouched scene must load first. This writes the file that is altered below and
        // shows that the later failure comes from the altered pointer.
        ASSERT_NE(oxtest::roundTrip(c.make(), path), nullptr) << oxScene->getLastError().toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        const SmallMathPointerSlot slot = smallMathPointerSlot(bytes, c.className, c.section);
        // Must hold before the write below, which uses the offset as an index into the bytes.
        ASSERT_GE(slot.at, 0);
        // Replaces the stored reference with the id of the record it lies in. That id exists in
        // the file, so the reference still leads to an object, but to one of the wrong class.
        qToLittleEndian<quint32>(slot.ownerId, bytes.data() + slot.at);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The edited bytes go through resealedSceneFile first, so that the load gets as far as the
        // cast this test is about.
        file.write(oxtest::resealedSceneFile(bytes));
        file.close();
        oxScene->clear();
        EXPECT_EQ(oxScene->loadScene(path), OxScene::Failed);
        // Other kinds of damage could also end in Failed, so the message is checked to prove that
        // the cast was the cause.
        EXPECT_TRUE(oxScene->getLastError().contains(QStringLiteral("Failure to cast OxAssertCast")))
            << oxScene->getLastError().toStdString();
        oxScene->clear();
    }
}

// Every brick here, the ray bricks twice each, feeding one surface.
TEST(SmallMathBricks, aNetworkOfEveryBrickCompiles)
{
    OxSimpleSurfaceBrick surface;
    OxEdgeBlendBrick edge;
    OxColorTransformBrick colour;
    OxComponentBrick components;
    OxPointBrick point;
    OxDepthBrick depth;
    OxCalculateNormalBrick normal;
    OxCompareBrick compare;
    OxRayTypeBrick rayTypes[2];
    OxRayDepthBrick rayDepths[2];
    // The second ray type becomes "diffuse" and the second ray depth "shadowdepth", while the
    // first of each stays at "camera" and "depth". The counts at the end rely on the four queries
    // being different.
    colour.getSelector()->setValue(1);
    rayTypes[1].getSelector()->setValue(2);
    rayDepths[1].getSelector()->setValue(3);
    // Links are asserted rather than expected: a refused link would leave bricks out of the
    // network, and the rest could still compile. Values flow from the second ray bricks through
    // compare into the point, on to components, depth and normal, then through colour and edge
    // into the surface.
    ASSERT_TRUE(oxtest::link(edge, "edge", surface, "c_in"));
    ASSERT_TRUE(oxtest::link(colour, "outColor", edge, "outerColor"));
    ASSERT_TRUE(oxtest::link(normal, "normal", edge, "In"));
    ASSERT_TRUE(oxtest::link(components, "xComp", colour, "comp1"));
    ASSERT_TRUE(oxtest::link(components, "yComp", colour, "comp2"));
    ASSERT_TRUE(oxtest::link(depth, "depth", colour, "comp3"));
    // One point output feeds three inputs, which also covers an output shared by several bricks.
    ASSERT_TRUE(oxtest::link(point, "point", components, "input"));
    ASSERT_TRUE(oxtest::link(point, "point", depth, "point"));
    ASSERT_TRUE(oxtest::link(point, "point", normal, "point"));
    ASSERT_TRUE(oxtest::link(compare, "result", point, "xValue"));
    ASSERT_TRUE(oxtest::link(rayTypes[0], "rayIs", point, "yValue"));
    ASSERT_TRUE(oxtest::link(rayDepths[0], "rayDepth", point, "zValue"));
    ASSERT_TRUE(oxtest::link(rayTypes[1], "rayIs", compare, "left"));
    ASSERT_TRUE(oxtest::link(rayDepths[1], "rayDepth", compare, "right"));
    OxBrickSet set(&surface);
    const QString source = set.compile(QStringLiteral("smallmath"));
    // An empty source means that the set could not build the shader; the test stops with its error
    // instead of compiling nothing.
    ASSERT_FALSE(source.isEmpty()) << set.getError().toStdString();
    const oxtest::ShaderCompileResult compiled = oxtest::compileShaderSource(source, QStringLiteral("smallmath"));
    EXPECT_TRUE(compiled.ok) << compiled.messages.toStdString() << source.toStdString();
    // Each ray brick has a block of its own with its own local variable.
    EXPECT_EQ(source.count(QStringLiteral("uniform string ray_type = \"unknown\";")), 2) << source.toStdString();
    EXPECT_EQ(source.count(QStringLiteral("uniform float ray_depth = 0;")), 2);
    // Each query must occur exactly once, one per ray brick. The opening quote in "depth" matters:
    // without it the text would also be found inside "shadowdepth".
    for (const char* query : {"ray_type==\"camera\"", "ray_type==\"diffuse\"", "rayinfo( \"depth\"", "rayinfo( \"shadowdepth\""})
        EXPECT_EQ(source.count(QLatin1String(query)), 1) << query;
}

} // namespace
