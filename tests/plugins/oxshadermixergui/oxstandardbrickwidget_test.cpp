// The standard brick widget: its groups per brick, hidden advanced inputs,
// connector rows of collapsed groups, coalesced rebuilds and label renames.
#include "brickwidgettest.h"
#include "oxbrickparam.h"
#include "oxdefaultinparam.h"
#include "oxeventcounter.h"
#include "oxintproperty.h"
#include "oxoutparam.h"
#include "oxpropertyparam.h"
#include "oxquestions.h"
#include "oxstandardbrickwidget.h"
#include "oxwidgetgroup.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLayout>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Gives the object names of the widgets in the layout, in layout order. Layout items that hold no
// widget, such as spacers, are skipped, so the list can be compared with an exact list of groups.
QStringList standardWidgetGroupNames(const OxStandardBrickWidget& widget)
{
    QStringList names;
    for (int i = 0; i < widget.layout()->count(); ++i)
        if (QWidget* group = widget.layout()->itemAt(i)->widget())
            names << group->objectName();
    return names;
}

// Searches direct children only, so a parameter's own nested group can't be taken for one of the
// main groups. The result is null when the widget has no such group; callers here use it unchecked
// and must name a group that exists.
OxWidgetGroup* standardWidgetGroup(const OxStandardBrickWidget& widget, const QString& name)
{
    return widget.findChild<OxWidgetGroup*>(name, Qt::FindDirectChildrenOnly);
}

// Gives the vertical middle of the group's bar in the widget's own coordinates, the same ones
// getParamCenterY answers in. The half pixel of an odd height is cut off: a bar at y 10 with
// height 25 gives 22.
int standardWidgetBarCentre(const OxStandardBrickWidget& widget, const QString& group)
{
    QWidget* bar = standardWidgetGroup(widget, group)->getBar();
    return int(bar->mapTo(&widget, QPoint(0, 0)).y() + bar->height() / 2.0f);
}

// The build function fills the brick before the widget sees it, and the groups are the complete
// expected list, so an extra group or a wrong order fails the case too.
struct GroupCase {
    const char* shape;
    std::function<void(OxWidgetTestBrick&)> build;
    QStringList groups;
};

} // namespace

TEST(StandardBrickWidget, showsTheGroupsTheBrickNeedsInOrder)
{
    const QList<GroupCase> cases = {
        {"outputs only, properties apart",
         [](OxWidgetTestBrick& b) {
             // With the properties apart and no inputs there is no InputsGroup at all; the second
             // output, whatever its last argument, adds no further group.
             b.separate = true;
             b.addOutParameter(OxBrickParam::Color, QStringLiteral("out"), QStringLiteral("Out"), false);
             b.addOutParameter(OxBrickParam::Float, QStringLiteral("var"), QStringLiteral("Var"), true);
         },
         {QStringLiteral("OutputsGroup")}},
        {"nothing, properties not apart", [](OxWidgetTestBrick&) {}, {QStringLiteral("InputsGroup")}},
        {"outputs, properties not apart",
         [](OxWidgetTestBrick& b) {
             // The InputsGroup is expected here although the brick has no input, because the
             // properties are not kept apart.
             b.addOutParameter(OxBrickParam::Color, QStringLiteral("out"), QStringLiteral("Out"), false);
         },
         {QStringLiteral("OutputsGroup"), QStringLiteral("InputsGroup")}},
        {"inputs and a free property, apart",
         [](OxWidgetTestBrick& b) {
             b.separate = true;
             b.addFloatParameter(QString(), QStringLiteral("f"), QStringLiteral("F"), QStringLiteral("F"), 1, 1);
             b.addOutParameter(OxBrickParam::Color, QStringLiteral("out"), QStringLiteral("Out"), false);
             // This property belongs to no parameter, and it alone brings up the SettingsGroup:
             // the next case is apart as well but has no such property, and gets none.
             b.addProperty(new OxIntProperty(QStringLiteral("Free")));
         },
         {QStringLiteral("OutputsGroup"), QStringLiteral("InputsGroup"), QStringLiteral("SettingsGroup")}},
        {"inputs, apart, no free property",
         [](OxWidgetTestBrick& b) {
             b.separate = true;
             b.addFloatParameter(QString(), QStringLiteral("f"), QStringLiteral("F"), QStringLiteral("F"), 1, 1);
         },
         {QStringLiteral("InputsGroup")}},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.shape);
        // The brick is declared before the widget that is given its address, so at the end of each
        // round the widget is destroyed first and never outlives its brick.
        OxWidgetTestBrick brick;
        c.build(brick);
        OxStandardBrickWidget widget;
        widget.setBrick(&brick);
        EXPECT_EQ(standardWidgetGroupNames(widget), c.groups);
    }
}

