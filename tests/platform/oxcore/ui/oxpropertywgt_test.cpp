/*
 * Creates rows for properties through the registered class factories and edits them as a user
 * would, by drag, click, typed text and dialog. An edit goes from the row's control to every
 * property the row holds and then onto the shared undo stack, where one edit is one step with the
 * property's label as caption. The fixture empties that stack and makes questions unattended, so
 * the tests compare step counts with a number taken just before the edit and queue an answer
 * before opening a dialog. Each property is created before its row and so outlives it.
 */
#include "oxpropertywgt.h"

#include "oxapp.h"
#include "oxboolproperty.h"
#include "oxboolpropertywgt.h"
#include "oxclassfactory.h"
#include "oxcolorproperty.h"
#include "oxcolorpropertywgt.h"
#include "oxenumproperty.h"
#include "oxfloatproperty.h"
#include "oxfloatpropertywgt.h"
#include "oxfloatslider.h"
#include "oxintproperty.h"
#include "oxintpropertywgt.h"
#include "oxmainwindow.h"
#include "oxquestions.h"
#include "oxstringproperty.h"
#include "oxstringpropertywgt.h"
#include "oxuitestutil.h"
#include "oxundostack.h"

#include <QCheckBox>
#include <QDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Makes the widget a property asks for, by class name through the registered factories.
std::unique_ptr<OxPropertyWgt> makeWidgetFor(OxProperty* property)
{
    // The result is empty in two cases: no factory is registered under the name the property
    // gives, or the object it makes is not an OxPropertyWgt.
    const OxClassFactory* factory = oxApp->findClassFactory(property->getWidgetClass());
    if (!factory)
        return nullptr;
    std::unique_ptr<OxPropertyWgt> widget(qobject_cast<OxPropertyWgt*>(factory->newInstance()));
    if (widget) {
        widget->addProperty(property);
        // The simulated drags and clicks need a slider with a real size, and isVisible() is true
        // only for a widget that has been shown.
        widget->resize(320, 24);
        widget->show();
    }
    return widget;
}

class PropertyWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An unanswered dialog is then declined and listed as unexpected rather than waiting for a
        // user. The stack is shared by the whole program, so steps from an earlier test would
        // otherwise stay on it.
        OxQuestions::setUnattended(true);
        oxUndoStack->clear();
    }
    void TearDown() override { OxQuestions::reset(); }
};

TEST_F(PropertyWidgetTest, EveryPropertyKindGetsItsWidgetByClassName)
{
    // The last row is the general case: a plain OxProperty, with no kind of its own, gets the
    // basic widget.
    const std::vector<std::pair<std::shared_ptr<OxProperty>, QString>> cases = {
        {std::make_shared<OxFloatProperty>(QStringLiteral("f")), QStringLiteral("OxFloatPropertyWgt")},
        {std::make_shared<OxIntProperty>(QStringLiteral("i")), QStringLiteral("OxIntPropertyWgt")},
        {std::make_shared<OxBoolProperty>(QStringLiteral("b")), QStringLiteral("OxBoolPropertyWgt")},
        {std::make_shared<OxEnumProperty>(QStringLiteral("e")), QStringLiteral("OxEnumPropertyWgt")},
        {std::make_shared<OxColorProperty>(QStringLiteral("c")), QStringLiteral("OxColorPropertyWgt")},
        {std::make_shared<OxStringProperty>(QStringLiteral("s")), QStringLiteral("OxStringPropertyWgt")},
        {std::make_shared<OxProperty>(QStringLiteral("p")), QStringLiteral("OxBasicPropertyWgt")},
    };
    for (const auto& [property, widgetClass] : cases) {
        property->setLabel(QStringLiteral("Label of ") + property->getName());
        std::unique_ptr<OxPropertyWgt> widget = makeWidgetFor(property.get());
        ASSERT_NE(widget, nullptr) << qPrintable(widgetClass);
        // The meta object names the class of the object actually made, although the pointer is
        // only an OxPropertyWgt.
        EXPECT_EQ(QString::fromLatin1(widget->metaObject()->className()), widgetClass);
        EXPECT_EQ(widget->getFirstProperty(), property.get());
        // Selecting the widget selects its properties (the favourites read that).
        widget->setSelected(true);
        EXPECT_TRUE(property->isSelected());
        widget->removeAllProperties();
        EXPECT_EQ(widget->getFirstProperty(), nullptr);
        EXPECT_TRUE(property->isSelected()) << "releasing the widget leaves the property's own state alone";
    }
}

