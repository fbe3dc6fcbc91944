/*
 * Loads the staged module through the core's loader, compares its definition with the expected
 * one, and then creates the action through the registered class factory, which shows that the
 * factory works and is not merely listed.
 */
#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxguid.h"
#include "oxstagedplugin.h"

#include <gtest/gtest.h>

namespace {

// The staged module through the core's loader, as the application loads it.
TEST(StagedMorphFollower, registersItsAction)
{
    oxtest::expectStagedModule(
        {QStringLiteral("oxmorphfollower.so"),
         QStringLiteral("Morph Follower"),
         0x01000320UL,
         QStringLiteral("The Morph Follower plugin."),
         {{"OxMorphFollowerAction", OxGUID::fromString(QStringLiteral("19D76AF9-492A-497A-9EAF-E61ED6BEBB93"))}}});
    const OxClassFactory* factory = oxApp->findClassFactory(QStringLiteral("OxMorphFollowerAction"));
    ASSERT_NE(factory, nullptr);
    // The text is read as a Qt property, so the test needs no header of the action's class. The
    // new object is deleted by the test itself.
    QObject* action = factory->newInstance();
    EXPECT_EQ(action->property("text").toString(), QStringLiteral("Morph Follower"));
    delete action;
}

} // namespace