// Hiding advanced parameters removes the editor group of an advanced parameter but keeps its label
// row, so that its connector still has a position. The three parameters are a plain one, an
// advanced one with a connection and an advanced one without.
TEST(StandardBrickWidget, hidingAdvancedParametersHidesTheirEditorsNotTheirRows)
{
    // Declared before the brick under test, so the output at the far end of the connection is
    // destroyed after the parameter connected to it.
    OxWidgetTestBrick source;
    OxOutParam* out = source.addOutParameter(OxBrickParam::Float, QStringLiteral("o"), QStringLiteral("O"), false);
    OxWidgetTestBrick brick;
    OxBrickParam* plain =
        brick.addFloatParameter(QString(), QStringLiteral("a"), QStringLiteral("Plain"), QStringLiteral("A"), 0, 0);
    OxBrickParam* connected =
        brick.addDefaultInParameter(OxBrickParam::Float, QStringLiteral("c"), QStringLiteral("Linked"), QStringLiteral("0"));
    OxBrickParam* loose =
        brick.addFloatParameter(QString(), QStringLiteral("l"), QStringLiteral("Loose"), QStringLiteral("L"), 0, 0);
    connected->setIsAdvanced(true);
    loose->setIsAdvanced(true);
    // Without the connection the second parameter would be just another loose one, so the test
    // stops here if it can't be made.
    ASSERT_TRUE(connected->addConnection(out));
    OxStandardBrickWidget widget;
    widget.resize(200, 400);
    widget.setBrick(&brick);
    widget.show();
    // Each parameter with editors gets a group of them under its row.
    const auto editorGroups = [&widget] { return widget.findChildren<OxWidgetGroup*>(QStringLiteral("WidgetGroup")).size(); };

    struct Step {
        bool hide;
        int editorGroups;
    };
    // Plain and Loose have editor groups, Linked has none in either state. Hiding drops the group
    // of Loose, which takes the count from 2 to 1, and the third step shows that it comes back.
    for (const Step& step : {Step{false, 2}, Step{true, 1}, Step{false, 2}}) {
        widget.setHideAdvanced(step.hide);
        // Queued rebuild and layout work has to run before rows are measured and groups counted.
        QApplication::processEvents();
        // A position of 0 or more means that the parameter has a row; a parameter without one
        // would give -1, as null does in the next test.
        for (OxBrickParam* param : {plain, connected, loose})
            EXPECT_GE(widget.getParamCenterY(param), 0) << qPrintable(param->getLabel()) << " hide " << step.hide;
        EXPECT_EQ(editorGroups(), step.editorGroups) << "hide " << step.hide;
    }
}

