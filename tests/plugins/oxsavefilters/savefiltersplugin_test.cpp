#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxfileiosettings.h"
#include "oxmainwindowtest.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxpluginloader.h"
#include "oxsavefilter.h"
#include "oxsavefilteraction.h"
#include "oxshaderlight.h"
#include "oxshadermaterial.h"
#include "oxtesthelpers.h"
#include "oxuvsetfilter.h"
#include "shadermaterialfixture.h"

#include <QFile>
#include <QLibrary>
#include <QPointer>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The plug-in's classes in registration order, with the identifier text
// each is registered under (legacy class IDs as the GUID they map to).
const struct {
    const char* className;
    const char* guid;
} savefiltersClassTable[] = {
    {"OxPoseFilter", "53CDE854-8A66-4258-B696-FFCE30AEDEFB"},
    {"OxShaderFilter", "37B0245D-3DDC-40a3-AE88-41D728DD6115"},
    {"OxMaterialsFilter", "AF74D245-E564-4f21-8F7B-0996CF970E0D"},
    {"OxCharacterFilter", "6F600C31-7D2A-4558-95F1-931496DDAA3B"},
    {"OxLightFilter", "519E9D16-CF5E-40e2-83F0-994E8A03AF94"},
    {"OxCameraFilter", "AFDC4245-7048-4b41-8D35-F6879D11D5D6"},
    {"OxUVSetFilter", "6402F19D-6759-4c5d-8B93-5566D66357EB"},
    {"OxPoseFilterAction", "FF162AC3-845C-4c4e-A9C5-4747C347A551"},
    {"OxShaderFilterAction", "DF9E4769-C8CC-411b-84F7-B7CDEE318455"},
    {"OxMaterialsFilterAction", "45477C74-8453-4c79-94EE-F5C6F549BB40"},
    {"OxCharacterFilterAction", "E63B8EE8-05F6-4859-B7BE-696C350E6645"},
    {"OxLightFilterAction", "04EC4536-E6FF-46d7-BCA0-52FF912C2D2A"},
    {"OxCameraFilterAction", "E958530C-725C-4ef2-B4AC-30903F4AF8F7"},
    {"OxUVSetFilterAction", "8363792E-239A-40d2-8773-83B00BD759BF"},
    {"OxSettingsHelper", "44EB2EB7-D494-421c-BB87-0992C6FEA9BA"},
    {"OxStringHelper", "24C07EB2-EB5C-4d69-8F4B-6CB3785D6C27"},
    {"OxArrayHelper", "687013BB-9D86-4e96-A09A-987E28247B1F"},
    {"OxSceneHelper", "8E683CEF-856A-4737-8DEA-B7462D3DD542"},
    {"OxRSLShader", nullptr},
    {"OxShaderMaterial", nullptr},
    {"OxShaderLight", nullptr},
    {"OxShaderCamera", nullptr},
};
const unsigned savefiltersLegacyIds[] = {1967, 2323, 1923, 1858};

QString savefiltersGuidText(int row)
{
    const char* text = savefiltersClassTable[row].guid;
    return text ? QLatin1String(text) : OxGUID::fromLegacyClassID(savefiltersLegacyIds[row - 18]).toString();
}

} // namespace

extern "C" OxPlugin* getPluginDefinition();

namespace {

const QString savefiltersLibrary = QStringLiteral(NUVORA_STAGE_DIR "/plugins/oxsavefilters.so");

QScriptValue savefiltersEvaluate(const QString& code)
{
    oxtest::registerSaveFiltersClasses();
    QScriptEngine* engine = oxApp->getScriptEngine();
    const QScriptValue value = engine->evaluate(code);
    EXPECT_FALSE(engine->hasUncaughtException()) << engine->uncaughtException().toString().toStdString();
    return value;
}

} // namespace

