#pragma once

#include "oxcore_export.h"

#include <QList>
#include <QObject>
#include <QString>

class OxBrickSet;

// Compiles the brick sets whose networks changed into shader files, on the
// next pass of the event loop or at once when a render needs them. Each
// compile gets a file of its own, so a renderer never runs a stale copy.
class OXCORE_EXPORT OxBrickSetCompilerMgr : public QObject {
    Q_OBJECT
public:
    static OxBrickSetCompilerMgr* getBrickSetCompilerMgr();
    // The manager when one was made, else null (for sets going away at exit).
    static OxBrickSetCompilerMgr* existingMgr();

    // Queues the set once; it is compiled unless it leaves the queue first.
    void queueBrickSet(OxBrickSet* set);
    void removeBrickSet(OxBrickSet* set);
    bool isQueued(const OxBrickSet* set) const { return m_queue.contains(const_cast<OxBrickSet*>(set)); }
    // Compiles every queued set now.
    void forceCompileFinish();
    // The folder the shaders and their sources go to.
    static QString getShaderFolder();

Q_SIGNALS:
    // After each compile; on failure `messages` says why.
    void brickSetCompiled(OxBrickSet* set, bool succeeded, const QString& messages);

private:
    OxBrickSetCompilerMgr();
    void compileNext();
    void compile(OxBrickSet* set);
    static void removeShaderFiles(const QString& file);

    QList<OxBrickSet*> m_queue;
    bool m_scheduled = false;
};
