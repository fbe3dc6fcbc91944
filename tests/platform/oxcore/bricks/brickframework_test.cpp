/*
 * Checks bricks from their parameter lists up to the finished shader text. Single bricks are
 * tested first, then links, which join an input of one brick to an output of another and are
 * inspected from both ends. The compile tests share a network of five bricks, hand its root to a
 * brick set and read the returned source, by text search and by passing it to a shader checker. An
 * empty source means that the compile failed, and the reason is then in the set's error. Variables
 * in the source carry a prefix for the brick's place in the network order: in the fixture's own
 * network b0 is the base brick and b4 the surface.
 */
#include "oxbrickaction.h"
#include "oxbrickcompiler.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxcolorproperty.h"
#include "oxdefaultinparam.h"
#include "oxenumparam.h"
#include "oxfloatproperty.h"
#include "oxoutparam.h"
#include "oxpropertyparam.h"
#include "oxshadermixerutility.h"
#include "oxstringproperty.h"
#include "oxtexture.h"
#include "oxundostack.h"
#include "oxundostacklock.h"
#include "oxvec3param.h"
#include "shadercheck.h"
#include "testbricks.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A brick that only declares parameters, for the creator tests.
class OxTestParamBrick : public OxShaderBrick {
public:
    int type() const override { return 0; }
    QString getPreferredName() const override { return QStringLiteral("Params"); }
    // There is no shader code behind this class, so its bricks are used for their parameters and
    // are not put into a compiled network here.
    OxShaderString* getShaderCodeCall(const QStringList&, const QStringList&) const override { return nullptr; }
};

// Joined with spaces, the result lets a single comparison cover the number, the names and the
// order of a brick's parameters.
QStringList argNames(const OxShaderBrick& brick)
{
    QStringList names;
    QListIterator<OxBrickParam*> it = brick.getParameterIterator();
    while (it.hasNext())
        names << it.next()->getArgName();
    return names;
}

