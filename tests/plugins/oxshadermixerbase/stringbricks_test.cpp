// The Image String and File String bricks: their statements, the value
// output following the image type, and the file property following its
// selectors, also after a scene file.
#include "brickroundtrip.h"
#include "oxcolorproperty.h"
#include "oxfileproperty.h"
#include "oxfloatproperty.h"
#include "oxoutparam.h"
#include "oxscene.h"
#include "oxshaderstring.h"
#include "oxstringproperty.h"
#include "oxtexture.h"
#include "patterns/oxfilestringbrick.h"
#include "patterns/oximagestringbrick.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each argument name is handed over with a "v_" prefix as its variable, so the emitted text shows
// which variable landed in which place. The returned code object is owned and freed here; no code
// gives an empty string.
QString stringCall(const OxShaderBrick& brick, const QStringList& args)
{
    QStringList names;
    for (const QString& arg : args)
        names << QStringLiteral("v_") + arg;
    std::unique_ptr<OxShaderString> code(brick.getShaderCodeCall(names, args));
    return code ? code->getString() : QString();
}

// Looks the property up through the brick's parameter on each call instead of keeping a pointer,
// so it can also be used on a loaded brick. Null means that the parameter is absent or holds
// another kind of property.
OxFileProperty* fileProperty(const OxShaderBrick& brick)
{
    auto* param = qobject_cast<OxPropertyParam*>(brick.findParameterByArg(QStringLiteral("file")));
    return param ? qobject_cast<OxFileProperty*>(param->getParamProperty()) : nullptr;
}

TEST(StringBricks, imageStringHandsOnTheMapNameAndTheValueInEitherType)
{
    OxImageStringBrick brick;
    const QStringList args{QStringLiteral("imageString"), QStringLiteral("value"), QStringLiteral("color"),
                           QStringLiteral("image")};
    EXPECT_EQ(brick.getPreferredName(), QStringLiteral("Image String"));
    EXPECT_EQ(brick.getDefaultCategory(), QStringLiteral("Constructed/Helpers"));
    const QString lines = QStringLiteral("v_imageString=v_image;\nv_value=v_color;\n");
    EXPECT_EQ(stringCall(brick, args), lines);
    // The parameter object stays the same through the test while the property inside it changes
    // kind with the type: colour at 0, float at 1. That is why getParamProperty() is asked again
    // after each switch.
    auto* image = qobject_cast<OxPropertyParam*>(brick.findParameterByArg(QStringLiteral("color")));
    auto* map = new OxTexture(QStringLiteral("/maps/stone.png"));
    qobject_cast<OxNumericProperty*>(image->getParamProperty())->setMap(map);

    brick.getTypeControl()->setValue(1);
    EXPECT_EQ(brick.findParameterByArg(QStringLiteral("value"))->getType(), int(OxBrickParam::Float));
    auto* strength = qobject_cast<OxFloatProperty*>(image->getParamProperty());
    ASSERT_NE(strength, nullptr);
    // The switch has to carry the map over to the new property; the same texture object is
    // expected, not a copy.
    EXPECT_EQ(strength->getMapValue(), map);
    // The statements are plain assignments, so the text is the same for both types and just the
    // declared type of the output differs.
    EXPECT_EQ(stringCall(brick, args), lines);
    brick.getTypeControl()->setValue(0);
    EXPECT_EQ(brick.findParameterByArg(QStringLiteral("value"))->getType(), int(OxBrickParam::Color));
    EXPECT_NE(qobject_cast<OxColorProperty*>(image->getParamProperty()), nullptr);
}