// When a main group is collapsed, its parameters report the middle of the group's bar as their
// connector position, so connections end on the bar instead of on hidden rows. Expanding the group
// must put the parameters of the other group back where they were.
TEST(StandardBrickWidget, collapsedGroupsCarryTheirRowsConnectorsOnTheirBar)
{
    OxWidgetTestBrick brick;
    OxBrickParam* out = brick.addOutParameter(OxBrickParam::Color, QStringLiteral("o"), QStringLiteral("Out"), false);
    OxBrickParam* value =
        brick.addFloatParameter(QString(), QStringLiteral("v"), QStringLiteral("Value"), QStringLiteral("V"), 0, 0);
    OxBrickParam* expression =
        brick.addDefaultInParameter(OxBrickParam::Float, QStringLiteral("e"), QStringLiteral("Expr"), QStringLiteral("0"));
    OxStandardBrickWidget widget;
    widget.resize(200, 400);
    widget.setBrick(&brick);
    widget.show();
    QApplication::processEvents();

    // A parameter's own group of property widgets starts collapsed.
    const QList<OxWidgetGroup*> subGroups = widget.findChildren<OxWidgetGroup*>(QStringLiteral("WidgetGroup"));
    // Only Value, made by addFloatParameter, has property widgets of its own; Expr has a row but
    // no group.
    ASSERT_EQ(subGroups.size(), 1);
    EXPECT_TRUE(subGroups.first()->isCollapsed());

    // The moved parameters lie in the collapsed group, the kept ones in the other group.
    struct Case {
        const char* group;
        QList<OxBrickParam*> moved;
        QList<OxBrickParam*> kept;
    };
    const QList<Case> cases = {{"OutputsGroup", {out}, {value, expression}}, {"InputsGroup", {value, expression}, {out}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        // The kept rows are measured before the collapse and compared only after the group is open
        // again, since collapsing the upper group may shift the lower one in the meantime.
        QHash<OxBrickParam*, int> before;
        for (OxBrickParam* p : c.kept)
            before.insert(p, widget.getParamCenterY(p));
        OxWidgetGroup* group = standardWidgetGroup(widget, QString::fromLatin1(c.group));
        group->setCollapsed(true);
        QApplication::processEvents();
        for (OxBrickParam* p : c.moved)
            EXPECT_EQ(widget.getParamCenterY(p), standardWidgetBarCentre(widget, QString::fromLatin1(c.group)));
        group->setCollapsed(false);
        QApplication::processEvents();
        for (OxBrickParam* p : c.kept)
            EXPECT_EQ(widget.getParamCenterY(p), before.value(p));
    }
    // A null parameter has no row and gives -1.
    EXPECT_EQ(widget.getParamCenterY(nullptr), -1);
    EXPECT_EQ(widget.getConnectorSize(), 20);
}

// Parameter changes only queue a rebuild, and a hundred of them before the event loop runs are
// merged into one.
TEST(StandardBrickWidget, aBurstOfParameterChangesGivesOneRebuild)
{
    OxWidgetTestBrick brick;
    OxStandardBrickWidget widget;
    widget.setBrick(&brick);
    widget.show();
    QApplication::processEvents();
    // Installed only after the events of setBrick and show have been processed, so that the count
    // starts at zero for the burst.
    OxEventCounter rebuilds(61124);
    widget.installEventFilter(&rebuilds);
    for (int i = 0; i < 100; ++i)
        brick.addOutParameter(OxBrickParam::Float, QStringLiteral("o%1").arg(i), QStringLiteral("Out %1").arg(i), false);
    // Nothing may be rebuilt from within addOutParameter; the work waits for the event loop.
    EXPECT_EQ(rebuilds.count, 0);
    QApplication::processEvents();
    EXPECT_EQ(rebuilds.count, 1);
    // A height of 3000 leaves about 30 pixels for each of the 100 rows. The parameter with index
    // 99 must then lie below the one with index 0.
    widget.resize(200, 3000);
    QApplication::processEvents();
    // The rebuild shows them all, each a label row of its own.
    EXPECT_GE(widget.getParamCenterY(brick.getParameter(99)), 0);
    EXPECT_GT(widget.getParamCenterY(brick.getParameter(99)), widget.getParamCenterY(brick.getParameter(0)));
}

// Opens the context menu on a parameter's row, picks its single entry and answers the question for
// a new label. An empty answer must leave the old label in place.
TEST(StandardBrickWidget, changeLabelRenamesTheParameterOfTheRowUnlessTheTextIsEmpty)
{
    struct Case {
        QString answer;
        QString label;
    };
    const QList<Case> cases = {{QStringLiteral("Renamed"), QStringLiteral("Renamed")}, {QString(), QStringLiteral("Out")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.answer));
        OxWidgetTestBrick brick;
        OxBrickParam* out = brick.addOutParameter(OxBrickParam::Color, QStringLiteral("o"), QStringLiteral("Out"), false);
        OxStandardBrickWidget widget;
        widget.resize(200, 200);
        widget.setBrick(&brick);
        widget.show();
        QApplication::processEvents();
        // The menu acts on the parameter under the mouse, so the event has to hit the height of
        // its row.
        const QPoint row(20, widget.getParamCenterY(out));
        // The reset comes before the queued answer and clears what the previous case asked,
        // because each case expects exactly one question.
        OxQuestions::reset();
        OxQuestions::queueText(c.answer);
        // Queued before the event is sent, because the open menu keeps sendEvent from returning;
        // the timer fires while the menu is up. If no menu is open, it does nothing and the
        // question count below fails.
        QTimer::singleShot(0, [] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                ASSERT_EQ(menu->actions().size(), 1);
                EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("Change Label..."));
                menu->actions().first()->trigger();
                // Triggering an action from code doesn't close its menu, so it is closed here to
                // let sendEvent return.
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, row, widget.mapToGlobal(row));
        QApplication::sendEvent(&widget, &event);
        // The question is asked in both cases; only the use made of the answer differs.
        EXPECT_EQ(OxQuestions::askedQuestions().size(), 1);
        EXPECT_EQ(out->getLabel(), c.label);
    }
}