// Calls the creators in a row and then reads the parameters back by index, so the index of each
// one is its place in the calls: out is 0, f is 1, and so on up to m at 10. A creator that is
// added, dropped or moved here shifts the indices used in the checks below.
TEST(BrickParameters, creatorsAppendInOrderWithTheirValuesAndRanges)
{
    OxTestParamBrick brick;
    {
        // The lock lives until the closing brace, so it covers all the creator calls and is gone
        // before the checks run.
        OxUndoStackLock lock;
        brick.addOutParameter(OxBrickParam::Color, QStringLiteral("out"), QStringLiteral("Out"), false);
        brick.addFloatParameter(QString(), QStringLiteral("f"), QStringLiteral("F"), QStringLiteral("f"), 2, 1);
        // The value 40 lies outside the range 0 to 10 and the last argument asks for clamping, so
        // the parameter has to end up at 10, neither at 40 nor at its default of 3.
        brick.addIntParameter(QString(), QStringLiteral("i"), QStringLiteral("I"), QStringLiteral("i"), 40, 3, 0, 10, true);
        brick.addColorParameter(QString(), QStringLiteral("c"), QStringLiteral("C"), QStringLiteral("c"), Qt::red,
                                QStringLiteral("image"));
        brick.addBoolParameter(QString(), QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("b"), true, false);
        // Value 1 picks the second name, "two", but an enum held as a property gives its index to
        // the shader, so the expression checked below is the bare number 1.
        brick.addEnumPropertyParameter(QString(), QStringLiteral("e"), QStringLiteral("E"), QStringLiteral("e"),
                                       {QStringLiteral("one"), QStringLiteral("two")}, 1, 0);
        brick.addStringParameter(QString(), QStringLiteral("str"), QStringLiteral("Str"), QStringLiteral("str"),
                                 QStringLiteral("x"));
        brick.addVec3Parameter(QStringLiteral("/Axis"), OxBrickParam::Vector, QStringLiteral("v"), QStringLiteral("V"),
                               QVector3D(1, 2, 3), QVector3D());
        // The first list holds the labels to show and the second the values for the code. Choice 1
        // therefore yields "world" in quotes, as the type is String, and not the label "World".
        brick.addEnumParameter(QString(), QStringLiteral("space"), QStringLiteral("Space"),
                               {QStringLiteral("Object"), QStringLiteral("World")},
                               {QStringLiteral("object"), QStringLiteral("world")}, OxBrickParam::String, 1, 0);
        brick.addDefaultInParameter(OxBrickParam::Normal, QStringLiteral("n"), QStringLiteral("N"), QStringLiteral("Nf"));
        brick.addMatrixParameter(QString(), QStringLiteral("m"), QStringLiteral("M"));
    }
    EXPECT_EQ(argNames(brick).join(QLatin1Char(' ')), QStringLiteral("out f i c b e str v space n m"));
    EXPECT_EQ(brick.findParameterIndexByArg(QStringLiteral("c")), 3);
    EXPECT_EQ(brick.findParameterByArg(QStringLiteral("nothing")), nullptr);

    auto* f = qobject_cast<OxFloatProperty*>(qobject_cast<OxPropertyParam*>(brick.getParameter(1))->getParamProperty());
    ASSERT_TRUE(f);
    EXPECT_EQ(f->getValue(), 2.0f);
    EXPECT_EQ(f->getDefaultValue(), 1.0f);
    // No range was given to the creator, so the property falls back to limits of plus and minus
    // 1e38. The value 5e37 set below lies inside them and has to come back unchanged.
    EXPECT_FLOAT_EQ(f->getMin(), -1e38f);
    EXPECT_FLOAT_EQ(f->getMax(), 1e38f);
    f->setValue(5e37f);
    EXPECT_EQ(f->getValue(), 5e37f) << "an unbounded range limits nothing";

    const auto* i = qobject_cast<OxPropertyParam*>(brick.getParameter(2));
    EXPECT_EQ(i->valueExpression(), QStringLiteral("10")) << "a clamped value stays in its range";
    const auto* c = qobject_cast<OxPropertyParam*>(brick.getParameter(3));
    EXPECT_EQ(c->getType(), OxBrickParam::Color);
    EXPECT_EQ(c->getMapVariable(), QStringLiteral("image"));
    EXPECT_EQ(c->valueExpression(), QStringLiteral("color(1,0,0)"));
    EXPECT_EQ(qobject_cast<OxPropertyParam*>(brick.getParameter(5))->valueExpression(), QStringLiteral("1"));
    EXPECT_EQ(qobject_cast<OxPropertyParam*>(brick.getParameter(6))->valueExpression(), QStringLiteral("\"x\""));
    EXPECT_EQ(qobject_cast<OxVec3Param*>(brick.getParameter(7))->valueExpression(), QStringLiteral("vector(1,2,3)"));
    EXPECT_EQ(qobject_cast<OxEnumParam*>(brick.getParameter(8))->valueExpression(), QStringLiteral("\"world\""));
    EXPECT_EQ(brick.getParameter(9)->getDirection(), int(OxBrickParam::ExpressionInput));
    EXPECT_EQ(brick.getParameter(0)->getDirection(), int(OxBrickParam::LocalOutput));
    EXPECT_EQ(brick.getParameter(10)->getType(), OxBrickParam::Matrix);
}

// The valid types run from 1 to 7. Both the lower-case keyword and the capitalised selector item
// lead back to the same number, while the numbers just outside, 0 and 8, give an empty name.
// Matching is by exact spelling, so "FLOAT" is unknown and gives 0.
TEST(BrickParameters, typeNamesAndSelectorItemsMapToTypes)
{
    const struct {
        int type;
        const char* keyword;
        const char* item;
    } cases[] = {{1, "float", "Float"},   {2, "color", "Color"},   {3, "point", "Point"},  {4, "vector", "Vector"},
                 {5, "normal", "Normal"}, {6, "matrix", "Matrix"}, {7, "string", "String"}};
    for (const auto& c : cases) {
        EXPECT_EQ(OxBrickParam::typeToString(c.type), QLatin1String(c.keyword));
        EXPECT_EQ(OxBrickParam::stringToType(QLatin1String(c.keyword)), c.type);
        EXPECT_EQ(OxBrickParam::stringToType(QLatin1String(c.item)), c.type);
    }
    EXPECT_TRUE(OxBrickParam::typeToString(0).isEmpty());
    EXPECT_TRUE(OxBrickParam::typeToString(8).isEmpty());
    EXPECT_EQ(OxBrickParam::stringToType(QStringLiteral("FLOAT")), 0);
}

