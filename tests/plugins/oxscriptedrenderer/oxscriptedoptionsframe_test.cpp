// The scripted renderer's option page follows the options a render script
// puts on the renderer's property holder.
#include "oxscriptedrendereroptionsframe.h"

#include "oxapp.h"
#include "oxelement.h"
#include "oxfloatproperty.h"
#include "oxintproperty.h"
#include "oxpropertypanelist.h"
#include "oxpropertywgt.h"
#include "oxscriptedrenderer.h"
#include "oxstringproperty.h"
#include "oxwidgetgroup.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The names of the properties the frame's list shows, in list order.
QStringList shownProperties(const OxScriptedRendererOptionsFrame& frame)
{
    // An empty result can mean either an empty list or a frame without a property list, since both
    // return the same value.
    QStringList names;
    auto* list = frame.findChild<OxPropertyPaneList*>();
    if (!list)
        return names;
    // Widgets without a first property are skipped, so the number of names can be smaller than the
    // number of active widgets.
    for (OxPropertyWgt* widget : list->getActiveWidgets())
        if (OxProperty* property = widget->getFirstProperty())
            names << property->getName();
    return names;
}

// Also false when the frame has no property list at all.
bool showsLocalFavorites(const OxScriptedRendererOptionsFrame& frame)
{
    auto* list = frame.findChild<OxPropertyPaneList*>();
    return list && list->findGroup(QStringLiteral("Local Favorites"), false);
}

// A renderer whose holder has a float, an int and a string option.
struct ScriptOptions {
    // Fills the holder before any frame exists, so a frame built on this renderer finds the three
    // options at construction. The pointers stay available to the tests for changing values behind
    // the frame's back.
    ScriptOptions()
    {
        OxElement* holder = renderer.getPropertyHolder();
        samples = new OxFloatProperty(QStringLiteral("samples"));
        samples->setDefaultValue(4.0f);
        samples->setValue(4.0f);
        samples->setPath(QStringLiteral("Quality"));
        holder->addProperty(samples);
        depth = new OxIntProperty(QStringLiteral("depth"), false, false, 2);
        depth->setDefaultValue(2);
        depth->setPath(QStringLiteral("Quality"));
        holder->addProperty(depth);
        // Unlike the two numbers, this option gets a value but no default here.
        prefix = new OxStringProperty(QStringLiteral("prefix"));
        prefix->setValue(QStringLiteral("pass"));
        prefix->setPath(QStringLiteral("Output"));
        holder->addProperty(prefix);
    }
    OxScriptedRenderer renderer;
    OxFloatProperty* samples;
    OxIntProperty* depth;
    OxStringProperty* prefix;
};

} // namespace

TEST(ScriptedOptionsFrame, anEmptyHolderGivesAnEmptyListWithoutLocalFavorites)
{
    OxScriptedRenderer renderer;
    OxScriptedRendererOptionsFrame frame(&renderer);
    EXPECT_TRUE(shownProperties(frame).isEmpty());
    EXPECT_FALSE(showsLocalFavorites(frame));
}

TEST(ScriptedOptionsFrame, showsEveryOptionAndResetsOnlyNumbers)
{
    ScriptOptions options;
    OxScriptedRendererOptionsFrame frame(&options.renderer);
    EXPECT_EQ(shownProperties(frame).size(), 3) << shownProperties(frame).join(QLatin1Char(',')).toStdString();
    for (const char* name : {"samples", "depth", "prefix"})
        EXPECT_TRUE(shownProperties(frame).contains(QLatin1String(name))) << name;
    EXPECT_FALSE(showsLocalFavorites(frame));

    // Moves each option away from its starting value, so that a reset shows: 9.5 has to return to
    // 4 and 7 to 2, while the string has to stay "beauty".
    options.samples->setValue(9.5f);
    options.depth->setValue(7);
    options.prefix->setValue(QStringLiteral("beauty"));
    frame.resetOptions();
    EXPECT_FLOAT_EQ(options.samples->getValue(), 4.0f);
    EXPECT_EQ(options.depth->getValue(), 2);
    EXPECT_EQ(options.prefix->getValue(), QStringLiteral("beauty"));
    // Applying after the reset must not write an older text, such as the initial "pass", back into
    // the string option.
    frame.applyChanges();
    EXPECT_EQ(options.prefix->getValue(), QStringLiteral("beauty"));
}

