/*
 * Compares what the staged oxstrinder.so module registers with a written list of class names and
 * GUIDs.
 */
#include "oxapp.h"
#include "oxguid.h"
#include "oxstagedplugin.h"

#include <QScriptEngine>
#include <gtest/gtest.h>

namespace {

TEST(StagedStrinder, registersTheTwentyFourClassesInTableOrder)
{
    // The position in this list counts: the loop below gives GUIDs by index, so a name inserted
    // before the last four shifts them.
    const char* const classes[] = {"OxStrinderPane",
                                   "OxStrinderPaneAction",
                                   "OxStrinderFilter",
                                   "OxStrinderFilterAction",
                                   "OxStrinderPlayAudioAction",
                                   "OxStrinderFillFramesAction",
                                   "OxStrinderExtendFramesAction",
                                   "OxStrinderZoomToFitAction",
                                   "OxStrinderResetViewAction",
                                   "OxStrinderCenterViewAction",
                                   "OxStrinderAddLayerAction",
                                   "OxStrinderDeleteLayerAction",
                                   "OxStrinderRenameLayerAction",
                                   "OxStrinderClearLayerAction",
                                   "OxStrinderClearLayerAnimationAction",
                                   "OxStrinderDeletePoseAction",
                                   "OxStrinderUpdatePoseAction",
                                   "OxStrinderAssignImageAction",
                                   "OxStrinderImageScaleAction",
                                   "OxStrinderDisablePoseAction",
                                   "OxStrinderElementData",
                                   "OxStrinderLayer",
                                   "OxStrinderPose",
                                   "OxStrinderNodeData"};
    std::vector<oxtest::ExpectedFactory> factories;
    // The first 20 entries carry a default OxGUID. From index 20 on the legacy IDs run in
    // sequence: OxStrinderElementData at 20 gets 0x10000014 and OxStrinderNodeData at 23 gets
    // 0x10000017. The bound 24 must match the list, or the loop reads past its end or leaves names
    // out.
    for (int i = 0; i < 24; ++i)
        factories.push_back({classes[i], i >= 20 ? OxGUID::fromLegacyClassID(0x10000014 + (i - 20)) : OxGUID()});
    oxtest::expectStagedModule({QStringLiteral("oxstrinder.so"), QStringLiteral("Strinder"), 0x01050820UL, QString(), factories});
    // A property that the global object lacks comes back as an invalid QScriptValue, so this holds
    // only while no "Strinder" global is defined.
    EXPECT_FALSE(oxApp->getScriptEngine()->globalObject().property(QStringLiteral("Strinder")).isValid());
}

} // namespace