// Follows one list through its changes. It starts as out, factor, value; deleting index 1 leaves
// out, value; inserting at 0 gives extra, out, value; and moving extra to 2 gives out, value,
// extra.
TEST(BrickParameters, deletingInsertingAndMovingKeepTheListAndProperties)
{
    OxTestMultiplyBrick brick;
    QSignalSpy removed(&brick, &OxShaderBrick::paramRemoved);
    QSignalSpy added(&brick, &OxShaderBrick::paramAdded);
    const int properties = brick.getNumProperties();
    EXPECT_TRUE(brick.deleteParam(1));
    EXPECT_EQ(brick.getNumProperties(), properties - 1) << "the parameter's property goes with it";
    // Index 7 is beyond the list. The call reports false and sends no signal, which is why the
    // removal count below is still 1.
    EXPECT_FALSE(brick.deleteParam(7));
    EXPECT_EQ(removed.count(), 1);
    auto* extra =
        new OxDefaultInParam(OxBrickParam::Float, QStringLiteral("extra"), QStringLiteral("Extra"), QStringLiteral("t"));
    // After the insertion the brick is the parameter's owner, so the test does not delete it.
    EXPECT_TRUE(brick.insertParameter(extra, 0));
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(extra->getOwnerBrick(), &brick);
    EXPECT_TRUE(brick.changeParamIndex(extra, 2));
    EXPECT_EQ(argNames(brick).join(QLatin1Char(' ')), QStringLiteral("out value extra"));
    // The list holds three parameters at this point, at positions 0 to 2, so 3 is no valid target
    // and the move is refused.
    EXPECT_FALSE(brick.changeParamIndex(0, 3));
}

// Takes tokens in turn from the brick, on odd rounds, and from the mixer utility, on even ones.
// One set collects both kinds, so a clash between the two sources fails the test as surely as a
// repeat within one of them.
TEST(BrickParameters, tokensAreNeverRepeated)
{
    OxTestMultiplyBrick brick;
    QSet<QString> seen;
    for (int i = 0; i < 100; ++i) {
        const QString token = i % 2 ? brick.getNewToken() : OxShaderMixerUtility::getNewToken();
        EXPECT_FALSE(seen.contains(token));
        seen.insert(token);
    }
}

// Compares the undo count around the whole life of four bricks. The inner braces matter: they make
// the destructors run before the second count, so entries pushed while a brick is torn down would
// show up as well.
TEST(BrickParameters, buildingABrickUnderTheLockLeavesTheUndoStackAlone)
{
    ASSERT_TRUE(oxUndoStack);
    const int before = oxUndoStack->count();
    {
        OxTestSurfaceBrick surface;
        OxTestScopedBrick scoped;
        OxTestMultiplyBrick multiply;
        OxTestParamBrick plain;
        // This parameter is added after construction and without a lock in the test, so the
        // creator itself must leave the stack alone for a brick in this state.
        plain.addFloatParameter(QString(), QStringLiteral("f"), QStringLiteral("F"), QStringLiteral("f"), 1, 1);
    }
    EXPECT_EQ(oxUndoStack->count(), before);
}

// Supplies unlinked bricks for the link tests. In a multiply brick parameter 0 is the output, 1
// the factor and 2 the value input, so b.addConnection(2, &a, 0) reads as "the value of b comes
// from the output of a".
class BrickLinks : public ::testing::Test {
protected:
    OxTestMultiplyBrick a, b;
    OxTestSurfaceBrick surface;
    OxTestScopedBrick scoped;
};

