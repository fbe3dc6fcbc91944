#pragma once

#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "oxenumslider.h"

namespace propertydlgtest {

const QString kPlaceholder = QStringLiteral("<Double-Click to Add/Rename>");

template <class Widget> Widget* child(const QWidget& parent, const char* name)
{
    auto* widget = parent.findChild<Widget*>(QLatin1String(name));
    EXPECT_TRUE(widget) << name;
    return widget;
}

// Double-clicks `column` of `row` and, when an editor opens, types `text`
// and presses Return; false when no editor opened.
inline bool renameEnumRow(QTreeWidget* list, int row, int column, const QString& text)
{
    emit list->itemDoubleClicked(list->topLevelItem(row), column);
    auto* editor = list->viewport()->findChild<QLineEdit*>();
    if (!editor)
        return false;
    editor->setText(text);
    // The delegate commits and closes the editor through a queued call.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

// Types each text into the placeholder row.
inline void addEnumItems(QTreeWidget* list, const QStringList& texts)
{
    for (const QString& text : texts)
        ASSERT_TRUE(renameEnumRow(list, list->topLevelItemCount() - 1, 1, text));
}

// "Int Val|text" per row.
inline QStringList enumRows(const QTreeWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(0) + QLatin1Char('|') + list->topLevelItem(i)->text(1);
    return texts;
}

// The rows of `texts` in order, then the placeholder.
inline QStringList expectedEnumRows(const QStringList& texts)
{
    QStringList rows;
    for (int i = 0; i < texts.size(); ++i)
        rows << QString::number(i) + QLatin1Char('|') + texts[i];
    rows << QLatin1Char('|') + kPlaceholder;
    return rows;
}

inline QStringList sliderItems(const OxEnumSlider* slider)
{
    QStringList texts;
    for (int i = 0; i < slider->getNumValues(); ++i)
        texts << slider->getItem(i);
    return texts;
}

} // namespace propertydlgtest
