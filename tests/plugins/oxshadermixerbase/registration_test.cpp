/*
 * Tests a plugin of shader bricks and brick actions through the one plugin object that
 * getPluginDefinition returns. Most tests walk its class factories by index and look at what each
 * factory reports or builds: class name, GUID, base class, default-built instance, action text.
 * The expected names, kinds and GUIDs come from registrationTable, whose row order has to equal
 * the factory order. The last test runs the same factories against two script engines and checks
 * conversion, construction and object ownership there.
 */
#include "BasicBricks/oxtranslucencebrick.h"
#include "math/oxmixbrick.h"
#include "oxbrickaction.h"
#include "oxclassfactory.h"
#include "oxpluginentry.h"
#include "oxshaderbrick.h"
#include "oxshadermixerbase.h"
#include "registrationtable.h"
#include "surface/oxdiffusebrick.h"

#include <QPointer>
#include <QScriptEngine>
#include <gtest/gtest.h>
#include <memory>

// C linkage leaves parameter and return types out of the symbol, so a changed signature in the
// plugin would still link. Keep both declarations in step with the definitions.
extern "C" unsigned int getSDKVersion();
extern "C" OxPlugin* getPluginDefinition();

namespace {

// An empty type that exists only to be given a Qt meta-type id. Each N is a distinct type, so each
// instantiation takes an id of its own.
template <int N> struct MetaTypeProbe {
};

// Does for one engine what loading the plugin into a script host needs: every factory, in index
// order, publishes its class to that engine.
void registerAll(QScriptEngine& engine)
{
    OxPlugin* plugin = getPluginDefinition();
    for (int i = 0; i < plugin->getNumClassFactories(); ++i)
        plugin->getClassFactory(i)->registerClass(&engine);
}

} // namespace

// The macro specialises a Qt template and so has to stand at global scope. It assigns no id yet;
// that happens at the first qMetaTypeId call, which the two-engine test relies on.
Q_DECLARE_METATYPE(MetaTypeProbe<1>)
Q_DECLARE_METATYPE(MetaTypeProbe<2>)

TEST(ShaderMixerRegistration, thePluginObjectCarriesItsIdentity)
{
    EXPECT_EQ(getSDKVersion(), 0x0300013DU);
    OxPlugin* plugin = getPluginDefinition();
    ASSERT_NE(plugin, nullptr);
    // A repeated call must return the same object, since each test here fetches the plugin afresh.
    EXPECT_EQ(getPluginDefinition(), plugin);
    EXPECT_NE(qobject_cast<OxShaderMixerBase*>(plugin), nullptr);
    EXPECT_EQ(plugin->getName(), QStringLiteral("ShaderMixer Base"));
    EXPECT_EQ(plugin->getAuthor(), QStringLiteral("Oxa 3D, Inc"));
    EXPECT_EQ(plugin->getVersion(), 0x01000000UL);
    EXPECT_EQ(plugin->getDescription(), QStringLiteral("Basic Shader Mixer Bricks and Classes"));

    // Starts at -1 so that a 0 afterwards can only have been written by the call.
    int result = -1;
    // The method is looked up by name and argument type names at run time, so renaming it or
    // changing its parameter types compiles but makes invokeMethod return false.
    ASSERT_TRUE(QMetaObject::invokeMethod(plugin, "buildDefaultMaterial", Q_RETURN_ARG(int, result),
                                          Q_ARG(OxBrickMaterial*, nullptr), Q_ARG(OxDefaultMaterial*, nullptr)));
    EXPECT_EQ(result, 0);
    // Another instance made through the factory carries the name only.
    std::unique_ptr<QObject> other(plugin->getClassFactory(0)->newInstance());
    // Stops the test before the static_casts below, which are valid only if the object really is a
    // plugin.
    ASSERT_NE(qobject_cast<OxShaderMixerBase*>(other.get()), nullptr);
    EXPECT_EQ(static_cast<OxPlugin*>(other.get())->getName(), QStringLiteral("ShaderMixer Base"));
    // The factory list belongs to the shared plugin object: a default-built one starts with none.
    EXPECT_EQ(static_cast<OxPlugin*>(other.get())->getNumClassFactories(), 0);
}

