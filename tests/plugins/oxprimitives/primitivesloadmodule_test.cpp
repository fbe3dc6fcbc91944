// The staged module loaded through the core's loader, as the application
// loads it; the program links none of its code.
#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxguid.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxplugin.h"
#include "oxstagedplugin.h"

#include <QMenu>
#include <gtest/gtest.h>

namespace {

class StagedPrimitives : public oxtest::MainWindowTest {
protected:
    static void SetUpTestSuite()
    {
        if (!s_plugin)
            s_plugin = oxtest::loadStagedPlugin(QStringLiteral("oxprimitives.so"), &s_path);
    }
    void SetUp() override
    {
        ASSERT_NE(s_plugin, nullptr) << "the staged module did not load";
        MainWindowTest::SetUp();
    }

    static QString s_path;
    static OxPlugin* s_plugin;
};

QString StagedPrimitives::s_path;
OxPlugin* StagedPrimitives::s_plugin = nullptr;

TEST_F(StagedPrimitives, RegistersTheActionAndPutsItInTheCreateMenu)
{
    ASSERT_NO_FATAL_FAILURE(oxtest::expectEntryPoints(s_path, s_plugin));
    EXPECT_EQ(s_plugin->getName(), QStringLiteral("Vorlix"));
    EXPECT_EQ(s_plugin->getAuthor(), QStringLiteral("Oxa 3D, Inc"));
    EXPECT_EQ(s_plugin->getVersion(), 0x01050820UL);
    const QString readMe = oxApp->getDocumentationPath().toHtmlEscaped() + QStringLiteral("/VorlixREADME.htm");
    EXPECT_TRUE(s_plugin->getDescription().startsWith(QStringLiteral("<a href='") + readMe + QStringLiteral("'>")))
        << s_plugin->getDescription().toStdString();
    ASSERT_EQ(s_plugin->getNumClassFactories(), 1);
    const OxClassFactory* factory = s_plugin->getClassFactory(0);
    EXPECT_EQ(factory->className(), QStringLiteral("OxPrimitiveAction"));
    EXPECT_EQ(factory->getGUID(), OxGUID::fromString(QStringLiteral("3DF66B38-05EF-42d4-B660-3ADD905ACD4F")));
    QMenu* create = window->findMenu(QStringLiteral("Create"));
    ASSERT_NE(create, nullptr);
    QStringList entries;
    for (const QAction* entry : create->actions())
        entries << entry->text();
    EXPECT_TRUE(entries.contains(QStringLiteral("New Primitive..."))) << entries.join(", ").toStdString();
}

} // namespace