TEST(SaveFiltersPlugin, theStagedLibraryReportsItsVersionsAndItsClassesInOrder)
{
    QStringList reports;
    OxPluginLoader loader([&](const QString& report) { reports << report; });
    const OxPlugin* plugin = loader.loadFile(savefiltersLibrary);
    ASSERT_NE(plugin, nullptr) << reports.join('\n').toStdString();
    QLibrary library(savefiltersLibrary);
    const auto sdkVersion = reinterpret_cast<OxGetSDKVersionFunction>(library.resolve("getSDKVersion"));
    ASSERT_NE(sdkVersion, nullptr);
    EXPECT_EQ(sdkVersion(), 0x0300013DU);
    EXPECT_EQ(plugin->getName(), QStringLiteral("Save Filters"));
    EXPECT_EQ(plugin->getVersion(), 0x02000820UL);
    EXPECT_FALSE(plugin->getAuthor().isEmpty());
    ASSERT_EQ(plugin->getNumClassFactories(), 22);

    QTemporaryDir dir;
    const QString pairsPath = dir.filePath(QStringLiteral("guids.txt"));
    QFile pairs(pairsPath);
    ASSERT_TRUE(pairs.open(QIODevice::WriteOnly));
    for (int row = 0; row < 22; ++row) {
        const OxClassFactory* factory = plugin->getClassFactory(row);
        EXPECT_EQ(factory->className(), QLatin1String(savefiltersClassTable[row].className)) << row;
        pairs.write(QStringLiteral("%1 %2\n").arg(savefiltersGuidText(row), factory->getGUID().toString()).toUtf8());
    }
    pairs.close();
    const oxtest::ProcessResult check =
        oxtest::runProgram(QStringLiteral("python3"), {QStringLiteral(SAVEFILTERS_TEST_DIR "/guid_check.py"), pairsPath});
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString() << check.error.toStdString();
}

TEST(SaveFiltersPlugin, scriptConstructorsBuildFromADefinitionOnlyForTheirArgumentForms)
{
    QTemporaryDir dir;
    // A definition that suits any of the three elements.
    const QString definition = dir.filePath(QStringLiteral("empty.kya"));
    QFile definitionFile(definition);
    ASSERT_TRUE(definitionFile.open(QIODevice::WriteOnly));
    definitionFile.write("\n");
    definitionFile.close();
    savefiltersEvaluate(QStringLiteral("var savefiltersDefinition = \"%1\";").arg(definition));
    const struct {
        const char* call;
        bool defined;
    } cases[] = {
        {"new OxShaderMaterial()", false},
        {"new OxShaderMaterial(3)", false},
        {"new OxShaderMaterial(savefiltersDefinition, 2)", false},
        {"new OxShaderMaterial(savefiltersDefinition)", true},
        {"new OxShaderCamera()", false},
        {"new OxShaderCamera(5)", false},
        {"new OxShaderCamera(savefiltersDefinition, 1)", false},
        {"new OxShaderCamera(savefiltersDefinition)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        QObject* made = savefiltersEvaluate(QLatin1String(c.call)).toQObject();
        ASSERT_NE(made, nullptr);
        QString file;
        QMetaObject::invokeMethod(made, "getDefinitionFile", Q_RETURN_ARG(QString, file));
        EXPECT_EQ(file, c.defined ? definition : QString());
        delete made;
    }

    const struct {
        const char* call;
        bool defined;
        int type;
    } lights[] = {
        {"new OxShaderLight(savefiltersDefinition)", true, OxShaderLight::NullLight},
        {"new OxShaderLight(savefiltersDefinition, 3)", true, OxShaderLight::DistantLight},
        {"new OxShaderLight(savefiltersDefinition, OxShaderLight.SpotLight)", true, OxShaderLight::SpotLight},
        {"new OxShaderLight(savefiltersDefinition, 3, 1)", false, OxShaderLight::NullLight},
        {"new OxShaderLight(4, savefiltersDefinition)", false, OxShaderLight::NullLight},
    };
    for (const auto& c : lights) {
        SCOPED_TRACE(c.call);
        auto* light = qobject_cast<OxShaderLight*>(savefiltersEvaluate(QLatin1String(c.call)).toQObject());
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->getDefinitionFile(), c.defined ? definition : QString());
        EXPECT_EQ(light->getLightType(), c.type);
        delete light;
    }
}

