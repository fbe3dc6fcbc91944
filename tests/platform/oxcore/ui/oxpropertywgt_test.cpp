#include "oxpropertywgt.h"

#include "oxapp.h"
#include "oxboolproperty.h"
#include "oxboolpropertywgt.h"
#include "oxclassfactory.h"
#include "oxcolorproperty.h"
#include "oxenumproperty.h"
#include "oxfloatproperty.h"
#include "oxfloatpropertywgt.h"
#include "oxfloatslider.h"
#include "oxintproperty.h"
#include "oxintpropertywgt.h"
#include "oxquestions.h"
#include "oxstringproperty.h"
#include "oxstringpropertywgt.h"
#include "oxuitestutil.h"
#include "oxundostack.h"

#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Makes the widget a property asks for, by class name through the registered factories.
std::unique_ptr<OxPropertyWgt> makeWidgetFor(OxProperty* property)
{
    const OxClassFactory* factory = oxApp->findClassFactory(property->getWidgetClass());
    if (!factory)
        return nullptr;
    std::unique_ptr<OxPropertyWgt> widget(qobject_cast<OxPropertyWgt*>(factory->newInstance()));
    if (widget) {
        widget->addProperty(property);
        widget->resize(320, 24);
        widget->show();
    }
    return widget;
}

class PropertyWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OxQuestions::setUnattended(true);
        oxUndoStack->clear();
    }
    void TearDown() override { OxQuestions::reset(); }
};

TEST_F(PropertyWidgetTest, EveryPropertyKindGetsItsWidgetByClassName)
{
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
    widget->addProperty(&second);
    auto* floatWidget = qobject_cast<OxFloatPropertyWgt*>(widget.get());
    ASSERT_NE(floatWidget, nullptr);

    const int steps = oxUndoStack->count();
    oxtest::dragSlider(*floatWidget->getSlider(), 40);
    EXPECT_NE(first.getValue(), 0.0f);
    EXPECT_EQ(second.getValue(), first.getValue()) << "one widget drives both";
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
    EXPECT_LE(oxUndoStack->count(), steps + 1);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty());
}

} // namespace
