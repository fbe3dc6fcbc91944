/*
 * Reads a settings list as text and clicks its cells with real mouse events. The answer to a menu
 * is queued before the click, because the click does not return until the menu is done.
 */
#include "oxsettingslistclicks.h"

#include "oxquestions.h"

#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>

namespace oxtest {

QStringList listRows(const QTreeWidget& list)
{
    QStringList rows;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list.topLevelItem(i);
        rows << row->text(0) + QLatin1Char('|') + row->text(1) + QLatin1Char('|') + row->text(2);
    }
    return rows;
}

void clickListColumn(QTreeWidget* list, QTreeWidgetItem* row, int column)
{
    const QRect rect = list->visualItemRect(row);
    // The viewport position allows for horizontal scrolling; half the width aims at the column's
    // middle.
    const int x = list->header()->sectionViewportPosition(column) + list->header()->sectionSize(column) / 2;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, rect.center().y()));
}

QString clickAndChoose(QTreeWidget* list, QTreeWidgetItem* row, int column, int choice)
{
    OxQuestions::reset();
    if (choice >= 0)
        OxQuestions::queueChoice(choice);
    else
        OxQuestions::queueCancel();
    clickListColumn(list, row, column);
    // An answer still pending means no menu opened, which gives an empty string.
    const QString asked = OxQuestions::pendingAnswers() == 0 ? OxQuestions::askedQuestions().value(0) : QString();
    OxQuestions::reset();
    return asked;
}

} // namespace oxtest