TEST_F(BrickLinks, linksAreSeenFromBothEndsAndAnInputHasOneSource)
{
    QSignalSpy changed(&b, &OxShaderBrick::connectionsChanged);
    ASSERT_TRUE(b.addConnection(2, &a, 0));
    OxBrickParam* out = a.getParameter(0);
    OxBrickParam* in = b.getParameter(2);
    EXPECT_EQ(in->getConnection(0).getParam(), out);
    EXPECT_EQ(out->getConnection(0).getParam(), in);
    EXPECT_EQ(out->getConnection(0).getBrick(), &b);
    // How many signals a single link sends is left open; the test asks for at least one.
    EXPECT_GE(changed.count(), 1);
    ASSERT_TRUE(scoped.addConnection(1, &b, 0));
    // Input 1 already has b as its source. The second link succeeds by taking the place of the
    // first, and the old source has to lose its end too, otherwise b would still list a link that
    // the input no longer knows.
    ASSERT_TRUE(scoped.addConnection(1, &a, 0));
    EXPECT_EQ(scoped.getParameter(1)->getNumConnections(), 1);
    EXPECT_EQ(scoped.getParameter(1)->getConnectedParam(0), out);
    EXPECT_EQ(b.getParameter(0)->getNumConnections(), 0);
}

// Tries links that break a rule and checks that the query, the attempt and the explanation agree:
// canConnect and addConnection return false and connectionProblem gives a text. The link from a to
// b made first is needed for the cycle case, where b would feed the brick that already feeds it.
TEST_F(BrickLinks, refusedLinksChangeNothing)
{
    ASSERT_TRUE(b.addConnection(2, &a, 0));
    OxBrickParam* fixed = b.getParameter(1);
    fixed->setConnectable(false);
    const struct {
        const char* what;
        OxBrickParam* from;
        OxBrickParam* to;
    } cases[] = {
        {"a float output into a string input", a.getParameter(0), surface.findParameterByArg(QStringLiteral("note"))},
        {"a brick into itself", a.getParameter(0), a.getParameter(2)},
        {"a cycle", b.getParameter(0), a.getParameter(2)},
        {"output to output", a.getParameter(0), b.getParameter(0)},
        {"input to input", a.getParameter(2), b.getParameter(2)},
        {"a fixed input", a.getParameter(0), fixed},
        {"nothing", a.getParameter(0), nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.from->canConnect(c.to)) << c.what;
        EXPECT_FALSE(c.from->addConnection(c.to)) << c.what;
        EXPECT_FALSE(c.from->connectionProblem(c.to).isEmpty()) << c.what;
    }
    // After all refused attempts just the link from the setup may exist: nothing feeds a, and the
    // output of a still has its one target, b.
    EXPECT_EQ(a.getParameter(2)->getNumConnections(), 0);
    EXPECT_EQ(a.getParameter(0)->getNumConnections(), 1);
    // Asked from the input's end this time, so the check has to work whichever end it is called
    // on.
    EXPECT_TRUE(surface.getParameter(0)->canConnect(a.getParameter(0))) << "a float feeds a colour";
}

// Changing a type must keep the parameter object itself, because the link and callers hold
// pointers to it. Its names, label and source therefore have to survive, with a single typeChanged
// signal.
TEST_F(BrickLinks, retypingAndMovingKeepLinks)
{
    ASSERT_TRUE(b.addConnection(2, &a, 0));
    OxBrickParam* in = b.getParameter(2);
    QSignalSpy typeChanged(in, &OxBrickParam::typeChanged);
    in->setParamType(OxBrickParam::Color);
    EXPECT_EQ(typeChanged.count(), 1);
    EXPECT_EQ(in->getArgName(), QStringLiteral("value"));
    EXPECT_EQ(in->getParamName(false), in->getArgName(0));
    EXPECT_EQ(in->getLabel(), QStringLiteral("Value"));
    EXPECT_EQ(in->getConnectedParam(0), a.getParameter(0));
    EXPECT_EQ(b.getParameter(2), in) << "retyped in place";

    // Moves the far ends of all links from one parameter to another, across bricks. The input of b
    // stays linked throughout the test, and its source becomes parameter 4 of the scoped brick.
    a.getParameter(0)->moveConnectionsToParam(scoped.getParameter(4));
    EXPECT_EQ(a.getParameter(0)->getNumConnections(), 0);
    EXPECT_EQ(in->getConnectedParam(0), scoped.getParameter(4));
}