TEST_F(PropertyWidgetTest, SliderDragIsOneUndoStepNamedAfterTheProperty)
{
    OxFloatProperty first(QStringLiteral("xTran"));
    first.setLabel(QStringLiteral("xTran"));
    OxFloatProperty second(QStringLiteral("xTran"));
    second.setLabel(QStringLiteral("xTran"));
    auto widget = makeWidgetFor(&first);
    // The row now holds two properties; the slider has to write to both, and a single undo has to
    // take both back to 0.
    widget->addProperty(&second);
    auto* floatWidget = qobject_cast<OxFloatPropertyWgt*>(widget.get());
    ASSERT_NE(floatWidget, nullptr);

    const int steps = oxUndoStack->count();
    oxtest::dragSlider(*floatWidget->getSlider(), 40);
    EXPECT_NE(first.getValue(), 0.0f);
    EXPECT_EQ(second.getValue(), first.getValue()) << "one widget drives both";
    // The value may change many times on the way, yet the whole drag has to end up as one step.
    EXPECT_EQ(oxUndoStack->count(), steps + 1);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("xTran"));
    oxUndoStack->undo();
    EXPECT_EQ(first.getValue(), 0.0f);
    EXPECT_EQ(second.getValue(), 0.0f);

    // Escape during a drag restores the value and records nothing.
    oxtest::dragSlider(*floatWidget->getSlider(), 40, true);
    EXPECT_EQ(first.getValue(), 0.0f);
    EXPECT_EQ(oxUndoStack->count(), steps + 1) << "the undone step waits for redo; no new one";
    EXPECT_FALSE(widget->isEditingProperties());

    // Typing a value is one step as well.
    oxtest::clickMouse(floatWidget->getSlider(), floatWidget->getSlider()->textRect().center());
    auto* editor = floatWidget->getSlider()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("12.5"));
    // setText() alone does not emit editingFinished(), so the signal is sent by hand to commit the
    // text.
    emit editor->editingFinished();
    EXPECT_FLOAT_EQ(first.getValue(), 12.5f);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("xTran"));
}

TEST_F(PropertyWidgetTest, ClickAndTextEditsAreOneStepEach)
{
    OxBoolProperty flag(QStringLiteral("visible"));
    flag.setLabel(QStringLiteral("Visible"));
    auto boolWidget = makeWidgetFor(&flag);
    const int steps = oxUndoStack->count();
    // click() toggles the box and emits clicked() as a user's click does; setChecked() would emit
    // only toggled().
    qobject_cast<OxBoolPropertyWgt*>(boolWidget.get())->getCheckBox()->click();
    EXPECT_TRUE(flag.getBoolValue());
    EXPECT_EQ(oxUndoStack->count(), steps + 1);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Visible"));

    OxStringProperty text(QStringLiteral("note"));
    text.setLabel(QStringLiteral("Note"));
    auto textWidget = makeWidgetFor(&text);
    QLineEdit* edit = qobject_cast<OxStringPropertyWgt*>(textWidget.get())->getLineEdit();
    edit->setText(QStringLiteral("hello"));
    emit edit->editingFinished();
    EXPECT_EQ(text.getValue(), QStringLiteral("hello"));
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Note"));
    // The same text again changes nothing and records nothing.
    const int afterText = oxUndoStack->count();
    // Qt emits editingFinished() also when the field merely loses the focus, so a row that
    // recorded every signal would fill the stack with empty steps.
    emit edit->editingFinished();
    EXPECT_EQ(oxUndoStack->count(), afterText);
    // The widget follows changes made elsewhere.
    text.setValue(QStringLiteral("other"));
    EXPECT_EQ(edit->text(), QStringLiteral("other"));
}

