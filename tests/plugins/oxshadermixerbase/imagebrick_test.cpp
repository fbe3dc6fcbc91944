// The Image brick: its call, the type change the default-material conversion
// drives, and its map name reaching the shader as a safe literal.
#include "brickroundtrip.h"
#include "oxbrickset.h"
#include "oxcolorproperty.h"
#include "oxfloatproperty.h"
#include "oxoutparam.h"
#include "oxscene.h"
#include "oxshadercheck.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxtexture.h"
#include "patterns/oximagebrick.h"
#include "patterns/oxtilerbrick.h"
#include "surface/oxsimplesurfacebrick.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Fetched anew on each call because a type change replaces the property object: a colour property
// in mode 0, a float one in mode 1. Don't keep the result across `setValue` on the type control.
// It is null if the property is not numeric.
OxNumericProperty* imageProperty(const OxImageBrick& brick)
{
    return qobject_cast<OxNumericProperty*>(brick.getImageParam()->getParamProperty());
}

TEST(ImageBrick, callsTheTextureFunctionWithTheCompilersArgumentsInOrder)
{
    OxImageBrick brick;
    // `names` holds the variables the compiler would pass and `args` the parameters they stand
    // for, paired by position. The call must use the former.
    const QStringList names{QStringLiteral("v_outColor"), QStringLiteral("v_outAlpha"), QStringLiteral("v_color"),
                            QStringLiteral("v_image"),    QStringLiteral("v_s"),        QStringLiteral("v_t")};
    const QStringList args{QStringLiteral("outColor"), QStringLiteral("outAlpha"), QStringLiteral("color"),
                           QStringLiteral("image"),    QStringLiteral("s"),        QStringLiteral("t")};
    // Both modes give the same call, as the image parameter keeps the argument name "color" even
    // while its property is called "strength".
    for (int type : {0, 1}) {
        brick.getTypeControl()->setValue(type);
        // The caller owns the returned string, hence the `unique_ptr`.
        std::unique_ptr<OxShaderString> call(brick.getShaderCodeCall(names, args));
        EXPECT_EQ(call->getString(), QStringLiteral("oxImageTexture(v_outColor,v_outAlpha,v_color,v_image,v_s,v_t);")) << type;
    }
    std::unique_ptr<OxShaderString> classCode(brick.getBrickClassShaderCode());
    EXPECT_EQ(classCode->getString(), lookupShaderFragment("texturecall"));
    EXPECT_EQ(brick.getPreferredName(), QStringLiteral("Image"));
    EXPECT_EQ(brick.getDefaultCategory(), QStringLiteral("Patterns/"));
    EXPECT_EQ(brick.getImageParam()->getMapVariable(), QStringLiteral("image"));
    EXPECT_FALSE(brick.getImageParam()->isVarying());
}

// The conversion's steps: type, output link, map, tiler links by name.
TEST(ImageBrick, aTypeChangeKeepsTheMapAndTheTilerFeedsTheCoordinates)
{
    OxImageBrick image;
    OxTilerBrick tiler;
    // The pointer is kept to show later that this same texture object moves from property to
    // property. It must not be destroyed along with the property it was first set on.
    OxTexture* map = new OxTexture(QStringLiteral("/maps/wood.png"));
    imageProperty(image)->setMap(map);
    // The spies are attached before the type change and after the map is set, so the counts below
    // cover the change alone.
    QSignalSpy removed(&image, &OxShaderBrick::paramRemoved);
    QSignalSpy added(&image, &OxShaderBrick::paramAdded);
    QSignalSpy stale(&image, &OxShaderBrick::invalidateFiles);

    image.getTypeControl()->setValue(1);
    auto* strength = qobject_cast<OxFloatProperty*>(imageProperty(image));
    ASSERT_NE(strength, nullptr);
    EXPECT_EQ(strength->getName(), QStringLiteral("strength"));
    EXPECT_FLOAT_EQ(float(strength->getDoubleValue()), 1.0f);
    EXPECT_TRUE(strength->isMappable());
    EXPECT_EQ(strength->getMapValue(), map);
    // The brick's own lookup by name has to follow the swap: the new property is found and the old
    // name no longer is, so nothing can reach the replaced object that way.
    EXPECT_EQ(image.findProperty(QStringLiteral("strength")), strength);
    EXPECT_EQ(image.findProperty(QStringLiteral("color")), nullptr);
    EXPECT_EQ(image.getImageParam()->getArgName(), QStringLiteral("color"));
    EXPECT_EQ(image.getImageParam()->getMapVariable(), QStringLiteral("image"));
    // The mode changes the image input alone; the output stays a colour, so links made from it
    // still fit.
    EXPECT_EQ(image.getColorOutParam()->getType(), int(OxBrickParam::Color));
    // One parameter taken out, one put in and one request to rebuild the shader. A second
    // `invalidateFiles` would mean needless work, and none would leave the old shader in use.
    EXPECT_EQ((QList<int>{removed.count(), added.count(), stale.count()}), (QList<int>{1, 1, 1}));

    for (const char* coordinate : {"s", "t"}) {
        // The tiler's outputs are named after the coordinates, so "s" gives "sout" and "t" gives
        // "tout".
        const QString output = QLatin1String(coordinate) + QStringLiteral("out");
        EXPECT_TRUE(tiler.addConnection(tiler.findParameterIndexByArg(output), &image,
                                        image.findParameterIndexByArg(QLatin1String(coordinate))))
            << coordinate;
    }
    EXPECT_EQ(image.findParameterByArg(QStringLiteral("s"))->getNumConnections(), 1);
    EXPECT_EQ(image.findParameterByArg(QStringLiteral("t"))->getNumConnections(), 1);

    // Going back makes a new colour property, which starts white, and hands it the same texture
    // object.
    image.getTypeControl()->setValue(0);
    auto* color = qobject_cast<OxColorProperty*>(imageProperty(image));
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->getName(), QStringLiteral("color"));
    EXPECT_EQ(color->getColorValue(), QColor(255, 255, 255, 255));
    EXPECT_EQ(color->getMapValue(), map);
    EXPECT_EQ(image.findProperty(QStringLiteral("strength")), nullptr);
}