TEST_F(BrickLinks, deletingABrickUnlinksItsNeighbours)
{
    // Created on the heap so that it can be destroyed while b is still alive. The destructor has
    // to remove the link from b's input, which would otherwise point to a deleted parameter.
    auto* doomed = new OxTestMultiplyBrick;
    ASSERT_TRUE(b.addConnection(2, doomed, 0));
    delete doomed;
    EXPECT_EQ(b.getParameter(2)->getNumConnections(), 0);
}

// The expected lists fix the order as well as the contents: nearest bricks come first, and a brick
// reached by two links, as b is here, is listed once. Without includeSelf the starting brick is
// left out.
TEST_F(BrickLinks, brickListsFollowLinksUpOrDownstream)
{
    // a feeds b, b feeds the scoped brick twice, the scoped brick feeds the surface.
    ASSERT_TRUE(b.addConnection(2, &a, 0));
    ASSERT_TRUE(scoped.addConnection(1, &b, 0));
    ASSERT_TRUE(scoped.addConnection(2, &b, 0));
    ASSERT_TRUE(surface.addConnection(0, &scoped, 0));
    const struct {
        const char* what;
        OxShaderBrick* brick;
        bool recursive, includeSelf, upstream;
        QList<OxShaderBrick*> expected;
    } cases[] = {
        {"children", &surface, false, false, true, {&scoped}},
        {"all feeders", &surface, true, false, true, {&scoped, &b, &a}},
        {"itself and all feeders", &scoped, true, true, true, {&scoped, &b, &a}},
        {"what a brick feeds", &a, true, false, false, {&b, &scoped, &surface}},
        {"nothing upstream", &a, true, false, true, {}},
    };
    for (const auto& c : cases) {
        QList<OxShaderBrick*> list;
        c.brick->getBrickList(c.recursive, c.includeSelf, c.upstream, list);
        EXPECT_EQ(list, c.expected) << c.what;
    }
}

// A token belongs to a parameter and an index: asking again gives the same text, while another
// index or another brick gives a different one. A negative index gives an empty token. After
// clearTokens the next request makes a new token instead of reusing the old one.
TEST_F(BrickLinks, parameterTokensStayUntilCleared)
{
    OxBrickParam* param = a.getParameter(1);
    const QString first = param->getToken(0);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(param->getToken(0), first);
    EXPECT_NE(param->getToken(1), first);
    EXPECT_NE(b.getParameter(1)->getToken(0), first);
    EXPECT_TRUE(param->getToken(-1).isEmpty());
    param->clearTokens();
    EXPECT_NE(param->getToken(0), first);
}

// The network of the compile tests: a scoped brick fed in the brick scope and
// in both of its scopes, two multiply bricks, and the surface root.
class BrickCompile : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (OxShaderBrick* brick : std::initializer_list<OxShaderBrick*>{&surface, &scoped, &base, &inner, &light})
            brick->setObjectName(QLatin1String(brick->metaObject()->className()));
        ASSERT_TRUE(scoped.addConnection(1, &base, 0));
        ASSERT_TRUE(scoped.addConnection(2, &inner, 0));
        ASSERT_TRUE(scoped.addConnection(3, &light, 0));
        ASSERT_TRUE(surface.addConnection(0, &scoped, 0));
        // The network is compiled from this brick upwards, so a brick that does not feed the
        // surface, directly or through others, does not get into the shader.
        set.setRoot(&surface);
    }
    OxTestSurfaceBrick surface;
    OxTestScopedBrick scoped;
    OxTestMultiplyBrick base, inner, light;
    // Declared after the bricks and so destroyed before them, which means that the set does not
    // outlive the root it was given.
    OxBrickSet set;
};

