/*
 * Puts one button in the property row; a click gathers the row's collision lists and hands them to
 * editCollisionLists, which runs the dialog and the undo step.
 */
#include "optnodelistpropertywgt.h"

#include "optnodelistedit.h"
#include "optnodelistproperty.h"

#include <QPushButton>

OptNodeListPropertyWgt::OptNodeListPropertyWgt()
{
    auto* button = new QPushButton(tr("Collide with..."));
    button->setObjectName(QStringLiteral("changeNodeListPropertyBtn"));
    connect(button, &QPushButton::clicked, this, &OptNodeListPropertyWgt::changeNodeList);
    setControl(button);
}

void OptNodeListPropertyWgt::changeNodeList()
{
    // Properties of another class fail the cast and are left out.
    QList<OptNodeListProperty*> lists;
    for (OxProperty* property : getProperties())
        if (auto* list = qobject_cast<OptNodeListProperty*>(property))
            lists.append(list);
    editCollisionLists(lists, dialogParent());
}
