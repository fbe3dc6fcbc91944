// The mixer's property list: visible properties in order, the context menu
// on a property row, renaming (a clashing property steps aside), regrouping,
// the defaults each element kind offers, and no rebuilds while closing.
#include "oxbrickuserpropertiesview.h"
#include "oxcamera.h"
#include "oxdefaultmaterial.h"
#include "oxelement.h"
#include "oxfloatproperty.h"
#include "oxgrouppathdlg.h"
#include "oxlight.h"
#include "oxpropertywgt.h"
#include "oxquestions.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Plays the user in the next path dialog that is answered: notes what it
// showed and, when given a text, types it before the dialog closes.
class PropertiesViewDialogTyper : public QObject {
public:
    // The filter sits on the application because the view creates its dialogs itself and the test
    // has no pointer to them. A null text means that nothing is typed; an empty but non-null text
    // would be typed.
    explicit PropertiesViewDialogTyper(const QString& typed = QString()) : m_typed(typed) { qApp->installEventFilter(this); }
    ~PropertiesViewDialogTyper() override { qApp->removeEventFilter(this); }

    QString shownTitle;
    QString shownText;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<OxGroupPathDlg*>(watched);
        // As the dialog hides it still exists, so its fields can be read, and a text set now is
        // the one the view picks up. The null title doubles as the "not yet used" mark: after one
        // dialog, this object leaves later ones alone.
        if (dialog && event->type() == QEvent::HideToParent && shownTitle.isNull()) {
            shownTitle = dialog->windowTitle();
            // Read before setPath() below, which would otherwise overwrite the text the dialog had
            // offered.
            shownText = dialog->getPath();
            if (!m_typed.isNull())
                dialog->setPath(m_typed);
        }
        // The event is only watched, so it goes on to its receiver.
        return false;
    }

private:
    QString m_typed;
};

struct PropertiesViewFixture {
    PropertiesViewFixture()
    {
        // The queued answers are static state; one left over from another test would answer the
        // wrong dialog here. The destructor resets them for the same reason.
        OxQuestions::reset();
        // The hidden property stands second, so indexes in the element and rows in the view
        // differ: "Gain" is property 3 but the third row.
        for (const char* name : {"Roughness", "Hidden", "Tint", "Gain"}) {
            auto* property = new OxFloatProperty(QString::fromLatin1(name));
            property->setLabel(QString::fromLatin1(name));
            element.addProperty(property);
        }
        element.findProperty(QStringLiteral("Hidden"))->setHidden(true);
        element.findProperty(QStringLiteral("Tint"))->setPath(QStringLiteral("/Group/Sub"));
        view.resize(300, 400);
        view.setElement(&element);
        view.show();
    }
    ~PropertiesViewFixture() { OxQuestions::reset(); }

    QStringList shownNames() const
    {
        QStringList names;
        for (OxPropertyWgt* widget : view.getPropertyWidgets())
            names << widget->getFirstProperty()->getName();
        return names;
    }

    // Right-clicks the viewport at `pos`; `use` runs on the menu that opens.
    // Returns the menu's entries, or "none".
    QStringList rightClick(QPoint pos, const std::function<void(QMenu*)>& use = nullptr)
    {
        // Stays as it is when no popup is active by the time the timer fires.
        QStringList entries{"none"};
        // Queued before the event is sent, because a menu that runs its own event loop does not
        // return until it is closed; the timer then fires inside that loop.
        QTimer::singleShot(0, [&entries, use] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                entries.clear();
                for (QAction* action : menu->actions())
                    entries << action->text();
                if (use)
                    use(menu);
                // Ends the menu, and with it any loop it runs, so that sendEvent() below can
                // return.
                menu->close();
            }
        });
        QWidget* viewport = view.viewport();
        // A context menu event carries both the local and the global position, and both must name
        // the same point.
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, viewport->mapToGlobal(pos));
        QApplication::sendEvent(viewport, &event);
        // If no menu opened, the timer is still pending. It has to fire before this method
        // returns, since its lambda refers to the local list.
        QApplication::processEvents();
        return entries;
    }

    // Right-clicks the row of the named property and chooses the entry.
    void choose(const QString& property, const QString& entry)
    {
        for (OxPropertyWgt* widget : view.getPropertyWidgets()) {
            if (widget->getFirstProperty()->getName() != property)
                continue;
            // rightClick() expects viewport coordinates, so the row's centre is mapped up from the
            // row's own.
            const QPoint centre = widget->mapTo(view.viewport(), widget->rect().center());
            // An entry that is not in the menu triggers nothing and is not reported here; the
            // caller's checks have to notice it.
            rightClick(centre, [&entry](QMenu* menu) {
                for (QAction* action : menu->actions())
                    if (action->text() == entry)
                        action->trigger();
            });
            // Leaves the loop at once, as the chosen entry may have changed the rows being walked.
            return;
        }
        // Without this a misspelt or hidden property would let the test go on as if the entry had
        // been chosen.
        ADD_FAILURE() << "no row for " << qPrintable(property);
    }

    // Declared before the view and so destroyed after it, which keeps the view from outliving the
    // element it shows.
    OxElement element{QStringLiteral("Brick User")};
    OxBrickUserPropertiesView view;
};