TEST(SaveFiltersPlugin, theEngineDeletesUnreferencedHelpersButNeverFilters)
{
    savefiltersEvaluate(QStringLiteral("var savefiltersHelper = new OxStringHelper();"
                                       "var savefiltersFilter = new OxPoseFilter();"));
    QScriptEngine* engine = oxApp->getScriptEngine();
    QPointer<QObject> helper = engine->globalObject().property(QStringLiteral("savefiltersHelper")).toQObject();
    QPointer<QObject> filter = engine->globalObject().property(QStringLiteral("savefiltersFilter")).toQObject();
    ASSERT_TRUE(helper && filter);
    EXPECT_EQ(filter->metaObject()->className(), QByteArray("OxPoseFilter"));
    savefiltersEvaluate(QStringLiteral("savefiltersHelper = null; savefiltersFilter = null;"));
    engine->collectGarbage();
    EXPECT_TRUE(helper.isNull());
    ASSERT_FALSE(filter.isNull());
    delete filter;
}

TEST(SaveFiltersPlugin, aScriptValueHoldingALightIsNoMaterial)
{
    OxShaderLight light;
    QScriptEngine* engine = oxApp->getScriptEngine();
    oxtest::registerSaveFiltersClasses();
    const QScriptValue value = engine->newQObject(&light);
    EXPECT_EQ(qscriptvalue_cast<OxShaderMaterial*>(value), nullptr);
    EXPECT_EQ(qscriptvalue_cast<OxShaderLight*>(value), &light);
}

TEST(SaveFiltersPlugin, eachActionRunsItsOwnFilterAndFiltersRefuseToWriteWithoutAWriter)
{
    const struct {
        const char* action;
        const char* filter;
        const char* description;
    } rows[] = {
        {"OxPoseFilterAction", "OxPoseFilter", "Pose Preset..."},
        {"OxShaderFilterAction", "OxShaderFilter", "Shader Preset..."},
        {"OxMaterialsFilterAction", "OxMaterialsFilter", "Materials Preset..."},
        {"OxCharacterFilterAction", "OxCharacterFilter", "Character Preset..."},
        {"OxLightFilterAction", "OxLightFilter", "Light(s) Preset..."},
        {"OxCameraFilterAction", "OxCameraFilter", "Camera(s) Preset..."},
        {"OxUVSetFilterAction", "OxUVSetFilter", "UV Preset..."},
    };
    const OxPlugin* plugin = getPluginDefinition();
    const auto make = [plugin](const char* className) -> QObject* {
        for (int i = 0; i < plugin->getNumClassFactories(); ++i)
            if (plugin->getClassFactory(i)->className() == QLatin1String(className))
                return plugin->getClassFactory(i)->newInstance();
        return nullptr;
    };
    QTemporaryDir dir;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action);
        std::unique_ptr<QObject> action(make(row.action));
        ASSERT_NE(qobject_cast<OxSaveFilterAction*>(action.get()), nullptr);
        EXPECT_EQ(qobject_cast<OxSaveFilterAction*>(action.get())->getFilterClassName(), QLatin1String(row.filter));
        std::unique_ptr<QObject> object(make(row.filter));
        auto* filter = qobject_cast<OxSaveFilter*>(object.get());
        ASSERT_NE(filter, nullptr);
        EXPECT_EQ(filter->getDescription(), QLatin1String(row.description));
        const QString path = dir.filePath(QStringLiteral("preset.kya"));
        // The UV preset reports that no UV set was chosen.
        const unsigned nothingToSave =
            qobject_cast<OxUVSetFilter*>(filter) ? unsigned(OxUVSetFilter::NoUVSetChosen) : unsigned(OxSaveFilter::WriteFailed);
        EXPECT_EQ(filter->writeFile(path, OxSaveFilter::PlainScript, OxFileIOSettings()), nothingToSave);
        EXPECT_FALSE(QFile::exists(path));
    }
}
