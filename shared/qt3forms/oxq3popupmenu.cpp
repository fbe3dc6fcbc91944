#include "oxq3popupmenu.h"

#include "oxquestions.h"

OxQ3PopupMenu::OxQ3PopupMenu(QWidget* parent) : QMenu(parent) {}

int OxQ3PopupMenu::insertItem(const QString& text, int id)
{
    if (id < 0)
        id = m_nextId;
    m_nextId = std::max(m_nextId, id + 1);
    addAction(text)->setData(id);
    return id;
}

QList<QAction*> OxQ3PopupMenu::entries() const
{
    QList<QAction*> result;
    for (QAction* action : actions())
        if (!action->isSeparator())
            result.append(action);
    return result;
}

int OxQ3PopupMenu::idAt(int entry) const
{
    const QList<QAction*> all = entries();
    return entry >= 0 && entry < all.size() ? all.at(entry)->data().toInt() : -1;
}

QString OxQ3PopupMenu::question() const
{
    if (!title().isEmpty())
        return title();
    if (!objectName().isEmpty())
        return objectName();
    QStringList texts;
    for (const QAction* action : entries())
        texts << action->text();
    return texts.join(QStringLiteral(" / "));
}

int OxQ3PopupMenu::chooseId(const QPoint& position)
{
    const QString asked = question();
    OxAnswer answer;
    if (OxQuestions::takeAnswer(OxQuestions::DialogQuestion, asked, answer))
        return answer.kind == OxAnswer::Choice ? idAt(answer.resultValue) : -1;
    if (OxQuestions::isUnattended()) {
        OxQuestions::reportUnexpected(asked, QStringLiteral("with no entry (-1)"));
        return -1;
    }
    const QAction* chosen = exec(position);
    return chosen ? chosen->data().toInt() : -1;
}
