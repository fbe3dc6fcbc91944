/*
 * Tests the factory templates that offer QObject classes to script engines and to the
 * application's registry. Most tests register one shared set of factories with an engine of their
 * own, run short scripts that construct objects, and check what comes back: errors, casts,
 * property flags and who deletes the object. The registry test goes through oxApp instead, with
 * factories that stay alive for the whole run.
 */
#include "oxapp.h"
#include "oxtclassfactory.h"
#include "oxtclassfactoryfixed.h"
#include "oxtesthelpers.h"

#include <QPointer>
#include <QScriptEngine>
#include <gtest/gtest.h>
#include <stdexcept>

// Classes of the factory-template tests: one whose constructor fails, a
// base with a derived class.
class OxFailingGadget : public QObject {
    Q_OBJECT
public:
    // Q_INVOKABLE puts the constructor into the meta-object, where code that knows only the
    // class's meta-object can call it.
    Q_INVOKABLE OxFailingGadget()
    {
        if (s_fail)
            throw std::runtime_error("no room for a gadget");
    }
    // Shared by all instances and tests, so a test sets it before it constructs anything.
    static bool s_fail;
};
bool OxFailingGadget::s_fail = true;

class OxBaseGadget : public QObject {
    Q_OBJECT
};

class OxDerivedGadget : public OxBaseGadget {
    Q_OBJECT
};

class OxHelperGadget : public QObject {
    Q_OBJECT
};

namespace {

// The factories are members, so they live as long as this struct; the three GUIDs differ, as do
// the class names.
struct GadgetFactories {
    OxTClassFactory<OxFailingGadget> failing{OxGUID::fromLegacyClassID(0x4E56F101u)};
    OxTClassFactory<OxBaseGadget> base{OxGUID::fromLegacyClassID(0x4E56F102u)};
    OxTClassFactory<OxDerivedGadget> derived{OxGUID::fromLegacyClassID(0x4E56F103u)};
    void registerWith(QScriptEngine& engine) const
    {
        // The list type is spelled out because the three addresses have different types, from
        // which the compiler could not deduce a common one.
        for (const OxClassFactory* factory : std::initializer_list<const OxClassFactory*>{&failing, &base, &derived})
            factory->registerClass(&engine);
    }
};

// Built on first use and kept until the program ends, so the factories outlive the engine of every
// test.
GadgetFactories& factories()
{
    static GadgetFactories instance;
    return instance;
}

// Types registered between two probes show as a gap between their ids.
template <int N> struct MetaTypeProbe {
};

} // namespace

// Has to stand outside the unnamed namespace, because the macro specializes a Qt template in the
// global one.
Q_DECLARE_METATYPE(MetaTypeProbe<1>)
Q_DECLARE_METATYPE(MetaTypeProbe<2>)

TEST(ClassFactoryTemplate, aThrowingConstructorBecomesAScriptErrorWithoutAWrapper)
{
    QScriptEngine engine;
    factories().registerWith(engine);
    OxFailingGadget::s_fail = true;
    // The throw happens before the assignment, so the variable must keep its first value.
    const QScriptValue result = engine.evaluate(QStringLiteral("var made = 'untouched'; made = new OxFailingGadget(); made"));
    ASSERT_TRUE(engine.hasUncaughtException());
    EXPECT_TRUE(result.isError());
    EXPECT_EQ(result.toString(), QStringLiteral("Error: OxFailingGadget could not be constructed: no room for a gadget"));
    // The engine keeps the exception until it is cleared, and the checks below ask for it again.
    engine.clearExceptions();
    EXPECT_EQ(engine.evaluate(QStringLiteral("made")).toString(), QStringLiteral("untouched"));
    // The script can catch it and go on.
    EXPECT_EQ(engine.evaluate(QStringLiteral("try { OxFailingGadget(); 'made' } catch (e) { 'caught' }")).toString(),
              QStringLiteral("caught"));

    OxFailingGadget::s_fail = false;
    const QScriptValue made = engine.evaluate(QStringLiteral("new OxFailingGadget()"));
    ASSERT_FALSE(engine.hasUncaughtException());
    // Objects from these factories are not deleted by the engine, so the test takes the object
    // over.
    std::unique_ptr<QObject> gadget(made.toQObject());
    EXPECT_NE(qobject_cast<OxFailingGadget*>(gadget.get()), nullptr);
}

TEST(ClassFactoryTemplate, conversionsCastByClassAndKeepObjectsAlive)
{
    QScriptEngine engine;
    factories().registerWith(engine);
    OxDerivedGadget derived;
    OxBaseGadget base;
    // A wrapper converts to its own class or a base of it. A base object asked for as the derived
    // class, a plain script object and a number all give null rather than a wrong pointer.
    EXPECT_EQ(qscriptvalue_cast<OxBaseGadget*>(engine.newQObject(&derived)), &derived);
    EXPECT_EQ(qscriptvalue_cast<OxDerivedGadget*>(engine.newQObject(&base)), nullptr);
    EXPECT_EQ(qscriptvalue_cast<OxDerivedGadget*>(engine.newObject()), nullptr);
    EXPECT_EQ(qscriptvalue_cast<OxDerivedGadget*>(QScriptValue(3)), nullptr);

    // A wrapper handed out for a result never takes the object with it.
    QPointer<OxDerivedGadget> handedOut = new OxDerivedGadget;
    engine.globalObject().setProperty(QStringLiteral("held"), engine.toScriptValue(handedOut.data()));
    // Drops the script's only reference, so the collection that follows is free to destroy the
    // wrapper.
    engine.evaluate(QStringLiteral("held = null;"));
    engine.collectGarbage();
    EXPECT_FALSE(handedOut.isNull());
    delete handedOut.data();
}

