// The staged module loaded through the core's loader, as the application
// loads it; the program links none of its code.
#include "oxguid.h"
#include "oxstagedplugin.h"

#include <gtest/gtest.h>

namespace {

TEST(StagedSteps, RegistersThePaneAndItsActionWithTheirGuids)
{
    oxtest::expectStagedModule(
        {QStringLiteral("oxscriptedsteps.so"),
         QStringLiteral("Steps"),
         0x01000520UL,
         QStringLiteral("A pane that allows a list of buttons to be defined by script."),
         {{"OxScriptedStepsPane", OxGUID::fromString(QStringLiteral("921AE586-9A49-4646-B1ED-2F38DF1A6827"))},
          {"OxScriptedStepsPaneAction", OxGUID::fromString(QStringLiteral("9A81D3C8-6730-41ad-A99D-080C12F339BC"))}}});
}

} // namespace
