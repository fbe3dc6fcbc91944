#pragma once

#include "oxaction.h"
#include "oxtarray.h"
#include "oxtessarochannel.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <memory>
#include <utility>

class OxMorphLoadLog;
class OxNode;
class OxQuillen;
class OxShape;
class OxSharedMemory;
class OxVertexMesh;
class QDialog;
class QProcess;
class QTimer;

// The action that sends nodes to the Tessaro modeller and takes meshes back,
// over the modeller's message map polled every 50 ms.
class OxTessaroBridge : public OxAction {
    Q_OBJECT
public:
    static constexpr int pollInterval = 50;
    // Consecutive idle polls after which the next one posts the keep-alive.
    static constexpr int keepAlivePolls = 10;
    // Posting eAppClosed when this program closes gives up after this many tries.
    static constexpr int closingAttempts = 50;
    // How long a data-block transfer waits for the block's lock.
    static constexpr int defaultDataLockWaitMs = 3000;
    enum Message { eAppReady = 0, eDataSent = 1, eAppClosed = 2, eDataReadDone = 3, eCloseMap = 4, eNoMessage = 5 };

    OxTessaroBridge();
    ~OxTessaroBridge() override;

    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;

    QString getInstallPath() const;
    bool launchTessaro();
    // Attaches to the message map, making it when missing; with `initialise`
    // both slots are marked empty, the poll started and the link open.
    void attachMessageMap(bool initialise);
    bool postMessage(quint8 code, quint32 argument);
    int readMessage(quint32& argument);
    void addToSendList(OxNode* node);
    void sendNextNode();

    // Takes the shape the modeller put in the data block and places it: on
    // the nodes of its name, as the user chooses, else as a new prop.
    void receiveData(quint32 argument);
    // True when the shape has been dealt with for `node` (Cancel included);
    // false when it is still to be placed.
    bool handleReturnedShape(OxShape* shape, OxNode* node);
    // The diffuse colours and colour maps of `from`'s materials onto the
    // materials of the same names of `to`, or of each bone of a figure.
    void copyMaterials(OxShape* from, OxNode* to);
    // A new prop of the shape, which it then owns, labelled with a free name.
    void addAsProp(OxShape* shape);

    OxTessaroChannel& channel() { return m_channel; }
    QTimer* pollTimer() const { return m_timer; }
    QProcess* modellerProcess() const { return m_process; }
    bool isLinked() const { return m_attached; }
    bool isBlockOutstanding() const { return m_blockOutstanding; }
    int idleCount() const { return m_idleCount; }
    const OxTArray<OxNode*>& sendList() const { return m_sendList; }
    int queuedMessages() const { return m_queue.size(); }
    // For tests: a shorter wait for the data block's lock.
    void setDataLockWait(int milliseconds);

public Q_SLOTS:
    virtual void checkSharedMap();

protected Q_SLOTS:
    void executeAction() override;
    virtual void starting();
    virtual void closing();

protected:
    // Runs one dialog about a returned shape, through the question seam.
    virtual int runDialog(QDialog* dialog);
    // Lets the engine make the morphs of `geometry` on `targets`.
    virtual void loadMorph(OxQuillen& loader, OxVertexMesh* geometry, const QList<OxNode*>& targets, OxMorphLoadLog& log);

private:
    void reportLaunchFailure(const QString& why);
    void forgetNode(OxNode* node);
    void postOrQueue(quint8 code);
    // The data block's object, made on first use.
    OxSharedMemory& dataMap();
    // The shape of the data block, read under its lock; null when there is none or it is refused.
    OxShape* readReturnedShape();
    bool askForMorph(OxShape* shape, OxNode* node);
    bool askWithQuillen(OxShape* shape, OxNode* node);
    // The morph of the shape on the node, or on every bone of a figure; false
    // when the user would rather have it as a prop.
    bool createMorph(OxShape* shape, OxNode* node, const QString& name, const QString& group, bool overrideExisting);
    // Lets go of the data block; false when a peer kept its lock.
    bool releaseDataMap();
    void logSendFailure(OxNode* node, const char* why, int reason);
    bool writeFirstNode();
    void startPolling();

    QTimer* m_timer;
    OxTessaroChannel m_channel;
    std::unique_ptr<OxSharedMemory> m_dataMap;
    bool m_attached = false;
    int m_idleCount = 0;
    bool m_blockOutstanding = false;
    OxTArray<OxNode*> m_sendList{8};
    QQueue<std::pair<int, quint32>> m_queue;
    QProcess* m_process;
    int m_dataLockWaitMs = defaultDataLockWaitMs;
};
