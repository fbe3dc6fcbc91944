/*
 * Checks what a figure mixer hub makes of morphs whose names mark them as mix morphs when it
 * updates a mixed arm. InjectedMix builds the mix and adds one such morph while the hub's target
 * is no figure, so the setup itself binds nothing. The part cases then call the update directly
 * and compare names, link order, delta counts and modifier counts on the forearm's object. The
 * last test goes the other way, through the event loop: changed deltas post a deferred event, and
 * an event filter counts how often it arrives.
 */
#include "figuremixertest.h"
#include "oxbone.h"
#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QCoreApplication>
#include <QEvent>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Counts the deferred-update events a hub receives.
class UpdateEvents : public QObject {
public:
    explicit UpdateEvents(QObject* hub) { hub->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Counted as it arrives, before the hub handles it.
        if (event->type() == OxFigureMixerHub::kUpdateEvent)
            ++count;
        // False lets the event go on to the hub; with true it would be counted but the update
        // would not run.
        return false;
    }
    int count = 0;
};

// A mixed FigA whose forearm carries a mix morph of `name`, with deltas
// when `withDeltas`, whose channel (0 to 0.8) is driven by the upper arm's
// dial "Lift" behind a link from FigA's own Smile channel.
struct InjectedMix : oxtest::ArmsMix {
    explicit InjectedMix(const QString& name = QStringLiteral("__morph_Smile"), bool withDeltas = true)
    {
        mix();
        // Updates for no figure change nothing: the changes below stay as made.
        hub->setFigureToUpdate(-1);
        QCoreApplication::processEvents();
        lift = new OxFloatProperty(QStringLiteral("Lift"), true, true, 0.5f);
        a.upper->addProperty(lift);
        // The morph is filled in before it joins the object, so the hub first meets it with its
        // final name, deltas and links.
        injected = new OxMorph(new OxMorphDeltas(QString(), 88));
        injected->setName(name);
        injected->setLabel(QStringLiteral("Injected"));
        if (withDeltas)
            injected->getDeltas()->addDelta(5, OxVec3(0, 0, 1));
        OxFloatProperty* channel = injected->getValueChannel();
        // A range of its own, so that the 0.8 read from the copy's channel shows that the copy
        // takes its range from this one.
        channel->setMinMax(0.0f, 0.8f);
        channel->insertController(new OxERCLink(OxERCLink::Times, a.smile->getValueChannel(), 1.0f, 0.0f));
        // Inserted last but listed first: the expected lists below have "Lift" ahead of "value",
        // the Smile channel.
        channel->insertController(new OxERCLink(OxERCLink::DeltaAdd, lift, 1.0f, 0.0f));
        a.forearm->getObject()->addModifier(injected, -1);
        // Runs an update that adding the morph may have posted while the target is still -1, so
        // that a test starts with nothing queued that could bind the morph later.
        QCoreApplication::processEvents();
    }
    OxObject* object() const { return a.forearm->getObject(); }
    OxMorph* morph(const QString& name) const { return qobject_cast<OxMorph*>(object()->findModifier(name)); }
    // Updates at once, without a posted event or the event loop. The target is an index into the
    // mixed figures: 0 is FigA, 1 is FigB and -1 none.
    void update(int target)
    {
        hub->setFigureToUpdate(target);
        hub->updateMixedFigure();
    }
    OxFloatProperty* lift = nullptr;
    OxMorph* injected = nullptr;
};

QStringList linkNames(const OxProperty* property)
{
    QStringList names;
    for (const OxPropertyController* controller : property->controllerList())
        if (const auto* link = qobject_cast<const OxERCLink*>(controller))
            names << (link->getName().isEmpty() ? link->getProperty()->getName() : link->getName());
    return names;
}

using UpdateMixedFigure = oxtest::ClearedSceneTest;