TEST(StringBricks, fileStringFollowsItsSelectorsAndEscapesTheName)
{
    OxFileStringBrick brick;
    EXPECT_EQ(brick.getPreferredName(), QStringLiteral("File String"));
    EXPECT_EQ(brick.getDefaultCategory(), QStringLiteral("Constructed/Helpers"));
    EXPECT_EQ(stringCall(brick, {QStringLiteral("outFile"), QStringLiteral("file")}), QStringLiteral("v_outFile=v_file;\n"));
    OxFileProperty* file = fileProperty(brick);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getType(), 0);
    EXPECT_EQ(file->getFilter(), QStringLiteral("Any File(*.*)"));
    auto* type = qobject_cast<OxEnumProperty*>(brick.findProperty(QStringLiteral("type")));
    auto* filter = qobject_cast<OxStringProperty*>(brick.findProperty(QStringLiteral("filter")));
    ASSERT_TRUE(type && filter);
    // The selector's "Save" goes with the file property's type 0 checked above.
    EXPECT_EQ(type->getStringValue(), QStringLiteral("Save"));
    type->setValue(2);
    EXPECT_EQ(file->getType(), 2);
    // The filter holds quotes and a backslash on purpose: it must reach the file property
    // unchanged, unlike the file name below, which is escaped on its way into shader code.
    const QString odd = QStringLiteral("Maps (*.tif *.\"tx\") \\ all");
    filter->setValue(odd);
    EXPECT_EQ(file->getFilter(), odd);

    // A chosen name holding a quote and a backslash reaches the shader as a safe literal.
    file->setValue(QStringLiteral("/data/a \"b\" \\c.txt"));
    // The two quotes and the one backslash of the name each gain a backslash, and a pair of quotes
    // encloses the whole.
    EXPECT_EQ(brick.findParameterByArg(QStringLiteral("file"))->valueExpression(),
              QStringLiteral("\"/data/a \\\"b\\\" \\\\c.txt\""));
}

TEST(StringBricks, selectorsStillDriveTheBricksAfterASceneFile)
{
    QTemporaryDir folder;
    auto* loaded =
        qobject_cast<OxFileStringBrick*>(oxtest::roundTrip(new OxFileStringBrick, folder.filePath(QStringLiteral("file.kys"))));
    ASSERT_NE(loaded, nullptr) << oxScene->getLastError().toStdString();
    // These edits come after the load, so they pass only if the loaded brick listens to its loaded
    // selectors and drives its loaded file property.
    qobject_cast<OxEnumProperty*>(loaded->findProperty(QStringLiteral("type")))->setValue(1);
    qobject_cast<OxStringProperty*>(loaded->findProperty(QStringLiteral("filter")))->setValue(QStringLiteral("Images(*.png)"));
    ASSERT_NE(fileProperty(*loaded), nullptr);
    EXPECT_EQ(fileProperty(*loaded)->getType(), 1);
    EXPECT_EQ(fileProperty(*loaded)->getFilter(), QStringLiteral("Images(*.png)"));

    auto* image = new OxImageStringBrick;
    // The type is chosen before the map is set, so here the map goes onto the float property and
    // the file has to bring back both the switched type and the map.
    image->getTypeControl()->setValue(1);
    auto* param = qobject_cast<OxPropertyParam*>(image->findParameterByArg(QStringLiteral("color")));
    qobject_cast<OxNumericProperty*>(param->getParamProperty())->setMap(new OxTexture(folder.filePath(QStringLiteral("m.png"))));
    auto* loadedImage = qobject_cast<OxImageStringBrick*>(oxtest::roundTrip(image, folder.filePath(QStringLiteral("image.kys"))));
    ASSERT_NE(loadedImage, nullptr);
    auto* loadedParam = qobject_cast<OxPropertyParam*>(loadedImage->findParameterByArg(QStringLiteral("color")));
    auto* strength = qobject_cast<OxFloatProperty*>(loadedParam->getParamProperty());
    ASSERT_NE(strength, nullptr);
    ASSERT_NE(strength->getMapValue(), nullptr);
    // Compared by file name, not by pointer as in the first test, because the texture comes back
    // through the scene file as well.
    EXPECT_EQ(strength->getMapValue()->getFilename(), folder.filePath(QStringLiteral("m.png")));
    EXPECT_EQ(loadedImage->findParameterByArg(QStringLiteral("value"))->getType(), int(OxBrickParam::Float));
    loadedImage->getTypeControl()->setValue(0);
    EXPECT_EQ(loadedImage->findParameterByArg(QStringLiteral("value"))->getType(), int(OxBrickParam::Color));
    // oxScene is shared by the tests of this program, so what the round trips put there is removed
    // at the end.
    oxScene->clear();
}

} // namespace
