/*
 * Gives the widget tests a plugin of their own test classes and a way to make bricks of the staged
 * brick library. Registration lets the application find these classes by name, so a test that has
 * widgets make actions from strings must call it first. The static counters are shared by the
 * whole process, so a test compares them with a value it took beforehand.
 */
#include "brickwidgettest.h"

#include "oxapp.h"
#include "oxbrickparam.h"
#include "oxclassfactory.h"
#include "oxplugin.h"
#include "oxstagedplugin.h"
#include "oxtclassfactory.h"
#include "oxtesthelpers.h"

int OxWidgetTestAction::s_alive = 0;
int OxWidgetTestPane::s_made = 0;

OxWidgetTestBrick::OxWidgetTestBrick() : OxShaderBrick(QStringLiteral("WidgetTest")) {}

OxWidgetTestChainBrick::OxWidgetTestChainBrick()
{
    addDefaultInParameter(1, QStringLiteral("in"), QStringLiteral("In"), QStringLiteral("0"));
    addOutParameter(1, QStringLiteral("out"), QStringLiteral("Out"), false);
}

OxWidgetTestAction::OxWidgetTestAction()
{
    ++s_alive;
}

OxWidgetTestAction::~OxWidgetTestAction()
{
    --s_alive;
}

namespace oxtest {

void registerBrickWidgetTestClasses()
{
    // registerPlugin() is given the address of this object, so it has to outlive the call.
    static OxPlugin definition(QStringLiteral("BrickWidgetTest"), QString(), QString(), 0);
    // The initializer of a function-local static runs once, so many tests may call this without
    // adding the factories twice.
    static const bool registered = [] {
        definition.addClassFactory(
            new OxTClassFactory<OxWidgetTestAction>(OxGUID::fromString(QStringLiteral("3F0C2A61-7D54-4E8B-9A11-5B6C7D8E9F01"))));
        definition.addClassFactory(new OxTClassFactory<OxWidgetTestNotAnAction>(
            OxGUID::fromString(QStringLiteral("3F0C2A61-7D54-4E8B-9A11-5B6C7D8E9F02"))));
        definition.addClassFactory(
            new OxTClassFactory<OxWidgetTestBrick>(OxGUID::fromString(QStringLiteral("3F0C2A61-7D54-4E8B-9A11-5B6C7D8E9F03"))));
        definition.addClassFactory(
            new OxTClassFactory<OxWidgetTestPane>(OxGUID::fromString(QStringLiteral("3F0C2A61-7D54-4E8B-9A11-5B6C7D8E9F04"))));
        definition.addClassFactory(new OxTClassFactory<OxWidgetTestChainBrick>(
            OxGUID::fromString(QStringLiteral("3F0C2A61-7D54-4E8B-9A11-5B6C7D8E9F05"))));
        registerPlugin(&definition);
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace oxtest

std::unique_ptr<OxShaderBrick> oxtest::makeLibraryBrick(const QString& className)
{
    // The load is tried once per process. A failed load is remembered too, and later calls then
    // return null without trying again.
    static const bool loaded = [] {
        QString path;
        return oxtest::loadStagedPlugin(QStringLiteral("oxshadermixerbase.so"), &path) != nullptr;
    }();
    const OxClassFactory* factory = loaded ? oxApp->findClassFactory(className) : nullptr;
    return std::unique_ptr<OxShaderBrick>(factory ? qobject_cast<OxShaderBrick*>(factory->newInstance()) : nullptr);
}