// Every factory in table order, with the GUID the script computed from the
// row's text, whatever the letter case of the text.
TEST(ShaderMixerRegistration, factoriesFollowTheTableWithTheirGuids)
{
    const QVector<oxtest::RegisteredClass> table = oxtest::registrationTable();
    // Unreadable files or dropped rows make the table shorter, so this count has to hold before
    // the rows mean anything. The next assertion then lets one index serve both the table and the
    // factories.
    ASSERT_EQ(table.size(), 112);
    OxPlugin* plugin = getPluginDefinition();
    ASSERT_EQ(plugin->getNumClassFactories(), table.size());
    for (int i = 0; i < table.size(); ++i) {
        const oxtest::RegisteredClass& row = table[i];
        SCOPED_TRACE(row.className.toStdString());
        const OxClassFactory* factory = plugin->getClassFactory(i);
        EXPECT_EQ(factory->className(), row.className);
        EXPECT_EQ(oxtest::guidHex(factory->getGUID()), row.guidHex);
        // The parser must ignore letter case: "AB" and "ab" both have to yield the byte 0xab.
        EXPECT_EQ(oxtest::guidHex(OxGUID::fromString(row.guidText.toUpper())), row.guidHex);
        EXPECT_EQ(oxtest::guidHex(OxGUID::fromString(row.guidText.toLower())), row.guidHex);
        // All three kinds are checked for each row, so a "brick" row must answer true once and
        // false twice. A class that claims a second kind fails too.
        EXPECT_EQ(factory->provides("OxShaderBrick"), row.kind == QLatin1String("brick"));
        EXPECT_EQ(factory->provides("OxBrickAction"), row.kind == QLatin1String("action"));
        EXPECT_EQ(factory->provides("OxPlugin"), row.kind == QLatin1String("plugin"));
    }
}

TEST(ShaderMixerRegistration, fiveBricksDeriveFromAnotherBrickOfTheLibrary)
{
    const QMap<QString, QString> derived = {
        {"OxSpotLightBrick", "OxDistanceLightBrick"},   {"OxGelLightBrick", "OxDistanceLightBrick"},
        {"OxNormalTransformBrick", "OxTransformBrick"}, {"OxNormalMatrixTransformBrick", "OxMatrixTransformBrick"},
        {"OxTranslucenceBrick", "OxDiffuseBrick"},
    };
    OxPlugin* plugin = getPluginDefinition();
    for (int i = 0; i < plugin->getNumClassFactories(); ++i) {
        const QMetaObject* meta = plugin->getClassFactory(i)->metaObject();
        const QString name = QLatin1String(meta->className());
        // superClass gives the immediate parent only. OxSpotLightBrick must therefore report
        // OxDistanceLightBrick here, although it still provides OxShaderBrick further up.
        const QString base = QLatin1String(meta->superClass()->className());
        if (derived.contains(name)) {
            EXPECT_EQ(base, derived[name]) << name.toStdString();
        } else if (plugin->getClassFactory(i)->provides("OxShaderBrick")) {
            // Bricks outside the map must sit directly below OxShaderBrick; the plugin class and
            // the actions match neither branch.
            EXPECT_EQ(base, QStringLiteral("OxShaderBrick")) << name.toStdString();
        }
    }
}

// Made with or without an argument, an instance is the same default-built object.
TEST(ShaderMixerRegistration, everyClassIsMadeAlikeWithOrWithoutAnArgument)
{
    OxPlugin* plugin = getPluginDefinition();
    for (int i = 0; i < plugin->getNumClassFactories(); ++i) {
        const OxClassFactory* factory = plugin->getClassFactory(i);
        SCOPED_TRACE(factory->className().toStdString());
        std::unique_ptr<QObject> plain(factory->newInstance());
        std::unique_ptr<QObject> fromText(factory->newInstanceFrom(QStringLiteral("ignored")));
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(fromText, nullptr);
        // Comparing meta-object pointers demands the exact class, where a qobject_cast would also
        // accept a subclass.
        EXPECT_EQ(plain->metaObject(), factory->metaObject());
        EXPECT_EQ(fromText->metaObject(), factory->metaObject());
        if (auto* brick = qobject_cast<OxShaderBrick*>(plain.get())) {
            auto* other = qobject_cast<OxShaderBrick*>(fromText.get());
            EXPECT_EQ(brick->getPreferredName(), other->getPreferredName());
            EXPECT_FALSE(brick->getPreferredName().isEmpty());
            EXPECT_EQ(brick->getDefaultCategory(), other->getDefaultCategory());
            EXPECT_EQ(brick->getNumParameters(), other->getNumParameters());
            EXPECT_EQ(brick->type(), other->type());
        }
        if (auto* action = qobject_cast<OxBrickAction*>(plain.get())) {
            EXPECT_EQ(action->text(), qobject_cast<OxBrickAction*>(fromText.get())->text());
        }
    }
}