TEST(ScriptedOptionsFrame, twoFramesFollowOptionsAddedLater)
{
    // Declared before the frames, so it is destroyed after them and the renderer outlives both.
    ScriptOptions options;
    // Each call's result gets its own owner, so getOptionsFrame must hand out a new frame every
    // time. Returning one shared frame would delete it twice.
    std::unique_ptr<OxOptionsFrame> first(options.renderer.getOptionsFrame());
    std::unique_ptr<OxOptionsFrame> second(options.renderer.getOptionsFrame());
    auto* added = new OxFloatProperty(QStringLiteral("gain"));
    added->setPath(QStringLiteral("Output"));
    options.renderer.getPropertyHolder()->addProperty(added);
    // Emitted by hand, so the test does not depend on whether addProperty announces the change
    // itself.
    emit options.renderer.getPropertyHolder()->propertyTreeChanged();
    for (OxOptionsFrame* frame : {first.get(), second.get()}) {
        // The cast is unchecked and relies on getOptionsFrame creating this class.
        const QStringList shown = shownProperties(*static_cast<OxScriptedRendererOptionsFrame*>(frame));
        // The three options from the start plus "gain" make four, in both frames. A frame that
        // missed the signal would still show three.
        EXPECT_EQ(shown.size(), 4) << shown.join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("gain")));
    }
}

TEST(ScriptedOptionsFrame, saysWhereOptionsAppearUntilTheScriptAddsOneAndTakesTheRenderScript)
{
    OxScriptedRenderer renderer;
    // Set before the frame is built, because the script field takes its first text from the
    // renderer.
    renderer.setRenderScript(QStringLiteral("/scripts/first.kya"));
    OxScriptedRendererOptionsFrame frame(&renderer);
    auto* note = frame.findChild<QLabel*>(QStringLiteral("noOptionsNote"));
    auto* list = frame.findChild<OxPropertyPaneList*>();
    auto* script = frame.findChild<QLineEdit*>(QStringLiteral("renderScript"));
    // All three are dereferenced below, so a child that is not found has to end the test here.
    ASSERT_TRUE(note && list && script);
    // The frame is never shown, so isVisible would be false for both widgets. isHidden tells
    // whether the widget itself was hidden, which works without a window on screen.
    EXPECT_FALSE(note->isHidden());
    EXPECT_TRUE(list->isHidden());
    EXPECT_EQ(script->text(), QStringLiteral("/scripts/first.kya")) << "the field starts with the renderer's script";

    renderer.getPropertyHolder()->addProperty(new OxFloatProperty(QStringLiteral("gain")));
    emit renderer.getPropertyHolder()->propertyTreeChanged();
    EXPECT_TRUE(note->isHidden());
    EXPECT_FALSE(list->isHidden());

    // Setting the text is enough to change the renderer's script, without applying the frame or
    // leaving the field.
    script->setText(QStringLiteral("/scripts/second.kya"));
    EXPECT_EQ(renderer.getRenderScript(), QStringLiteral("/scripts/second.kya"));
}

// Last in this program: the application stays closing afterwards.
TEST(ScriptedOptionsFrame, zzAChangeWhileClosingLeavesTheList)
{
    ScriptOptions options;
    OxScriptedRendererOptionsFrame frame(&options.renderer);
    // Taken while the application is still running, as the state that the list must keep.
    const QStringList before = shownProperties(frame);
    // The direct connection makes everything attached to the signal run before the call returns,
    // so isClosing can be checked on the next line.
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
    ASSERT_TRUE(oxApp->isClosing());
    options.renderer.getPropertyHolder()->addProperty(new OxFloatProperty(QStringLiteral("late")));
    emit options.renderer.getPropertyHolder()->propertyTreeChanged();
    // The holder now has a fourth option and has announced it, yet the frame must still show the
    // earlier three names.
    EXPECT_EQ(shownProperties(frame), before);
}
