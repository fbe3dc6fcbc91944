/*
 * Runs the node-list dialog over several collision lists at once and writes one answer to them.
 * The lists are read first, the dialog runs with no undo hold open, and only an accepted answer
 * opens the hold that groups the writes.
 */
#include "optnodelistedit.h"

#include "optnodelistproperty.h"
#include "oxnodelistdlg.h"
#include "oxquestions.h"
#include "oxundostackhold.h"

#include <QCoreApplication>

bool editCollisionLists(const QList<OptNodeListProperty*>& lists, QWidget* parent)
{
    QList<OxNode*> shown;
    bool everything = false;
    for (const OptNodeListProperty* list : lists) {
        QList<OxNode*> nodes;
        list->getNodes(nodes);
        for (OxNode* node : qAsConst(nodes))
            if (!shown.contains(node))
                shown.append(node);
        // One list with everything set is enough to pass true for the whole group.
        everything = everything || list->isEverything();
    }
    OxNodeListDlg dialog(parent, shown, everything);
    dialog.setWindowTitle(QCoreApplication::translate("OptNodeListPropertyWgt", "Select items that will interact with cloth"));
    // With no lists the dialog still runs, but accepting it gives false.
    if (OxQuestions::execDialog(&dialog) != QDialog::Accepted || lists.isEmpty())
        return false;
    QList<OxNode*> chosen;
    dialog.getChosenNodes(chosen);
    OxUndoStackHold hold;
    for (OptNodeListProperty* list : lists) {
        list->setNodeList(chosen);
        list->setEverything(dialog.isEverythingChosen());
    }
    hold.accept(QCoreApplication::translate("OptNodeListPropertyWgt", "Collision List Change"));
    return true;
}
