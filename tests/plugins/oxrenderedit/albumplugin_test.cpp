// The plug-in's factories as a script engine sees them.
#include "lurendalbumpane.h"
#include "oxclassfactory.h"
#include "oxplugin.h"
#include "oxrendalbumaction.h"
#include "oxrendalbumprefsrendcntaction.h"

#include <QScriptEngine>
#include <gtest/gtest.h>
#include <memory>

// Declared here by hand; with C linkage the plug-in's entry point is found by its plain name.
extern "C" OxPlugin* getPluginDefinition();

TEST(AlbumPluginFactories, makeTheirClassesAndConvertOnlyTheirOwnObjects)
{
    OxPlugin* plugin = getPluginDefinition();
    // Repeated calls must return the same plug-in object.
    ASSERT_EQ(plugin, getPluginDefinition());
    QScriptEngine engine;
    for (int index = 0; index < plugin->getNumClassFactories(); ++index) {
        const OxClassFactory* factory = plugin->getClassFactory(index);
        SCOPED_TRACE(factory->className().toStdString());
        // Comes first because the constructor and the pointer type checked below are looked up by
        // the class name after this call.
        factory->registerClass(&engine);
        const QString name = factory->className();
        EXPECT_TRUE(engine.globalObject().property(name).isFunction());
        // The caller owns the new object, so it is deleted at the end of each round.
        std::unique_ptr<QObject> made(factory->newInstanceFrom(QStringLiteral("ignored")));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->metaObject()->className(), name);
        EXPECT_NE(QMetaType::type((name + QLatin1Char('*')).toLatin1().constData()), QMetaType::UnknownType);
    }
    OxRendAlbumAction paneAction;
    OxRendAlbumPrefsRendCntAction countAction;
    // newQObject() leaves ownership with C++ by default, so the engine does not delete these two
    // stack objects.
    EXPECT_EQ(qscriptvalue_cast<OxRendAlbumAction*>(engine.newQObject(&paneAction)), &paneAction);
    // An object of another class must convert to null and not to a pointer of the wrong type.
    EXPECT_EQ(qscriptvalue_cast<OxRendAlbumAction*>(engine.newQObject(&countAction)), nullptr);
    EXPECT_EQ(qscriptvalue_cast<LuRendAlbumPane*>(engine.newQObject(&countAction)), nullptr);

    // Scripts construct the pane by its class name; the application keeps it.
    const QScriptValue pane = engine.evaluate(QStringLiteral("new LuRendAlbumPane()"));
    ASSERT_FALSE(engine.hasUncaughtException()) << pane.toString().toStdString();
    // The test stands in for the application as owner. Declared after the engine, the pane is
    // destroyed before it.
    std::unique_ptr<LuRendAlbumPane> owned(qscriptvalue_cast<LuRendAlbumPane*>(pane));
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->getHeaderText(), QStringLiteral(" Renders : 0 of 10"));
}