TEST(BrickUserPropertiesView, ShowsVisiblePropertiesInOrderAndFollowsTheElement)
{
    PropertiesViewFixture f;
    EXPECT_EQ(f.shownNames(), (QStringList{"Roughness", "Tint", "Gain"}));
    // The names are read right after the change with no events processed in between, so the view
    // has to follow the signal directly.
    f.element.addProperty(new OxFloatProperty(QStringLiteral("Added")));
    EXPECT_EQ(f.shownNames(), (QStringList{"Roughness", "Tint", "Gain", "Added"}));

    // Destroyed before the fixture's view, so the view must have let go of it by the end of the
    // test; setElement(nullptr) does that.
    OxElement other(QStringLiteral("Other"));
    other.addProperty(new OxFloatProperty(QStringLiteral("Own")));
    f.view.setElement(&other);
    EXPECT_EQ(f.shownNames(), QStringList{"Own"});
    f.element.removeProperty(QStringLiteral("Added"));
    EXPECT_EQ(f.shownNames(), QStringList{"Own"}) << "the old element's signals no longer reach the view";
    f.view.setElement(nullptr);
    EXPECT_TRUE(f.shownNames().isEmpty());
}

TEST(BrickUserPropertiesView, ContextMenuOpensOnPropertyRowsOnly)
{
    PropertiesViewFixture f;
    // Five pixels above the viewport's bottom edge, which lies below the three rows of a view 400
    // pixels high.
    const QPoint below(10, f.view.viewport()->height() - 5);
    EXPECT_EQ(f.rightClick(below), QStringList{"none"});
    OxPropertyWgt* row = f.view.getPropertyWidgets().first();
    EXPECT_EQ(f.rightClick(row->mapTo(f.view.viewport(), QPoint(5, 5))), (QStringList{"Change Internal Name", "Regroup"}));
}

TEST(BrickUserPropertiesView, RenamingToATakenNameMovesTheOtherPropertyAside)
{
    PropertiesViewFixture f;
    PropertiesViewDialogTyper typer(QStringLiteral("Gain"));
    // The answer is queued before choose(), because the dialog opens and is answered within that
    // call.
    OxQuestions::queueDialogResult(QDialog::Accepted);
    f.choose(QStringLiteral("Roughness"), QStringLiteral("Change Internal Name"));
    EXPECT_EQ(typer.shownTitle, QStringLiteral("Rename Property"));
    EXPECT_EQ(typer.shownText, QStringLiteral("Roughness"));
    int named = 0;
    // Adds one for each match, so a second property still called "Gain" would give 2.
    for (int i = 0; i < f.element.getNumProperties(); ++i)
        named += f.element.getProperty(i)->getName() == QLatin1String("Gain");
    EXPECT_EQ(named, 1);
    EXPECT_EQ(f.element.getProperty(0)->getName(), QStringLiteral("Gain"));
    // The property that held the name gives way: property 0 goes from "Roughness" to "Gain", and
    // property 3 from "Gain" to "Gain1".
    EXPECT_EQ(f.element.getProperty(3)->getName(), QStringLiteral("Gain1"));

    // A cancelled dialog renames nothing.
    OxQuestions::queueCancel();
    // The typer has already served its one dialog, so nothing is typed into this one.
    f.choose(QStringLiteral("Tint"), QStringLiteral("Change Internal Name"));
    EXPECT_NE(f.element.findProperty(QStringLiteral("Tint")), nullptr);
}

