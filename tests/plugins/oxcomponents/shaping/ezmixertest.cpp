/*
 * Prepares the scene for the mixer tests: a figure whose object carries one morph for each entry
 * of morphNames, next to an empty undo stack. The shaping classes are registered once per process,
 * before the first figure is made, and TearDown() empties the scene and the undo stack that all
 * tests share.
 */
#include "ezmixertest.h"

#include "oxezmixer.h"
#include "oxezmixercontrol.h"
#include "oxezmixerdriver.h"
#include "oxezmixers.h"
#include "oxfloatproperty.h"
#include "oxguid.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxplugin.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxtclassfactory.h"
#include "oxtestfigure.h"
#include "oxtesthelpers.h"
#include "oxundostack.h"

namespace {

template <class T> void addFactory(OxPlugin& plugin, const char* guid)
{
    plugin.addClassFactory(new OxTClassFactory<T>(OxGUID::fromString(QLatin1String(guid))));
}

void registerShapingClasses()
{
    // Static because the plugin is registered by address and has to exist after this function
    // returns.
    static OxPlugin plugin(QStringLiteral("Shaping components under test"));
    addFactory<OxEzMixers>(plugin, "eb3b80e0-bdb1-11de-98b0-0002a5d5c51b");
    addFactory<OxEzMixer>(plugin, "19054e20-bdb2-11de-a0a6-0002a5d5c51b");
    addFactory<OxEzMixerControl>(plugin, "1f6c1960-bdb2-11de-af02-0002a5d5c51b");
    addFactory<OxEzMixerDriver>(plugin, "2578ddc0-bdb2-11de-81d0-0002a5d5c51b");
    oxtest::registerPlugin(&plugin);
}

} // namespace

namespace oxtest {

void EzMixerTest::SetUp()
{
    // The initialiser of a local static runs once, so later tests of the same process do not
    // register the factories again.
    static const bool registered = [] {
        registerShapingClasses();
        return true;
    }();
    Q_UNUSED(registered);
    OxQuestions::setUnattended(true);
    figure = addTestFigure(QStringLiteral("Mixed"));
    OxObject* object = figure->getObject();
    for (int m = 0; m < morphNames.size(); ++m) {
        auto* deltas = new OxMorphDeltas(morphNames[m]);
        auto* morph = new OxMorph(deltas);
        morph->setName(morphNames[m]);
        morph->getValueChannel()->setLabel(morphNames[m]);
        // Allows negative values and values above 1, from -10 to 10.
        morph->getValueChannel()->setMinMax(-10.0f, 10.0f);
        object->addModifier(morph);
    }
    // Drops whatever the setup recorded, so a test can count undo steps from 0.
    oxUndoStack->clear();
}

void EzMixerTest::TearDown()
{
    oxScene->clear();
    oxUndoStack->clear();
    OxQuestions::reset();
}

// Null for a null node or an unknown morph name, so callers can test the result directly.
OxFloatProperty* EzMixerTest::morphValue(OxNode* node, const QString& name)
{
    OxModifier* morph = node ? node->getObject()->findModifier(name) : nullptr;
    return morph ? morph->getValueChannel() : nullptr;
}

} // namespace oxtest