TEST(ShaderMixerRegistration, actionsCarryTheirTexts)
{
    const QMap<QString, QString> texts = {
        {"OxAddInputToSummingAction", "Add input..."}, {"OxRemoveInputToSummingAction", "Remove Input..."},
        {"OxAddInputToArrayAction", "Add input..."},   {"OxRemoveInputToArrayAction", "Remove Input..."},
        {"OxAddInputToVoroniAction", "Add input..."},  {"OxRemoveInputToVoroniAction", "Remove Input..."},
        {"OxAddInputToIfElseAction", "Add input..."},  {"OxRemoveInputToIfElseAction", "Remove Input..."},
        {"OxSetMacroAction", "Set Macro..."},          {"OxSetRenderTimeAction", "Set RenderTimeScript(%1)..."},
    };
    OxPlugin* plugin = getPluginDefinition();
    int actions = 0;
    for (int i = 0; i < plugin->getNumClassFactories(); ++i) {
        std::unique_ptr<QObject> made(plugin->getClassFactory(i)->newInstance());
        if (auto* action = qobject_cast<OxBrickAction*>(made.get())) {
            ++actions;
            // A class absent from the map yields an empty string here, so a newly added action
            // with a text fails until it gets an entry.
            EXPECT_EQ(action->text(), texts.value(plugin->getClassFactory(i)->className()));
            EXPECT_EQ(action->getBrickOptionsFrame(), nullptr);
        }
    }
    // Covers the opposite case: an entry whose class no factory makes leaves the count below the
    // map's size.
    EXPECT_EQ(actions, texts.size());
}

TEST(ShaderMixerRegistration, theMixBlendModesAreBuiltAtLoad)
{
    QStringList names;
    for (const OxMixBlendMode& mode : OxMixBrick::s_blendModes)
        names << mode.name;
    // The comparison includes order, so moving a mode fails even if none is lost; index 0 has to
    // stay "Layer Mix".
    EXPECT_EQ(names,
              QStringList({"Layer Mix", "Layer Add", "Layer Subtract", "Layer Multiply", "Layer Dissolve", "Layer Screen"}));
    EXPECT_EQ(OxMixBrick::s_blendModes[0].codeTemplate, QStringLiteral("%out = mix(%base,%layer,%alpha);"));
}

// The script side of the factory template, with the library's classes in
// two engines: the second reuses the process's meta-types, gets constructors
// of its own and replaces a global of a class's name keeping its flags.
TEST(ShaderMixerRegistration, scriptsConvertAndConstructInTwoEngines)
{
    QScriptEngine first;
    // Has to run before the first probe is taken, so that the classes' meta-types already exist
    // when the second engine registers.
    registerAll(first);
    QScriptEngine second;
    // The engine's own global object keeps no flags; a plain object does.
    second.setGlobalObject(second.newObject());
    const QScriptValue::PropertyFlags flags = QScriptValue::Undeletable | QScriptValue::SkipInEnumeration;
    second.globalObject().setProperty(QStringLiteral("OxAreaBrick"), QStringLiteral("taken"), flags);
    // New meta-type ids are handed out in sequence, which makes two probes a counter. If this one
    // gets 1100 and the second registration adds nothing, the next gets 1101; a single extra type
    // would make it 1102.
    const int before = qMetaTypeId<MetaTypeProbe<1>>();
    registerAll(second);
    EXPECT_EQ(qMetaTypeId<MetaTypeProbe<2>>(), before + 1) << "the second engine registered meta-types again";
    EXPECT_TRUE(second.globalObject().property(QStringLiteral("OxAreaBrick")).isQMetaObject());
    EXPECT_EQ(second.globalObject().propertyFlags(QStringLiteral("OxAreaBrick")), flags);

    for (QScriptEngine* engine : {&first, &second}) {
        const QScriptValue translucence = engine->evaluate(QStringLiteral("new OxTranslucenceBrick()"));
        const QScriptValue diffuse = engine->evaluate(QStringLiteral("OxDiffuseBrick()"));
        ASSERT_FALSE(engine->hasUncaughtException());
        // The test owns both objects and deletes them at the end of each pass, while the engines,
        // declared outside the loop, are still alive.
        std::unique_ptr<QObject> translucenceObject(translucence.toQObject());
        std::unique_ptr<QObject> diffuseObject(diffuse.toQObject());
        ASSERT_NE(translucenceObject, nullptr);
        // Conversion follows inheritance: a translucence brick converts to its base
        // OxDiffuseBrick, while a plain diffuse brick gives null for the derived type.
        EXPECT_EQ(qscriptvalue_cast<OxDiffuseBrick*>(translucence), translucenceObject.get());
        EXPECT_EQ(qscriptvalue_cast<OxTranslucenceBrick*>(diffuse), nullptr);

        // QPointer turns null when its object is deleted, so it can be asked safely after the
        // collection whether the brick survived.
        QPointer<OxDiffuseBrick> handedOut = new OxDiffuseBrick;
        engine->globalObject().setProperty(QStringLiteral("held"), engine->toScriptValue(handedOut.data()));
        // Drops the script's reference, leaving the wrapper free to be collected. The C++ brick
        // must outlive it, because a pointer handed to a script stays owned by the C++ side.
        engine->evaluate(QStringLiteral("held = null;"));
        engine->collectGarbage();
        EXPECT_FALSE(handedOut.isNull());
        delete handedOut.data();
    }
    EXPECT_FALSE(first.globalObject()
                     .property(QStringLiteral("OxAreaBrick"))
                     .strictlyEquals(second.globalObject().property(QStringLiteral("OxAreaBrick"))));
}
