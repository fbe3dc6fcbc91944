// The edge cases of the volume, imager and bake bricks in one table, each
// row a fact read from generated text or from the renderer calls recorded
// under the test renderer.
#include "brickcode.h"
#include "lights/oxbackgroundbrick.h"
#include "lights/oxbakebrick.h"
#include "lights/oxraymarcherbrick.h"
#include "lights/oxsimpleimagerbrick.h"
#include "lights/oxsimplevolumebrick.h"
#include "oxboolproperty.h"
#include "oxbrickset.h"
#include "oxenumproperty.h"
#include "oxnode.h"
#include "oxpropertyparam.h"
#include "preparedrendercalls.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Sets the root's volume type to `value` and gives the resulting shader kind as decimal text, so
// the table can compare it as a string. The kind is worked out from the property when asked, not
// stored by this helper.
QString edgeVolumeType(int value)
{
    OxSimpleVolumeBrick root;
    auto* volumeType = qobject_cast<OxEnumProperty*>(root.findProperty(QStringLiteral("Volume Type")));
    // Entries are added from 2 up to `value`, so 0 and 1 add nothing and 7 adds six, "Other 2" to
    // "Other 7", before the property is set to 7.
    for (int extra = 2; extra <= value; ++extra)
        volumeType->addItem(QStringLiteral("Other %1").arg(extra));
    volumeType->setValue(value);
    return QString::number(root.type());
}

// "distinct" when two marchers feeding one root define differently named
// shadow functions and the shader compiles.
QString edgeTwoMarchers()
{
    OxSimpleVolumeBrick root;
    OxRayMarcherBrick colour;
    OxRayMarcherBrick opacity;
    oxtest::link(colour, "cOut", root, "cIn");
    oxtest::link(opacity, "oOut", root, "oIn");
    OxBrickSet set(&root);
    const QString source = set.compile(QStringLiteral("twomarchers"));
    // Matches by the first parameter of the shadow function and captures the name before it, so
    // the names can differ without the pattern knowing how they are built.
    static const QRegularExpression definition(QStringLiteral("void (\\w+)\\(point CurrentRayMarchPointIn"));
    QStringList names;
    for (QRegularExpressionMatchIterator it = definition.globalMatch(source); it.hasNext();)
        names << it.next().captured(1);
    // The size test comes first because names[0] and names[1] may not exist. Whatever names were
    // found are returned, so a failing row prints them in place of "distinct".
    if (names.size() != 2 || names[0] == names[1])
        return names.join(QLatin1Char(' '));
    // Distinct names in the text are not enough: the same network must also pass the shader
    // compiler, and its failure text becomes the row's result.
    const QString failure = oxtest::compileFailure(root, QStringLiteral("twomarchers"));
    return failure.isEmpty() ? QStringLiteral("distinct") : failure;
}

// What the backdrop assigns its alpha in an imager whose backdrop "Oi" is
// fed by another brick, or unfed.
QString edgeBackdropAlpha(bool fedOpacity)
{
    OxSimpleImagerBrick root;
    OxBackgroundBrick backdrop;
    OxBackgroundBrick feeder;
    oxtest::link(backdrop, "outputAlpha", root, "alphaIn");
    if (fedOpacity)
        oxtest::link(feeder, "outputColor", backdrop, "Oi");
    OxBrickSet set(&root);
    const QStringList lines = set.compile(QStringLiteral("imager")).split(QLatin1Char('\n'));
    // Splitting into lines first lets ^ match at the start of each statement, and \d+ accepts
    // whichever number the backdrop gets once a feeder joins the network. Without a match value(0)
    // is an empty string, which the row with the literal alpha text would expose.
    const QString statement = lines.filter(QRegularExpression(QStringLiteral("^b\\d+_outputAlpha = "))).value(0);
    // Drops everything up to and including "= ", so "b1_outputAlpha = comp(...);" becomes
    // "comp(...);" and the fed and unfed results compare equal whatever the brick number.
    return statement.mid(statement.indexOf(QLatin1Char('=')) + 2);
}

// Name and default are put in quotes so that an empty one still shows in the compared text.
QString edgeBakeToken(int index)
{
    OxBakeBrick baker;
    return QStringLiteral("name \"%1\" type %2 default %3")
        .arg(baker.getClassTokenName(index))
        .arg(baker.getClassTokenType(index))
        .arg(baker.getClassTokenDefaultValue(index));
}

