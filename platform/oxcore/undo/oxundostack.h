#pragma once

#include "oxcore_export.h"

#include <QObject>
#include <QString>
#include <memory>

class OxUndoItem;

// The application's undo history. Changes are recorded only while an
// OxUndoStackHold is open; accepting the outermost hold makes them one undo
// step with a caption. Reachable as `oxUndoStack`.
class OXCORE_EXPORT OxUndoStack : public QObject {
    Q_OBJECT
public:
    OxUndoStack();
    ~OxUndoStack() override;

    // Records a change made just now; takes ownership. Returns false (and
    // deletes the item) when nothing records: no hold is open, the stack is
    // locked, or an undo or redo is running.
    bool push(OxUndoItem* item);
    // True while a hold is open and the stack is not locked.
    bool canPushItems() const;
    bool isLocked() const;
    bool isReplaying() const;

    bool canUndo() const;
    bool canRedo() const;
    QString getUndoCaption() const;
    QString getRedoCaption() const;
    int count() const;
    int index() const;
    void clear();

public Q_SLOTS:
    void undo();
    void redo();

Q_SIGNALS:
    void undoCaptionChanged(const QString& caption);
    void redoCaptionChanged(const QString& caption);
    void stackChanged();

private:
    friend class OxUndoStackHold;
    friend class OxUndoStackLock;
    int openHold();
    void acceptHold(const QString& caption);
    void cancelHold(int start);
    void dropHold();
    void lock();
    void unlock();
    void announce();
    struct Private;
    std::unique_ptr<Private> d;
};

extern OXCORE_EXPORT OxUndoStack* oxUndoStack;
