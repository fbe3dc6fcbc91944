// The shader-driven light and camera take one definition script: an empty
// name, or a second script without the override, is refused with a warning
// that names the element.
#include "oxmainwindowtest.h"
#include "oxshadercamera.h"
#include "oxshaderlight.h"

#include <gtest/gtest.h>

namespace {

template <class Element> void expectDefinitionRefusals(const char* emptyWarning, const char* secondWarning)
{
    // Both instantiations run these same lines, so the trace, which is the second warning's text,
    // tells which element a failure belongs to.
    SCOPED_TRACE(secondWarning);
    {
        Element element;
        oxtest::WarningCatcher warnings;
        element.setDefinitionFile(QString());
        // value(0) yields an empty string when nothing was warned, so a missing warning fails the
        // comparison instead of reading past the list.
        EXPECT_EQ(warnings.warnings().value(0), QLatin1String(emptyWarning));
        EXPECT_TRUE(element.getDefinitionFile().isEmpty());
    }
    Element element;
    element.setDefinitionFile(QStringLiteral("a.kya"), false, false);
    // The catcher starts only after "a.kya" is set, so its first entry belongs to the second call.
    oxtest::WarningCatcher warnings;
    element.setDefinitionFile(QStringLiteral("b.kya"), false, false);
    EXPECT_EQ(warnings.warnings().value(0), QLatin1String(secondWarning));
    EXPECT_EQ(element.getDefinitionFile(), QStringLiteral("a.kya"));
    // The second argument is the override: with false "a.kya" stayed, with true the same call
    // replaces it by "b.kya".
    element.setDefinitionFile(QStringLiteral("b.kya"), true, false);
    EXPECT_EQ(element.getDefinitionFile(), QStringLiteral("b.kya"));
}

} // namespace

TEST(ShaderDefinitionFile, theLightAndTheCameraRefuseAnEmptyOrSecondDefinition)
{
    expectDefinitionRefusals<OxShaderLight>(
        "Empty definition file name passed to OxShaderLight::setDefinitionFile(), light can not be defined!",
        "Light already has definition in OxShaderLight::setDefinitionFile()!");
    expectDefinitionRefusals<OxShaderCamera>(
        "Empty definition file name passed to OxShaderCamera::setDefinitionFile(), camera can not be defined!",
        "Camera already has definition in OxShaderCamera::setDefinitionFile()!");
}