TEST_F(PropertyWidgetTest, MouseOverModeAndOptionsDialog)
{
    OxIntProperty count(QStringLiteral("count"));
    count.setLabel(QStringLiteral("Count"));
    auto widget = makeWidgetFor(&count);
    auto* intWidget = qobject_cast<OxIntPropertyWgt*>(widget.get());
    ASSERT_NE(intWidget, nullptr);
    intWidget->setIsMouseOverSlider(true);
    EXPECT_FALSE(intWidget->getSlider()->isVisible()) << "hidden until the mouse comes";
    QEvent enter(QEvent::Enter);
    // sendEvent() delivers at once and does not take over the event, so a local event will do and
    // the slider can be checked on the next line.
    QCoreApplication::sendEvent(intWidget, &enter);
    EXPECT_TRUE(intWidget->getSlider()->isVisible());
    intWidget->setIsMouseOverSlider(false);
    EXPECT_TRUE(intWidget->getSlider()->isVisible());

    // The options dialog goes through the question seam; declining changes nothing.
    const int steps = oxUndoStack->count();
    OxQuestions::queueCancel();
    EXPECT_FALSE(intWidget->doOptionsDialog());
    OxQuestions::queueDialogResult(QDialog::Accepted);
    EXPECT_TRUE(intWidget->doOptionsDialog());
    EXPECT_EQ(count.getLabel(), QStringLiteral("Count"));
    // Accepting the dialog without a change may add one step or none; the test allows both, but no
    // more than one.
    EXPECT_LE(oxUndoStack->count(), steps + 1);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty());
}

} // namespace

namespace {

// The parent of every dialog that gets a title while it has one.
class DialogParentSpy : public QObject {
public:
    // A filter on the application object sees the events of every object in the main thread, so
    // the dialogs need not be known beforehand.
    DialogParentSpy() { qApp->installEventFilter(this); }
    ~DialogParentSpy() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        // Setting a window title sends this event. A dialog titled before it has a parent is not
        // recorded, and one whose title changes twice is recorded twice, which the size check in
        // the test would show.
        if (event->type() == QEvent::WindowTitleChange && dialog && dialog->parentWidget())
            parents << dialog->parentWidget();
        // Returning false passes the event on, so the dialogs behave as they would without the
        // spy.
        return false;
    }
    // The dialogs' parents are only compared by address; the list owns nothing.
    QList<QObject*> parents;
};

} // namespace

// A row shown on a graphics canvas (a brick of the mixer) opens its dialogs as
// windows of their own: a dialog parented into the canvas would be drawn
// inside it, under other items, with its buttons cut off.
TEST_F(PropertyWidgetTest, DialogsOfARowOnACanvasAreWindowsOutsideIt)
{
    OxColorProperty colour(QStringLiteral("colour"));
    OxIntProperty count(QStringLiteral("count"));
    struct Case {
        const char* name;
        OxProperty* property;
        // The two rows open their dialogs through different methods, so each case brings a
        // function that casts to its own row class and returns whether the dialog was accepted.
        std::function<bool(OxPropertyWgt*)> open;
    };
    const QList<Case> cases = {
        {"colour chooser", &colour, [](OxPropertyWgt* row) { return qobject_cast<OxColorPropertyWgt*>(row)->chooseColor(); }},
        {"slider options", &count, [](OxPropertyWgt* row) { return qobject_cast<OxIntPropertyWgt*>(row)->doOptionsDialog(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        // As a child of the window, the view has that window as its top level, which is the
        // expected parent when there is no main window.
        auto* view = new QGraphicsView(&window);
        QGraphicsScene canvas;
        view->setScene(&canvas);
        window.show();
        std::unique_ptr<OxPropertyWgt> onCanvas = makeWidgetFor(c.property);
        ASSERT_NE(onCanvas, nullptr);
        // The canvas's proxy takes the row over; the row leaves it before both go.
        QGraphicsProxyWidget* proxy = canvas.addWidget(onCanvas.get());
        std::unique_ptr<OxPropertyWgt> plain = makeWidgetFor(c.property);
        DialogParentSpy spy;
        OxQuestions::queueDialogResult(QDialog::Accepted);
        // The canvas row opens first and the plain row second; the checks below read the recorded
        // parents in that order, as 0 and 1.
        EXPECT_TRUE(c.open(onCanvas.get()));
        OxQuestions::queueDialogResult(QDialog::Accepted);
        EXPECT_TRUE(c.open(plain.get()));
        ASSERT_EQ(spy.parents.size(), 2);
        QWidget* expected = oxApp->getInterface() ? static_cast<QWidget*>(oxApp->getInterface()) : &window;
        EXPECT_EQ(spy.parents.at(0), expected) << "the main window, else the canvas view's window";
        EXPECT_EQ(spy.parents.at(1), plain.get()) << "a row off any canvas keeps its dialogs";
        // addWidget() gave the row to the proxy while the unique_ptr still holds it. Taking it out
        // again leaves the unique_ptr as the only owner, so the row is deleted once.
        proxy->setWidget(nullptr);
    }
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty());
}
