/*
 * Checks the COLLADA plug-in from two sides: through its C++ definition and factories, and through
 * scripts that construct the exporter. The factory tests take the exporter at index 0, an order
 * the first test pins down. Script tests use the application's engine, except the last, which
 * registers the class with two engines of its own.
 */
#include "colladaexportfixture.h"
#include "oxclassfactory.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxtclassfactory.h"

#include <QMetaType>
#include <QScriptEngine>
#include <memory>

extern "C" OxPlugin* getPluginDefinition();
extern "C" unsigned int getSDKVersion();

namespace {

using ColladaxPlugin = ColladaExportFixture;

// Reports a script exception as a test failure but still returns the value, so the caller's own
// checks run as well. EXPECT is needed here because a fatal ASSERT can't be used in a function
// that returns a value.
QScriptValue colladaxEvaluate(const QString& code)
{
    QScriptEngine* engine = oxApp->getScriptEngine();
    const QScriptValue value = engine->evaluate(code);
    EXPECT_FALSE(engine->hasUncaughtException()) << engine->uncaughtException().toString().toStdString();
    return value;
}

TEST_F(ColladaxPlugin, TheDefinitionNamesTheExporterFactoryWithItsGuid)
{
    EXPECT_EQ(getSDKVersion(), 0x0300013DU);
    OxPlugin* plugin = getPluginDefinition();
    ASSERT_NE(plugin, nullptr);
    // A second call must give the same object, not a fresh definition.
    EXPECT_EQ(getPluginDefinition(), plugin);
    EXPECT_EQ(plugin->getName(), QStringLiteral("COLLADA Exporter"));
    EXPECT_EQ(plugin->getVersion(), 0x01050820UL);
    EXPECT_FALSE(plugin->getAuthor().isEmpty());
    EXPECT_EQ(plugin->getDescription(),
              QStringLiteral("This plugin provides the ability to import and export COLLADA .dae format."));
    // Fatal on a mismatch, so the lookups at index 0 and 1 below are not reached with a wrong
    // count.
    ASSERT_EQ(plugin->getNumClassFactories(), 2);
    const OxClassFactory* factory = plugin->getClassFactory(0);
    EXPECT_EQ(factory->className(), QStringLiteral("OxOXACOLLADAExporter"));
    EXPECT_EQ(factory->getGUID(), OxGUID::fromString(QStringLiteral("638758F6-2813-44e3-8C41-E868E298D601")));
    EXPECT_TRUE(factory->provides("OxExporter"));
    const OxClassFactory* importer = plugin->getClassFactory(1);
    EXPECT_EQ(importer->className(), QStringLiteral("OxCOLLADAImporter"));
    EXPECT_EQ(importer->getGUID(), OxGUID::fromString(QStringLiteral("AFE19F63-ACC0-4a7c-AD34-4B60A6C64744")));
    EXPECT_TRUE(importer->provides("OxImporter"));
}

TEST_F(ColladaxPlugin, CreationFromAnyStringGivesAPlainExporter)
{
    const OxClassFactory* factory = getPluginDefinition()->getClassFactory(0);
    // The inputs are a null string, a profile's name and a path with non-ASCII letters; none may
    // change the exporter that comes out.
    for (const QString& text : {QString(), QStringLiteral("GenericCollada"), QStringLiteral("Größe/練習.dae")}) {
        // The caller owns the new object, and the unique_ptr deletes it at the end of each pass,
        // also when an ASSERT leaves the test early.
        std::unique_ptr<QObject> made(factory->newInstanceFrom(text));
        auto* exporter = qobject_cast<OxOXACOLLADAExporter*>(made.get());
        ASSERT_NE(exporter, nullptr) << text.toStdString();
        EXPECT_EQ(exporter->getExtension(), QStringLiteral("dae"));
        EXPECT_EQ(exporter->getDescription(), QStringLiteral("OXA COLLADA"));
        EXPECT_TRUE(exporter->canExport(oxScene));
    }
}

TEST_F(ColladaxPlugin, AScriptCreatesTheExporterByNameAndReadsItsProfiles)
{
    // The value of a script is that of its last expression, here an array, so property(0) to
    // property(3) are its entries in order. One profile is read from an instance and the other
    // from the constructor, which covers both ways of reaching them.
    const QScriptValue values = colladaxEvaluate(
        QStringLiteral("var exporter = new OxOXACOLLADAExporter();\n"
                       "var created = oxApp.createInstance(\"OxOXACOLLADAExporter\");\n"
                       "[exporter.GenericCollada,"
                       " OxOXACOLLADAExporter.OXACollada, created.getDescription(), exporter.getDescription()]"));
    EXPECT_EQ(values.property(0).toInt32(), 1);
    EXPECT_EQ(values.property(1).toInt32(), 0);
    EXPECT_EQ(values.property(2).toString(), QStringLiteral("OXA COLLADA"));
    EXPECT_EQ(values.property(3).toString(), QStringLiteral("OXA COLLADA"));
}

TEST_F(ColladaxPlugin, TwoEnginesShareOnePointerMetaType)
{
    const OxClassFactory* factory = getPluginDefinition()->getClassFactory(0);
    QScriptEngine first;
    QScriptEngine second;
    factory->registerClass(&first);
    // The lookup by name finds the type only once it is registered, so the id is taken after the
    // first registerClass(). Registering with the second engine must leave that id unchanged.
    const int id = QMetaType::type("OxOXACOLLADAExporter*");
    factory->registerClass(&second);
    EXPECT_NE(id, QMetaType::UnknownType);
    EXPECT_EQ(QMetaType::type("OxOXACOLLADAExporter*"), id);
    EXPECT_EQ(OxTCustomClassFactory<OxOXACOLLADAExporter>::pointerMetaTypeId(), id);
    // Each engine must be able to construct the exporter by itself. If the script threw, the error
    // object would convert to 0 and the check would fail with its text.
    for (QScriptEngine* engine : {&first, &second}) {
        const QScriptValue profile = engine->evaluate(QStringLiteral("new OxOXACOLLADAExporter().GenericCollada"));
        EXPECT_EQ(profile.toInt32(), 1) << engine->uncaughtException().toString().toStdString();
    }
}

} // namespace