TEST(BrickUserPropertiesView, RegroupingShowsThePathWithoutItsSlashAndStoresTheText)
{
    PropertiesViewFixture f;
    {
        // Types nothing, and its scope ends before the next typer is made, so the two never watch
        // the same dialog.
        PropertiesViewDialogTyper unchanged;
        OxQuestions::queueDialogResult(QDialog::Accepted);
        f.choose(QStringLiteral("Tint"), QStringLiteral("Regroup"));
        EXPECT_EQ(unchanged.shownText, QStringLiteral("Group/Sub"));
        EXPECT_EQ(unchanged.shownTitle, QStringLiteral("Create New Property Group Path..."));
    }
    // The accepted text is stored as it stands: "/Group/Sub" was shown without its slash and comes
    // back that way, while "/Shading", typed with a slash below, keeps it.
    EXPECT_EQ(f.element.findProperty(QStringLiteral("Tint"))->getPath(), QStringLiteral("Group/Sub"));

    PropertiesViewDialogTyper typer(QStringLiteral("/Shading"));
    OxQuestions::queueDialogResult(QDialog::Accepted);
    f.choose(QStringLiteral("Gain"), QStringLiteral("Regroup"));
    EXPECT_EQ(f.element.findProperty(QStringLiteral("Gain"))->getPath(), QStringLiteral("/Shading"));
    // The list already holds a path the view is about to report, so the count of 1 shows that
    // paths are merged without duplicates.
    QStringList paths{QStringLiteral("/Shading")};
    f.view.propertyGroupPaths(paths);
    EXPECT_EQ(paths.count(QStringLiteral("/Shading")), 1);
    EXPECT_TRUE(paths.contains(QStringLiteral("Group/Sub")));
}

TEST(BrickUserPropertiesView, ReservedNamesFollowTheElementKind)
{
    OxDefaultMaterial material;
    QStringList materialNames;
    // Gathers the material's names in property order, up to and including "Index of Refraction";
    // whatever follows is not expected among the reserved names.
    for (int i = 0; i < material.getNumProperties(); ++i) {
        materialNames << material.getProperty(i)->getName();
        if (materialNames.last() == QLatin1String("Index of Refraction"))
            break;
    }
    // If that property were missing, the loop would have gathered every name and the table below
    // would expect too much.
    ASSERT_EQ(materialNames.last(), QStringLiteral("Index of Refraction"));
    OxLight light;
    OxCamera camera;
    OxElement other;
    struct Case {
        OxElement* element;
        QStringList names;
    };
    const Case cases[] = {
        {&material, materialNames},
        {&light, {"Color", "Intensity", "Shadow Type", "Shadow Bias", "Shadow Softness", "Illumination", "Spread Angle"}},
        {&camera, {"Background Color"}},
        {&other, {"Color"}},
    };
    OxBrickUserPropertiesView view;
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.element->metaObject()->className()));
        view.setElement(c.element);
        // Starting with "Color" tests the merge: the light adds its other six names after it,
        // while the plain element adds nothing.
        QStringList names{QStringLiteral("Color")};
        view.reservedPropertyNames(names);
        QStringList expected{QStringLiteral("Color")};
        for (const QString& name : c.names)
            if (!expected.contains(name))
                expected << name;
        EXPECT_EQ(names, expected) << "each name once, after what the list held";
    }
    // Without an element no names are reserved, so the empty list passed in stays empty.
    view.setElement(nullptr);
    QStringList none;
    view.reservedPropertyNames(none);
    EXPECT_TRUE(none.isEmpty());
}

// Kept apart in a child process: once closing, the application stays so.
TEST(BrickUserPropertiesViewDeathTest, PropertySignalsDoNotRebuildWhileTheApplicationCloses)
{
    PropertiesViewFixture f;
    // The block runs in a child process, whose exit code carries the result back: 0 while the view
    // still has its three rows, 1 if the late property changed their number. _Exit() ends the
    // child without running destructors.
    EXPECT_EXIT(
        {
            QMetaObject::invokeMethod(qApp, "aboutToQuit");
            f.element.addProperty(new OxFloatProperty(QStringLiteral("Late")));
            emit f.element.propertyTreeChanged();
            std::_Exit(f.view.getPropertyWidgets().size() == 3 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