// The transmission attributes and the "__noshadows" token the baker gives.
QString edgeBakeShadows(bool castsShadow, bool acceptShadows)
{
    OxBakeBrick baker;
    // The two switches sit in different places: accepting shadows is a parameter of the baker,
    // casting them is a control of the node.
    auto* accept = qobject_cast<OxPropertyParam*>(baker.findParameterByArg(QStringLiteral("acceptShadows")));
    qobject_cast<OxBoolProperty*>(accept->getParamProperty())->setBoolValue(acceptShadows);
    OxNode node;
    node.getShadowControl()->setBoolValue(castsShadow);
    OxBrickSet set(&baker);
    QStringList lines;
    // The filter keeps both the "transmission" visibility line and the "transmissionhitmode" line,
    // since each contains the word, and drops unrelated renderer calls.
    for (const QString& rib : oxtest::preparedRenderCalls(set, &node, true))
        if (rib.contains(QStringLiteral("transmission")))
            lines << rib;
    // Tokens are not filtered, so an additional token from the baker would fail the shadow rows.
    for (const OxBrickSet::Setting& token : set.getTokens())
        lines << QStringLiteral("token %1 %2").arg(token.name, token.value.toString());
    return lines.join(QLatin1Char('\n'));
}

TEST(VolumeImagerBakeEdges, eachEdgeCaseGivesItsText)
{
    // Computed once and used twice: as the expected text of the fed backdrop and as the actual
    // text of the row that pins it to a literal.
    const QString unfedAlpha = edgeBackdropAlpha(false);
    // std::function lets a row hold a plain function, a lambda without captures or the one that
    // captures unfedAlpha.
    const struct {
        const char* name;
        std::function<QString()> actual;
        QString expected;
    } rows[] = {
        {"volume type 0 is an atmosphere", [] { return edgeVolumeType(0); }, QStringLiteral("4")},
        {"volume type 1 is an interior", [] { return edgeVolumeType(1); }, QStringLiteral("5")},
        {"volume type 7 is an atmosphere", [] { return edgeVolumeType(7); }, QStringLiteral("4")},
        {"a default volume root renders in the beauty pass only",
         [] {
             // The flags are formatted as integers, hence "beauty 1 shadow 0" for true and false.
             OxSimpleVolumeBrick root;
             return QStringLiteral("beauty %1 shadow %2").arg(root.isActiveInBeautyPass()).arg(root.isActiveInShadowPass());
         },
         QStringLiteral("beauty 1 shadow 0")},
        {"two ray marchers name their shadow functions apart", edgeTwoMarchers, QStringLiteral("distinct")},
        {"ray marcher scope 3 is empty", [] { return oxtest::emittedScope(OxRayMarcherBrick(), 3); }, QString()},
        {"baker scope 3 is empty", [] { return oxtest::emittedScope(OxBakeBrick(), 3); }, QString()},
        {"a fed backdrop Oi leaves its alpha", [] { return edgeBackdropAlpha(true); }, unfedAlpha},
        {"the backdrop alpha reads the global Oi", [=] { return unfedAlpha; },
         QStringLiteral("comp( ctransform( \"hsv\", Oi ), 2 );")},
        {"bake class token 2", [] { return edgeBakeToken(2); }, QStringLiteral("name \"\" type 7 default \"\"")},
        {"bake class token 1", [] { return edgeBakeToken(1); }, QStringLiteral("name \"BakeType\" type 7 default \"\"")},
        {"a node casting no shadow is not seen by transmission rays", [] { return edgeBakeShadows(false, true); },
         QStringLiteral("Attribute \"visibility\" \"integer transmission\" [0]\ntoken float __noshadows 0")},
        {"a shadow-casting node is shaded for transmission rays", [] { return edgeBakeShadows(true, true); },
         QStringLiteral("Attribute \"visibility\" \"integer transmission\" [1]\n"
                        "Attribute \"shade\" \"string transmissionhitmode\" [\"shader\"]\ntoken float __noshadows 0")},
        {"shadows not accepted", [] { return edgeBakeShadows(true, false); },
         QStringLiteral("Attribute \"visibility\" \"integer transmission\" [1]\n"
                        "Attribute \"shade\" \"string transmissionhitmode\" [\"shader\"]\ntoken float __noshadows 1")},
    };
    // EXPECT_EQ lets the remaining rows run after a failure, and the row name tells which one
    // broke.
    for (const auto& row : rows)
        EXPECT_EQ(row.actual().toStdString(), row.expected.toStdString()) << row.name;
}

} // namespace
