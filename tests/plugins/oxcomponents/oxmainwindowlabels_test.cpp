#include "oxapp.h"
#include "oxappsettings.h"
#include "oxcomponentstest.h"
#include "oxmainwindow.h"
#include "oxpane.h"
#include "oxpanemgr.h"
#include "oxscene.h"
#include "oxtestfigure.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The labels and buttons of the window that show less than their text:
// wider hints than widths, or, for wrapping labels, taller than they are,
// unless the text is cut short with its whole in the tool tip.
QStringList clippedTexts(const QWidget* window)
{
    QStringList clipped;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        if ((!label && !button) || !widget->isVisible())
            continue;
        const QString text = label ? label->text() : button->text();
        const bool wraps = label && label->wordWrap();
        bool fits =
            wraps ? label->heightForWidth(label->width()) <= label->height() : widget->sizeHint().width() <= widget->width();
        // A button without text shows an icon, which must fit, or an arrow or
        // check mark drawn to its size.
        if (button && text.isEmpty())
            fits = button->icon().isNull() ||
                   (button->iconSize().width() <= button->width() && button->iconSize().height() <= button->height());
        // A text cut short with "…" shows whole in the tool tip.
        fits = fits || (!text.isEmpty() && widget->toolTip() == text);
        QStringList place;
        for (const QWidget* parent = widget; parent && parent != window; parent = parent->parentWidget())
            place.prepend(parent->objectName().isEmpty() ? QString::fromLatin1(parent->metaObject()->className())
                                                         : parent->objectName());
        if (!fits)
            clipped << QStringLiteral("%1 \"%2\": hint %3 in %4 x %5")
                           .arg(place.join(QLatin1Char('/')), text)
                           .arg(wraps ? label->heightForWidth(label->width()) : widget->sizeHint().width())
                           .arg(widget->width())
                           .arg(widget->height());
    }
    return clipped;
}

class MainWindowLabels : public oxtest::ComponentsTest {};

} // namespace

TEST_F(MainWindowLabels, NoTextIsClippedAtTheDefaultSize)
{
    // The window as it first opens, without a layout saved by earlier tests.
    oxApp->destroyInterface();
    OxAppSettings(QStringLiteral("MainWindow")).removeValue(QStringLiteral("State"));
    showMainWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(window->size(), QSize(1024, 720));
    oxScene->setPrimarySelection(oxtest::addTestFigure(QStringLiteral("Figure 1")));
    settle();
    OxPane* parameters = oxApp->getPaneMgr()->findPane(QStringLiteral("OxPropertiesPane"));
    ASSERT_NE(parameters, nullptr);
    EXPECT_TRUE(parameters->isVisible()) << "the dock opens on the Parameters pane";
    // Every pane in turn, as a user opens them one by one.
    for (OxPane* pane : oxApp->getPaneMgr()->getPanes()) {
        const QString paneClass = QString::fromLatin1(pane->metaObject()->className());
        SCOPED_TRACE(paneClass.toStdString());
        oxApp->getPaneMgr()->showPane(paneClass);
        settle();
        const QStringList clipped = clippedTexts(window);
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
    }
}
