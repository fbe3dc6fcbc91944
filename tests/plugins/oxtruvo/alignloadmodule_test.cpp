// The staged module loaded through the core's loader, as the application
// loads it; the program links none of its code.
#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxguid.h"
#include "oxplugin.h"
#include "oxstagedplugin.h"

#include <gtest/gtest.h>

namespace {

TEST(StagedTruvo, RegistersItsFourClassesInOrderWithTheirGuidsAndLinks)
{
    QString path;
    OxPlugin* plugin = oxtest::loadStagedPlugin(QStringLiteral("oxtruvo.so"), &path);
    ASSERT_NE(plugin, nullptr) << "the staged module did not load";
    ASSERT_NO_FATAL_FAILURE(oxtest::expectEntryPoints(path, plugin));
    EXPECT_EQ(plugin->getName(), QStringLiteral("Truvo"));
    EXPECT_EQ(plugin->getAuthor(), QStringLiteral("Oxa 3D, Inc"));
    EXPECT_EQ(plugin->getVersion(), 0x01030820UL);
    const QString description = plugin->getDescription();
    EXPECT_TRUE(description.startsWith(QStringLiteral("<a href='http"))) << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral("'>Product Page</a><br><a href='") +
                                     oxApp->getDocumentationPath().toHtmlEscaped() +
                                     QStringLiteral("/TruvoREADME.htm'>Product ReadMe</a>")))
        << description.toStdString();
    const struct {
        const char* className;
        const char* guid;
    } expected[] = {
        {"OxAlignPane", "1053F4A6-2413-4c34-BF1D-813D1A6AC986"},
        {"OxAlignPaneAction", "F64A315A-B2FB-4ad7-8FA2-EC5BC01B84E3"},
        {"OxAlignAction", "78742CE4-98C4-4bb4-BD3A-A85A45D6DB3D"},
        {"OxAPResetAction", "21855A89-80A2-409c-AA66-1C13DEFC776C"},
    };
    ASSERT_EQ(plugin->getNumClassFactories(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].className);
        const OxClassFactory* factory = plugin->getClassFactory(i);
        EXPECT_EQ(factory->className(), QLatin1String(expected[i].className));
        EXPECT_EQ(factory->getGUID(), OxGUID::fromString(QLatin1String(expected[i].guid)));
        EXPECT_EQ(oxApp->findClassFactory(QLatin1String(expected[i].className)), factory);
    }
}

} // namespace