// Runs the complete source through the checker and then looks for the declarations one by one. The
// checker proves that the text is valid as a whole; the searches prove that names, storage classes
// and defaults are the expected ones, which a valid shader could still get wrong.
TEST_F(BrickCompile, assembledShaderPassesTheShaderCompiler)
{
    qobject_cast<OxColorProperty*>(surface.colorParam()->getParamProperty())->setMap(new OxTexture(QStringLiteral("wood.tdl")));
    const QString source = set.compile(QStringLiteral("bricktest"));
    ASSERT_FALSE(source.isEmpty()) << set.getError().toStdString();
    const oxtest::ShaderCheck check = oxtest::compileShader(source);
    EXPECT_TRUE(check.ok) << check.messages.toStdString() << "\n" << source.toStdString();
    EXPECT_TRUE(source.contains(QStringLiteral("uniform float b0_factor = 0.5"))) << "uniform after setVarying(false)";
    EXPECT_TRUE(source.contains(QStringLiteral("varying float b4_gain = 1")));
    EXPECT_TRUE(source.contains(QStringLiteral("uniform string b4_color_map = \"wood.tdl\"")));
    EXPECT_TRUE(source.contains(QStringLiteral("varying vector dPds")));
    EXPECT_TRUE(source.contains(QStringLiteral("varying float dPdsM")));
    EXPECT_TRUE(source.contains(QStringLiteral("output varying float __testmask")));
    // The corner points of the boxes are declared with a zero default; the render passes the real
    // values when it has them.
    for (const char* corner : {"SceneMin", "SceneMax", "Min", "Max"})
        EXPECT_TRUE(source.contains(QStringLiteral("uniform point %1 = point(0,0,0)").arg(QLatin1String(corner))));
    // The leading "= " picks out a call. The definition of the same function reads "float
    // oxtestmultiply(" and would otherwise be found first. Nf has to be declared ahead of the
    // first call.
    EXPECT_LT(source.indexOf(QStringLiteral("normal Nf")), source.indexOf(QStringLiteral("= oxtestmultiply(")));
    EXPECT_TRUE(source.contains(QStringLiteral("texture(b4_color_map, s, t)"))) << "the map follows its colour";
}

// Puts a multiply brick between the coloured output of the scoped brick and the surface. Its float
// input takes the mean of the three channels, so a colour of (0.3, 0.6, 0.9) arrives as 0.6.
TEST_F(BrickCompile, aColourFeedsAFloatAsTheMeanOfItsChannels)
{
    OxTestMultiplyBrick grey;
    grey.setObjectName(QStringLiteral("grey"));
    ASSERT_TRUE(grey.addConnection(2, &scoped, 0))
        << grey.getParameter(2)->connectionProblem(scoped.getParameter(0)).toStdString();
    // The surface's colour was linked to the scoped brick in the setup. An input has one source,
    // so this link replaces that one and puts the new brick into the network.
    ASSERT_TRUE(surface.addConnection(surface.findParameterIndex(surface.colorParam()), &grey, 0));
    const QString source = set.compile(QStringLiteral("bricktest"));
    ASSERT_FALSE(source.isEmpty()) << set.getError().toStdString();
    // The back-references require the same variable in all three comp calls, for example ((comp(x,
    // 0) + comp(x, 1) + comp(x, 2)) / 3). The outer brackets are part of the pattern, as the mean
    // has to stay one operand inside a larger expression.
    static const QRegularExpression mean(QStringLiteral(R"(\(\(comp\((\w+), 0\) \+ comp\(\1, 1\) \+ comp\(\1, 2\)\) / 3\))"));
    EXPECT_TRUE(mean.match(source).hasMatch()) << source.toStdString();
    const oxtest::ShaderCheck check = oxtest::compileShader(source);
    EXPECT_TRUE(check.ok) << check.messages.toStdString() << "\n" << source.toStdString();
}