TEST(ClassFactoryTemplate, aSecondEngineGetsItsOwnConstructorsAndNoNewMetaTypes)
{
    QScriptEngine first;
    factories().registerWith(first);
    const int baseType = QMetaType::type("OxBaseGadget*");
    ASSERT_NE(baseType, QMetaType::UnknownType);

    QScriptEngine second;
    // The engine's own global object keeps no flags; a plain object does.
    second.setGlobalObject(second.newObject());
    const QScriptValue::PropertyFlags flags = QScriptValue::Undeletable | QScriptValue::SkipInEnumeration;
    second.globalObject().setProperty(QStringLiteral("OxDerivedGadget"), 7, flags);
    // New meta types get consecutive ids. The first probe is registered here and the second after
    // the factories; ids one apart show that registering with another engine added none in
    // between.
    const int before = qMetaTypeId<MetaTypeProbe<1>>();
    factories().registerWith(second);
    EXPECT_EQ(qMetaTypeId<MetaTypeProbe<2>>(), before + 1);
    EXPECT_EQ(QMetaType::type("OxBaseGadget*"), baseType);

    const QScriptValue replaced = second.globalObject().property(QStringLiteral("OxDerivedGadget"));
    EXPECT_TRUE(replaced.isQMetaObject());
    EXPECT_EQ(second.globalObject().propertyFlags(QStringLiteral("OxDerivedGadget")), flags);
    // Each engine needs its own constructor object, as a script value belongs to the engine that
    // made it.
    EXPECT_FALSE(second.globalObject()
                     .property(QStringLiteral("OxDerivedGadget"))
                     .strictlyEquals(first.globalObject().property(QStringLiteral("OxDerivedGadget"))));
    const QScriptValue made = second.evaluate(QStringLiteral("OxDerivedGadget()"));
    std::unique_ptr<QObject> gadget(made.toQObject());
    EXPECT_NE(qobject_cast<OxDerivedGadget*>(gadget.get()), nullptr);
}

// The registry is keyed by class name: a second factory of a taken name is
// logged and left out, the first stays; two names under one GUID both register.
TEST(ClassFactoryTemplate, theRegistryKeepsTheFirstClassOfANameAndAllowsSharedGuids)
{
    // Static because the registry hands back these very pointers and so still holds them after the
    // test ends. The second factory repeats the first one's class name under another GUID; the
    // third repeats its GUID under another name.
    static OxTClassFactory<OxBaseGadget> base(OxGUID::fromLegacyClassID(0x4E56F105u));
    static OxTClassFactory<OxBaseGadget> impostor(OxGUID::fromLegacyClassID(0x4E56F104u));
    static OxTClassFactory<OxDerivedGadget> sameGuid(OxGUID::fromLegacyClassID(0x4E56F105u));
    ASSERT_TRUE(oxApp->registerClassFactory(&base));
    EXPECT_FALSE(oxApp->registerClassFactory(&impostor));
    EXPECT_TRUE(
        oxtest::readLog().contains(QStringLiteral("Class OxBaseGadget is registered twice; the first registration is kept")));
    EXPECT_EQ(oxApp->findClassFactory(QStringLiteral("OxBaseGadget")), &base);
    ASSERT_TRUE(oxApp->registerClassFactory(&sameGuid));
    EXPECT_EQ(oxApp->findClassFactory(QStringLiteral("OxDerivedGadget")), &sameGuid);
    // Created by name, so the GUID shared with the derived class must not lead to the wrong class.
    std::unique_ptr<QObject> made(oxApp->createInstance(QStringLiteral("OxBaseGadget")));
    EXPECT_STREQ(made->metaObject()->className(), "OxBaseGadget");
    EXPECT_NE(qobject_cast<OxBaseGadget*>(made.get()), nullptr);
}

#include "classfactory_test.moc"

// Ownership decides whether garbage collection deletes a constructed object, so the test makes one
// object of each kind, drops both and collects.
TEST(ClassFactoryTemplate, aFixedFactoryGivesItsScriptObjectsItsOwnOwnership)
{
    QScriptEngine engine;
    factories().registerWith(engine);
    const OxTClassFactoryFixed<OxHelperGadget> helpers(OxGUID::fromLegacyClassID(0x4E56F104u), QScriptEngine::ScriptOwnership);
    helpers.registerClass(&engine);
    // Factories built after it leave its ownership alone.
    const OxTClassFactory<OxDerivedGadget> later(OxGUID::fromLegacyClassID(0x4E56F105u));
    // The shared default must be back at Qt ownership, or factories built later would hand their
    // objects to the script engine.
    EXPECT_EQ(OxClassFactory::s_ownership, QScriptEngine::QtOwnership);

    // A QPointer turns null when its object is deleted, which lets the test look at both objects
    // after the collection.
    QPointer<QObject> helper = engine.evaluate(QStringLiteral("var helper = new OxHelperGadget(); helper")).toQObject();
    QPointer<QObject> gadget = engine.evaluate(QStringLiteral("var gadget = new OxBaseGadget(); gadget")).toQObject();
    ASSERT_TRUE(helper && gadget);
    engine.evaluate(QStringLiteral("helper = null; gadget = null;"));
    engine.collectGarbage();
    EXPECT_TRUE(helper.isNull());
    ASSERT_FALSE(gadget.isNull());
    // The collection left this object alone, so it is deleted by hand.
    delete gadget.data();
}