// What the update makes of the mix morphs of a mixed figure.
TEST_F(UpdateMixedFigure, partCases)
{
    oxtest::runChecks({
        {"an unbound mix morph is bound to the target and an empty copy takes its place",
         [] {
             InjectedMix mix;
             mix.update(1);
             EXPECT_TRUE(mix.hub->isUpdateArmed());
             // The bound name is the prefix, the figure, an underscore and then the whole old
             // name: "__morph_" + "FigB" + "_" + "__morph_Smile". This is why three underscores
             // meet in the middle.
             EXPECT_EQ(mix.injected->getName(), QStringLiteral("__morph_FigB___morph_Smile"));
             EXPECT_EQ(mix.injected->getDeltas()->getNumDeltas(), 1);
             EXPECT_EQ(linkNames(mix.injected->getValueChannel()), QStringList({"DriveLink", "Lift", "FigureLink", "value"}))
                 << "the FigureLink right after the node-driven links";
             OxMorph* copy = mix.morph(QStringLiteral("__morph_Smile"));
             ASSERT_NE(copy, nullptr);
             EXPECT_EQ(mix.object()->getModifier(mix.object()->getNumModifiers() - 1), copy);
             EXPECT_EQ(copy->getLabel(), QStringLiteral("Injected"));
             EXPECT_EQ(copy->getDeltas()->getNumDeltas(), 0);
             EXPECT_EQ(copy->getValueChannel()->getMax(), 0.8f);
             // The copy keeps the links the morph had before the update. DriveLink and FigureLink
             // are on the bound morph alone.
             EXPECT_EQ(linkNames(copy->getValueChannel()), QStringList({"Lift", "value"}));
             EXPECT_NE(mix.a.forearm->findProperty(QStringLiteral("__morph_Smile")), nullptr) << "its dial";
         }},
        {"a second update for the same figure replaces the earlier binding",
         [] {
             InjectedMix mix;
             mix.update(1);
             OxMorph* copy = mix.morph(QStringLiteral("__morph_Smile"));
             // The copy was left empty, and a morph without deltas is skipped, so it needs one
             // before the second update will bind it.
             copy->getDeltas()->addDelta(7, OxVec3(0, 0, 2));
             const int modifiers = mix.object()->getNumModifiers();
             mix.update(1);
             // The copy now holds the name that mix.injected had. From here the test looks at the
             // copy and no longer touches mix.injected, which the update has removed.
             EXPECT_EQ(mix.morph(QStringLiteral("__morph_FigB___morph_Smile")), copy);
             EXPECT_EQ(mix.object()->getNumModifiers(), modifiers) << "the earlier one removed, a new copy added";
             EXPECT_EQ(mix.morph(QStringLiteral("__morph_FigB___morph_Smile_delete_me")), nullptr);
             EXPECT_EQ(mix.object()->findModifier(QStringLiteral("__morph_Smile"))->getName(), QStringLiteral("__morph_Smile"));
         }},
        {"a bound mix morph is left alone",
         [] {
             InjectedMix mix;
             // This morph comes from mix() itself, which had already bound it to FigB.
             OxMorph* bound = mix.morph(QStringLiteral("__morph_FigB_Smile"));
             ASSERT_NE(bound, nullptr);
             const QStringList links = linkNames(bound->getValueChannel());
             // With a delta of its own the morph can't be passed over for being empty, so its name
             // is what protects it. The target is FigA, since binding it again would then show as
             // a changed name.
             bound->getDeltas()->addDelta(9, OxVec3(1, 0, 0));
             mix.update(0);
             EXPECT_EQ(bound->getName(), QStringLiteral("__morph_FigB_Smile"));
             EXPECT_EQ(linkNames(bound->getValueChannel()), links);
         }},
        {"another case of the prefix is not a mix morph",
         [] {
             InjectedMix mix(QStringLiteral("__Morph_Smile"));
             mix.update(1);
             EXPECT_EQ(mix.injected->getName(), QStringLiteral("__Morph_Smile"));
             EXPECT_EQ(mix.morph(QStringLiteral("__morph_FigB___Morph_Smile")), nullptr);
         }},
        {"a mix morph without deltas is not touched",
         [] {
             InjectedMix mix(QStringLiteral("__morph_Smile"), false);
             // An unchanged count shows that no copy was added either. The same rule keeps the
             // empty copy of an earlier update from being bound in its turn.
             const int modifiers = mix.object()->getNumModifiers();
             mix.update(1);
             EXPECT_EQ(mix.injected->getName(), QStringLiteral("__morph_Smile"));
             EXPECT_EQ(mix.object()->getNumModifiers(), modifiers);
         }},
        {"no figure (All) changes nothing and leaves the hub disarmed",
         [] {
             InjectedMix mix;
             // Disarms the hub and posts an event, so the state checked below is one that the
             // update for no figure did not restore.
             mix.hub->needUpdate();
             mix.update(-1);
             EXPECT_EQ(mix.injected->getName(), QStringLiteral("__morph_Smile"));
             EXPECT_FALSE(mix.hub->isUpdateArmed());
             // No event loop has run since needUpdate(), so its event is still queued; it is
             // dropped here instead of delivered.
             QCoreApplication::removePostedEvents(mix.hub);
         }},
    });
}

// New deltas on the unbound mix morph of a mixed arm (the copy an update
// left) post one update, which the event loop runs for the hub's target
// (FigB here; no window asks).
TEST_F(UpdateMixedFigure, injectedDeltasPostOneUpdateThatBindsThem)
{
    InjectedMix mix;
    // Leaves the three things the test starts from: FigB as the target, an empty unbound copy and
    // an armed hub.
    mix.update(1);
    OxMorph* unbound = mix.morph(QStringLiteral("__morph_Smile"));
    ASSERT_NE(unbound, nullptr);
    const UpdateEvents events(mix.hub);
    // The first delta uses up the armed state and posts the event; the other two find the hub
    // disarmed and post nothing.
    for (int i = 0; i < 3; ++i)
        unbound->getDeltas()->addDelta(10 + i, OxVec3(0, 0, 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(events.count, 1);
    // The name was held by mix.injected since the first update, so this binding also replaces an
    // earlier one.
    EXPECT_EQ(unbound->getName(), QStringLiteral("__morph_FigB___morph_Smile"));
    // A second pass would deliver an event posted during the update, which the first count could
    // miss.
    QCoreApplication::processEvents();
    EXPECT_EQ(events.count, 1) << "the update's own changes post nothing";
    EXPECT_TRUE(mix.hub->isUpdateArmed());
}

} // namespace