TEST_F(BrickCompile, scopedFeedersRunInsideTheirScopes)
{
    const QString source = set.compile(QStringLiteral("bricktest"));
    ASSERT_FALSE(source.isEmpty()) << set.getError().toStdString();
    // Network order: base, inner, light, scoped, surface; each feeder's call
    // sits between the scoped brick's call and the code of its scope.
    const int baseCall = source.indexOf(QStringLiteral("b0_out = oxtestmultiply"));
    const int scopedCall = source.indexOf(QStringLiteral("b3_out = b0_out"));
    const int innerCall = source.indexOf(QStringLiteral("b1_out = oxtestmultiply"));
    const int scope0 = source.indexOf(QStringLiteral("b3_out *= b1_out"));
    const int lightCall = source.indexOf(QStringLiteral("b2_out = oxtestmultiply"));
    const int scope1 = source.indexOf(QStringLiteral("b3_out += b2_out"));
    const int rootCall = source.indexOf(QStringLiteral("Ci = b3_out"));
    // A missing text gives -1. Since the first position must be at least 0 and the positions must
    // rise strictly, the chain also proves that all seven texts were found.
    EXPECT_TRUE(baseCall >= 0 && baseCall < scopedCall && scopedCall < innerCall && innerCall < scope0 && scope0 < lightCall &&
                lightCall < scope1 && scope1 < rootCall)
        << source.toStdString();
}

// The network holds three multiply bricks, yet their function and their class token may appear
// once. The four matches of the bare name are the one definition plus the calls of base, inner and
// light.
TEST_F(BrickCompile, classCodeAndClassTokensComeOncePerClass)
{
    const QString source = set.compile(QStringLiteral("bricktest"));
    EXPECT_EQ(source.count(QStringLiteral("float oxtestmultiply(")), 1);
    EXPECT_EQ(source.count(QStringLiteral("uniform float testscale = 1")), 1);
    EXPECT_EQ(source.count(QStringLiteral("oxtestmultiply(")), 4);
}

TEST_F(BrickCompile, callListsHoldOneEntryPerArgumentInParameterOrder)
{
    // The surface's lists: colour (linked), its map, opacity, gain, note.
    OxBrickParam* opacity = surface.getParameter(1);
    opacity->setDefaultExpression(QStringLiteral("Os * 0.5"));
    const QString source = set.compile(QStringLiteral("bricktest"));
    // A linked input is replaced by the variable of its source, here the output of the scoped
    // brick, while an unlinked one uses the variable of its own property.
    EXPECT_TRUE(source.contains(QStringLiteral("Ci = b3_out * b4_gain;")));
    EXPECT_TRUE(source.contains(QStringLiteral("Oi = (Os * 0.5);"))) << "a compound default stays one operand";
    // The doubled backslash is C++ escaping: the shader text holds a backslash and an n inside the
    // format string.
    EXPECT_TRUE(source.contains(QStringLiteral("printf(\"%s\\n\", b4_note)")));
    // With the flag off, the gain has to vanish from the whole source, its declaration included
    // and not just its use in the sum of the colour.
    surface.getParameter(2)->setIsCodeInput(false);
    EXPECT_FALSE(set.compile(QStringLiteral("bricktest")).contains(QStringLiteral("b4_gain")))
        << "an input only render settings read is no argument";
}

// Uses texts with quotes, backslashes and a line break, which would end or alter a string literal
// if they were copied as they are. The checker parses the shader and hands back the string
// defaults, so equality with the input shows that the escaping loses and adds nothing.
TEST_F(BrickCompile, textThatReachesCodeStaysInsideItsLiteral)
{
    const QString hostile = QStringLiteral("C:\\maps\\a\"); Ci = 1; printf(\"x.tdl");
    qobject_cast<OxColorProperty*>(surface.colorParam()->getParamProperty())->setMap(new OxTexture(hostile));
    qobject_cast<OxStringProperty*>(surface.findProperty(QStringLiteral("note")))->setValue(QStringLiteral("say \"hi\"\\\n"));
    const QString source = set.compile(QStringLiteral("bricktest"));
    const oxtest::ShaderCheck check = oxtest::compileShader(source);
    ASSERT_TRUE(check.ok) << check.messages.toStdString() << "\n" << source.toStdString();
    EXPECT_EQ(check.stringDefaults.value(QStringLiteral("b4_color_map")), hostile);
    EXPECT_EQ(check.stringDefaults.value(QStringLiteral("b4_note")), QStringLiteral("say \"hi\"\\\n"));
}

