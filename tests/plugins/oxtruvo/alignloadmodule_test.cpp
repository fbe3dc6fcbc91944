// The staged module loaded through the core's loader, as the application
// loads it; the program links none of its code.
#include "oxapp.h"
#include "oxguid.h"
#include "oxplugin.h"
#include "oxstagedplugin.h"

#include <gtest/gtest.h>

namespace {

// The list gives the classes in the order in which the module must register them, each with its
// GUID. Scenes, layouts or other code may refer to a class by these values, so they are fixed here
// as literals.
TEST(StagedTruvo, RegistersItsFourClassesInOrderWithTheirGuidsAndLinks)
{
    oxtest::expectStagedModule(
        {QStringLiteral("oxtruvo.so"),
         QStringLiteral("Truvo"),
         0x01030820UL,
         QStringLiteral("<a href='http"),
         {
             {"OxAlignPane", OxGUID::fromString(QStringLiteral("1053F4A6-2413-4c34-BF1D-813D1A6AC986"))},
             {"OxAlignPaneAction", OxGUID::fromString(QStringLiteral("F64A315A-B2FB-4ad7-8FA2-EC5BC01B84E3"))},
             {"OxAlignAction", OxGUID::fromString(QStringLiteral("78742CE4-98C4-4bb4-BD3A-A85A45D6DB3D"))},
             {"OxAPResetAction", OxGUID::fromString(QStringLiteral("21855A89-80A2-409c-AA66-1C13DEFC776C"))},
         }});
    // Looked up by file name once the check above has loaded the module.
    const OxPlugin* plugin = oxtest::stagedPlugin(QStringLiteral("oxtruvo.so"));
    EXPECT_EQ(plugin->getAuthor(), QStringLiteral("Oxa 3D, Inc"));
    // The path depends on where the application runs, so the expected link is built at run time.
    // It is escaped as the description does it, or a path with an ampersand would not match.
    EXPECT_TRUE(plugin->getDescription().contains(QStringLiteral("'>Product Page</a><br><a href='") +
                                                  oxApp->getDocumentationPath().toHtmlEscaped() +
                                                  QStringLiteral("/TruvoREADME.htm'>Product ReadMe</a>")))
        << plugin->getDescription().toStdString();
}

} // namespace
