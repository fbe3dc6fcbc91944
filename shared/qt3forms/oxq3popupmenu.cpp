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

int OxQ3PopupMenu::insertMenu(const QString& text, OxQ3PopupMenu* sub, int id)
{
    if (id < 0)
        id = m_nextId;
    m_nextId = std::max(m_nextId, id + 1);
    sub->setParent(this, sub->windowFlags());
    sub->setTitle(text);
    addMenu(sub)->setData(id);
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

QList<QAction*> OxQ3PopupMenu::leafEntries() const
{
    QList<QAction*> result;
    for (QAction* action : entries()) {
        if (auto* sub = qobject_cast<OxQ3PopupMenu*>(action->menu()))
            result << sub->leafEntries();
        else
            result << action;
    }
    return result;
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

bool OxQ3PopupMenu::takeChoice(OxAnswer& answer) const
{
    const QString asked = question();
    if (OxQuestions::takeAnswer(OxQuestions::DialogQuestion, asked, answer))
        return true;
    if (OxQuestions::isUnattended()) {
        OxQuestions::reportUnexpected(asked, QStringLiteral("with no entry (-1)"));
        answer = OxAnswer::cancel();
        return true;
    }
    return false;
}

int OxQ3PopupMenu::chooseId(const QPoint& position)
{
    OxAnswer answer;
    if (takeChoice(answer))
        return answer.kind == OxAnswer::Choice ? idAt(answer.resultValue) : -1;
    const QAction* chosen = exec(position);
    return chosen ? chosen->data().toInt() : -1;
}

QAction* OxQ3PopupMenu::chooseAction(const QPoint& position)
{
    OxAnswer answer;
    if (takeChoice(answer)) {
        const QList<QAction*> leaves = leafEntries();
        const bool picked = answer.kind == OxAnswer::Choice && answer.resultValue >= 0 && answer.resultValue < leaves.size();
        return picked ? leaves.at(answer.resultValue) : nullptr;
    }
    return exec(position);
}