// A map name from a user or a file reaches the shader escaped, and the shader
// compiles, in both modes.
TEST(ImageBrick, aMapNameWithQuotesAndBackslashesReachesTheShaderEscaped)
{
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        OxImageBrick image;
        OxTilerBrick tiler;
        // The mode is chosen before the map is set, so the map goes straight to the property that
        // will be compiled.
        image.getTypeControl()->setValue(type);
        imageProperty(image)->setMap(new OxTexture(QStringLiteral("/maps/a \"quoted\" \\name.png")));
        ASSERT_TRUE(tiler.addConnection(0, &image, image.findParameterIndexByArg(QStringLiteral("s"))));
        ASSERT_TRUE(tiler.addConnection(1, &image, image.findParameterIndexByArg(QStringLiteral("t"))));
        OxSimpleSurfaceBrick surface;
        // Called on the brick that owns the input, with the image's output as the other end; the
        // tiler calls above run from output to input. `addConnection` is used in both directions
        // here.
        ASSERT_TRUE(surface.addConnection(0, &image, image.findParameterIndexByArg(QStringLiteral("outColor"))));
        // The set is given the surface alone and finds the image and the tiler through the links,
        // so the links have to be made first.
        OxBrickSet set(&surface);
        const QString source = set.compile(QStringLiteral("imagemap"));
        ASSERT_FALSE(source.isEmpty()) << set.getError().toStdString();
        // The name holds two quotes and one backslash, and each gains a backslash in front in the
        // shader source. Left as it was, the first quote would end the shader's string right after
        // "/maps/a ". The C++ literal escapes all of this once more, so its four backslashes
        // before "name" stand for two in the source.
        EXPECT_TRUE(source.contains(QStringLiteral("\"/maps/a \\\"quoted\\\" \\\\name.png\""))) << source.toStdString();
        EXPECT_TRUE(source.contains(QStringLiteral("oxImageTexture("))) << source.toStdString();
        // The text check covers the escaping; compiling also shows that the shader compiler reads
        // the result as one valid string.
        const oxtest::ShaderCompileResult compiled = oxtest::compileShaderSource(source, QStringLiteral("imagemap"));
        EXPECT_TRUE(compiled.ok) << compiled.messages.toStdString() << source.toStdString();
    }
}

} // namespace

namespace {

// Loading sets the stored selector value; the brick must come back in
// "Float" mode with its strength, its value and its map.
TEST(ImageBrick, aFloatBrickWithAMapComesBackFromASceneFile)
{
    QTemporaryDir folder;
    auto* image = new OxImageBrick;
    image->getTypeControl()->setValue(1);
    // No image is written under this name; the test is about the name surviving the file, not
    // about the picture.
    imageProperty(*image)->setMap(new OxTexture(folder.filePath(QStringLiteral("wood.png"))));
    // The cast holds because mode 1 was set above. 0.5 differs from the 1.0 a new strength starts
    // with, so a load that rebuilt the property without restoring its value would be noticed.
    static_cast<OxFloatProperty*>(imageProperty(*image))->setValue(0.5f);
    auto* loaded = qobject_cast<OxImageBrick*>(oxtest::roundTrip(image, folder.filePath(QStringLiteral("image.kys"))));
    ASSERT_NE(loaded, nullptr) << oxScene->getLastError().toStdString();
    EXPECT_EQ(loaded->getTypeControl()->getValue(), 1);
    auto* strength = qobject_cast<OxFloatProperty*>(imageProperty(*loaded));
    ASSERT_NE(strength, nullptr);
    EXPECT_EQ(strength->getName(), QStringLiteral("strength"));
    EXPECT_FLOAT_EQ(float(strength->getDoubleValue()), 0.5f);
    ASSERT_NE(strength->getMapValue(), nullptr);
    // Compared by file name, since the loaded texture is not expected to be the object that was
    // saved.
    EXPECT_EQ(strength->getMapValue()->getFilename(), folder.filePath(QStringLiteral("wood.png")));
    // The parameter and the brick's lookup by name must lead to the same object, or an edit made
    // through one would not show in the other.
    EXPECT_EQ(loaded->findProperty(QStringLiteral("strength")), strength);
    // The loaded selector still drives the brick.
    loaded->getTypeControl()->setValue(0);
    EXPECT_NE(qobject_cast<OxColorProperty*>(imageProperty(*loaded)), nullptr);
    oxScene->clear();
}

} // namespace
