/*
 * Collects changes while holds are open and turns them into captioned steps that undo and redo
 * replay. Pushed items wait in one pending list shared by nested holds; when the outermost hold is
 * accepted they become a step at index, and the steps that could still be redone are dropped.
 * While items replay, pushes are refused, so a replay does not record itself.
 */
#include "oxundostack.h"

#include "oxundoitem.h"

#include <vector>

OxUndoStack* oxUndoStack = nullptr;

struct OxUndoStack::Private {
    // One undo step: the changes of one accepted hold, undone in reverse order.
    struct UndoStep {
        QString caption;
        std::vector<std::unique_ptr<OxUndoItem>> items;
    };
    std::vector<UndoStep> steps;
    int index = 0; // steps before index are done, from index on undone
    std::vector<std::unique_ptr<OxUndoItem>> pending;
    int holdDepth = 0;
    int lockDepth = 0;
    bool replaying = false;
};

OxUndoStack::OxUndoStack() : d(std::make_unique<Private>()) {}

OxUndoStack::~OxUndoStack() = default;

bool OxUndoStack::push(OxUndoItem* item)
{
    // Owned from the first line, so each refusal below deletes the item on return.
    std::unique_ptr<OxUndoItem> owned(item);
    if (!owned || !canPushItems() || d->replaying)
        return false;
    d->pending.push_back(std::move(owned));
    return true;
}

bool OxUndoStack::canPushItems() const
{
    // A cancelled hold being reverted records nothing: an item refused then
    // would delete the node it was made for.
    return d->holdDepth > 0 && d->lockDepth == 0 && !d->replaying;
}

bool OxUndoStack::isLocked() const
{
    return d->lockDepth > 0;
}

bool OxUndoStack::isReplaying() const
{
    return d->replaying;
}

bool OxUndoStack::canUndo() const
{
    // Blocked while a hold is open, since its pending changes are newer than the last step.
    return d->index > 0 && d->holdDepth == 0;
}

bool OxUndoStack::canRedo() const
{
    return d->index < int(d->steps.size()) && d->holdDepth == 0;
}

QString OxUndoStack::getUndoCaption() const
{
    return d->index > 0 ? d->steps[d->index - 1].caption : QString();
}

QString OxUndoStack::getRedoCaption() const
{
    return d->index < int(d->steps.size()) ? d->steps[d->index].caption : QString();
}

int OxUndoStack::count() const
{
    return int(d->steps.size());
}

int OxUndoStack::index() const
{
    return d->index;
}

void OxUndoStack::clear()
{
    d->steps.clear();
    d->index = 0;
    announce();
}

void OxUndoStack::undo()
{
    if (!canUndo())
        return;
    // With 3 steps and index 3 this replays steps[2] and leaves index 2, where redo finds the same
    // step.
    Private::UndoStep& step = d->steps[--d->index];
    d->replaying = true;
    for (auto it = step.items.rbegin(); it != step.items.rend(); ++it)
        (*it)->undo();
    d->replaying = false;
    announce();
}

void OxUndoStack::redo()
{
    if (!canRedo())
        return;
    Private::UndoStep& step = d->steps[d->index++];
    d->replaying = true;
    for (auto& item : step.items)
        item->redo();
    d->replaying = false;
    announce();
}

int OxUndoStack::openHold()
{
    ++d->holdDepth;
    return int(d->pending.size());
}

void OxUndoStack::acceptHold(const QString& caption)
{
    // An inner accept stops here and leaves its changes pending for the enclosing hold; an
    // outermost hold without changes makes no step.
    if (--d->holdDepth > 0 || d->pending.empty())
        return;
    Private::UndoStep step;
    step.caption = caption;
    step.items = std::move(d->pending);
    d->pending.clear();
    // With 5 steps and index 3, steps 3 and 4 are deleted and the new one becomes step 3, leaving
    // index 4.
    d->steps.erase(d->steps.begin() + d->index, d->steps.end());
    d->steps.push_back(std::move(step));
    d->index = int(d->steps.size());
    announce();
}

void OxUndoStack::cancelHold(int start)
{
    d->replaying = true;
    // With start 2 and 5 items pending, undoes items 4, 3 and 2 and leaves 0 and 1 to the
    // enclosing hold.
    while (int(d->pending.size()) > start) {
        d->pending.back()->undo();
        d->pending.pop_back();
    }
    d->replaying = false;
    --d->holdDepth;
}

void OxUndoStack::dropHold()
{
    if (--d->holdDepth == 0)
        d->pending.clear();
}

void OxUndoStack::lock()
{
    ++d->lockDepth;
}

void OxUndoStack::unlock()
{
    if (d->lockDepth > 0)
        --d->lockDepth;
}

void OxUndoStack::announce()
{
    emit undoCaptionChanged(getUndoCaption());
    emit redoCaptionChanged(getRedoCaption());
    emit stackChanged();
}
