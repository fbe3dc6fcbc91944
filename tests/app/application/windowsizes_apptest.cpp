// The panes at the window's first size and at the smallest one (500 x 400):
// their labels show whole, and the dock takes its room back when the window
// grows again.
#include "oxapplicationtest.h"

#include "oxmainwindow.h"
#include "oxpane.h"
#include "oxpanemgr.h"

#include <QAbstractButton>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

const QSize kSmallest(500, 400);

// Measures the widgets as they are laid out, so each test lets the window settle after a resize or
// a page change before it looks.
class WindowSizes : public oxtest::ApplicationTest {
protected:
    // The visible labels and buttons under `root` whose text is wider than
    // they are, or that reach past the sides of `dock` (a pane may scroll up
    // and down, never sideways).
    static QString cutTexts(QWidget* root, const QDockWidget* dock)
    {
        QStringList cut;
        const auto check = [&](QWidget* widget, const QString& text, int room) {
            // Widgets on hidden pages have no layout worth measuring, so only visible ones with a
            // text are checked.
            if (!widget->isVisible() || text.isEmpty())
                return;
            // Mnemonic marks are not drawn as characters: "&Bake" has to be measured as "Bake".
            const QString plain = QString(text).remove(QLatin1Char('&'));
            const QRect shown(widget->mapTo(dock, QPoint(0, 0)), widget->size());
            // QRect::right() is left + width - 1. In a dock 300 wide, a widget whose last column
            // is 299 still fits and one at 300 does not.
            if (widget->fontMetrics().horizontalAdvance(plain) > room || shown.left() < 0 || shown.right() >= dock->width())
                cut << plain;
        };
        // Labels that wrap are left out, since a text wider than the label just runs on to another
        // line.
        for (QLabel* label : root->findChildren<QLabel*>())
            if (!label->wordWrap())
                check(label, label->text(), label->contentsRect().width());
        // A push button 100 wide has 92 for its text; other kinds of button have 80.
        for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
            // Buttons, check boxes and radios keep room for their box or frame.
            check(button, button->text(), button->width() - (button->inherits("QPushButton") ? 8 : 20));
        // An empty result means nothing is cut; otherwise the failure message lists the texts
        // concerned.
        return cut.join(QStringLiteral(", "));
    }
    // Shows the pane whose dock bears `title` on its page `tab`; its dock.
    QDockWidget* showPage(const QString& title, const QString& tab)
    {
        // The dock is taken as the direct parent of the widget showPane returns. If either is
        // missing the result is null, and the loop below has no tabs to visit.
        QWidget* scroller = showPane(title);
        QDockWidget* dock = scroller ? qobject_cast<QDockWidget*>(scroller->parentWidget()) : nullptr;
        for (QTabWidget* tabs : dock ? dock->findChildren<QTabWidget*>() : QList<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i).remove(QLatin1Char('&')) == tab)
                    tabs->setCurrentIndex(i);
        settle();
        return dock;
    }
};

TEST_F(WindowSizes, TheShaderBakersLabelsShowWholeInTheSmallestWindowAndTheDockWidensAgain)
{
    const QSize first = window->size();
    QDockWidget* dock = showPage(QStringLiteral("Shader"), QStringLiteral("Shader Baker"));
    ASSERT_NE(dock, nullptr);
    // Remembered before the window shrinks, as the width to which the dock has to return.
    const int firstWidth = dock->width();
    auto* baker = dock->findChild<QScrollArea*>(QStringLiteral("ShaderBaker"));
    ASSERT_NE(baker, nullptr);
    EXPECT_EQ(cutTexts(baker, dock), QString()) << "at " << first.width() << " x " << first.height();

    window->resize(kSmallest);
    settle();
    // The window may refuse a size below its own minimum, and the checks that follow would then
    // say nothing about the smallest one.
    ASSERT_EQ(window->size(), kSmallest);
    screenshot(QStringLiteral("smallest"));
    const OxPane* pane = window->getPaneMgr()->findPane(QStringLiteral("OxMaterialPane"));
    ASSERT_NE(pane, nullptr);
    EXPECT_GE(dock->width(), pane->minimumSizeHint().width()) << "the dock keeps what its pane needs: " << dock->width();
    EXPECT_EQ(cutTexts(baker, dock), QString()) << "at the smallest window";
    // Whole-number arithmetic: 500 * 4 / 10 asks for at least 200 pixels.
    EXPECT_GE(window->centralWidget()->width(), kSmallest.width() * 4 / 10) << "the viewports keep their room";

    window->resize(first);
    settle();
    // The tolerance works both ways: the dock may end neither more than 10 pixels narrower nor
    // more than 10 wider than it began.
    EXPECT_NEAR(dock->width(), firstWidth, 10) << "the dock takes its room back";
    screenshot(QStringLiteral("grown-again"));
}

TEST_F(WindowSizes, TheCatalogsHeaderAndTheStepsShowWholeInTheSmallestWindow)
{
    window->resize(kSmallest);
    settle();
    QDockWidget* catalog = showPage(QStringLiteral("Shader Builder"), QStringLiteral("Catalog"));
    ASSERT_NE(catalog, nullptr);
    QTreeWidget* outline = nullptr;
    // The header text picks the tree, as the dock can hold several and hidden ones do not count.
    for (QTreeWidget* tree : catalog->findChildren<QTreeWidget*>())
        if (tree->isVisible() && tree->headerItem()->text(0) == QLatin1String("Shader Categories"))
            outline = tree;
    ASSERT_NE(outline, nullptr);
    EXPECT_GE(outline->header()->sectionSize(0),
              outline->header()->fontMetrics().horizontalAdvance(QStringLiteral("Shader Categories")));
    screenshot(QStringLiteral("catalog"));

    QDockWidget* steps = showPage(QStringLiteral("Steps"), QString());
    ASSERT_NE(steps, nullptr);
    OxPane* stepsPane = window->getPaneMgr()->findPane(QStringLiteral("OxScriptedStepsPane"));
    ASSERT_NE(stepsPane, nullptr);
    // Called by name through the meta-object, so the pane's own class is not needed here.
    // invokeMethod returns false when no invokable method matches the name and arguments, and the
    // test stops there.
    ASSERT_TRUE(QMetaObject::invokeMethod(stepsPane, "addStep", Q_ARG(QString, QStringLiteral("Pose the Figure for Rendering")),
                                          Q_ARG(QString, QStringLiteral("a.kya"))));
    // The new step needs its place in the layout before its texts are measured.
    settle();
    EXPECT_EQ(cutTexts(steps->widget(), steps), QString());
    screenshot(QStringLiteral("steps"));
}

} // namespace