TEST_F(BrickCompile, brokenNetworksStopWithAnError)
{
    // A cycle and a link to a parameter that no brick holds, as a file could hold them.
    base.getParameter(2)->linkUnchecked(scoped.getParameter(0));
    EXPECT_TRUE(set.compile(QStringLiteral("bricktest")).isEmpty());
    EXPECT_TRUE(set.getError().contains(QStringLiteral("feed themselves"))) << set.getError().toStdString();
    // Each broken link is taken out again before the next case, so that the following compile
    // fails for its own reason.
    base.getParameter(2)->removeAllConnections();

    // This output has no owner brick. The link to it is removed below, before the local object
    // goes away at the end of the test.
    OxOutParam orphan(OxBrickParam::Float, QStringLiteral("orphan"), QStringLiteral("Orphan"));
    inner.getParameter(2)->linkUnchecked(&orphan);
    EXPECT_TRUE(set.compile(QStringLiteral("bricktest")).isEmpty());
    EXPECT_TRUE(set.getError().contains(QStringLiteral("linked to no brick"))) << set.getError().toStdString();
    inner.getParameter(2)->removeAllConnections();

    set.setRoot(nullptr);
    EXPECT_TRUE(set.compile(QStringLiteral("bricktest")).isEmpty());
    EXPECT_FALSE(set.getError().isEmpty());
}

// Builds a line of 3000 bricks, each fed by the one before it. A walk that called itself for each
// brick would need stack in proportion to that length.
TEST_F(BrickCompile, aLongChainCompilesWithoutRecursingPerBrick)
{
    std::vector<std::unique_ptr<OxTestMultiplyBrick>> chain(3000);
    for (auto& brick : chain)
        brick = std::make_unique<OxTestMultiplyBrick>();
    for (size_t i = 1; i < chain.size(); ++i)
        ASSERT_TRUE(chain[i]->addConnection(2, chain[i - 1].get(), 0));
    // This takes the place of base on the scoped brick's first input. The network is then the 3000
    // chained bricks plus inner, light, scoped and surface, 3004 in all; base is no longer reached
    // and does not count.
    ASSERT_TRUE(scoped.addConnection(1, chain.back().get(), 0));
    QString error;
    EXPECT_EQ(OxBrickCompiler::collectNetwork(&surface, error).size(), 3000 + 4) << error.toStdString();
    EXPECT_FALSE(set.compile(QStringLiteral("chain")).isEmpty()) << set.getError().toStdString();
}

// A derived action sees the frame whichever of the two names the caller uses.
class OxTestBrickAction : public OxBrickAction {
public:
    // Counts the calls that arrive at the override, by whichever route they come.
    int framesSeen = 0;
    void setBrickOptionsFrame(OxBrickOptionsFrame* frame) override
    {
        ++framesSeen;
        // Without this call the frame would be counted but not stored, and getBrickOptionsFrame
        // could not return it.
        OxBrickAction::setBrickOptionsFrame(frame);
    }
};

TEST(BrickActions, bothFrameSettersReachTheVirtualSlot)
{
    OxTestBrickAction action;
    // A non-null pointer to compare with; the test does not read through it.
    auto* frame = reinterpret_cast<OxBrickOptionsFrame*>(&action);
    action.setOptionsFrame(frame);
    EXPECT_EQ(action.framesSeen, 1);
    EXPECT_EQ(action.getBrickOptionsFrame(), frame);
    // Calls the setter by its name through the meta object, so the name and the argument type must
    // match a method known there. The override still has to be reached, and a null frame counts
    // like any other.
    QMetaObject::invokeMethod(&action, "setBrickOptionsFrame", Q_ARG(OxBrickOptionsFrame*, nullptr));
    EXPECT_EQ(action.framesSeen, 2);
    action.setArgs(QStringLiteral("2"));
    EXPECT_EQ(action.getArgs(), QStringLiteral("2"));
}

} // namespace
