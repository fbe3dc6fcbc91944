#pragma once

#include "cpiperunner.h"
#include "oxaction.h"
#include "oxtarray.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

class OxNode;
class OxPolyShape;
class OxSharedMemory;
class QProcess;
class QTimer;

// The action that sends the selected figures and props to the Veltra
// application frame by frame, with their materials, over the message map
// "VELTRA_BRIDGE_STATIC_MAP" polled every 10 ms; it makes a node of a mesh
// sent back and loads and sends a scene the Veltra application names.
class OxVeltraBridge : public OxAction {
    Q_OBJECT
public:
    enum BridgeMessage {
        eNoMessage = 0,
        eAppReady = 1,
        eDataSent = 2,
        eAppClosed = 3,
        eDataReadDone = 4,
        eCloseMap = 5,
        eLoadScene = 6,
        eReadyToSend = 7,
        eVeltraBridge = 8,
        eLastMessage = 9
    };
    Q_ENUM(BridgeMessage)

    static constexpr int pollInterval = 10;
    static constexpr int staticMapSize = 24;
    // 7.1.0.72: the version must be above it.
    static constexpr quint32 newestRefusedVersion = 117506120;
    // A scene request without step steps by the scene's step this many times.
    static constexpr int requestStepFactor = 4800;
    // No transfer sends more frames than this.
    static constexpr int frameTableLimit = 100000;
    static const char* const staticMapKey;
    static const char* const dynamicMapKey;

    // How long the bridge waits: for the Veltra application to take a message,
    // for the message map's lock and for a data map's lock (both in seconds),
    // and for the version check to end. Tests shorten them.
    struct Waits {
        int messageTakenMs = 30000;
        int messageLockSeconds = 5;
        int mapLockSeconds = 500;
        int versionCheckMs = CPipeRunner::defaultTimeoutMs;
    };

    OxVeltraBridge();
    explicit OxVeltraBridge(const Waits& waits);
    ~OxVeltraBridge() override;

    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;

    QString getInstallPath() const;
    bool launchVeltra();
    // The version `vtcoreutil` printed: its leading decimal digits, or 0 when
    // there are none or they do not fit 32 bits.
    static quint32 readVersion(const QByteArray& printed);

    bool postMessage(int code, int argument, bool wait);
    int readMessage(int& argument);
    void collectNodes(OxNode* node, QSet<int> keyTimes, int step);
    QSet<int> collectKeyTimes(OxNode* node) const;
    void sendNextFrame();
    void receiveMesh();
    void loadSceneRequest();
    void createNodeForShape(OxPolyShape* shape);
    void showSharedMemoryError();
    // The text of a shared-memory error code of this bridge's maps.
    static QString errorText(int code);

    bool isConnected() const { return m_connected; }
    bool isSending() const { return m_sending; }
    bool isStartPending() const { return m_startPending; }
    const OxTArray<OxNode*>& sendList() const { return m_sendList; }
    const QMap<int, bool>& frameTable() const { return m_frameTable; }
    int currentIndex() const { return m_currentIndex; }
    QTimer* pollTimer() const { return m_timer; }
    QProcess* veltraProcess() const { return m_process; }
    OxSharedMemory& staticMap() { return *m_staticMap; }
    OxSharedMemory& dynamicMap() { return *m_dynamicMap; }

    const Waits& waits() const { return m_waits; }
    void setWaits(const Waits& waits);
    // For tests: where the held keyboard modifiers come from, and a node
    // whose records fail to write.
    void setModifierSource(std::function<Qt::KeyboardModifiers()> source) { m_modifiers = std::move(source); }
    void setFailingWrite(OxNode* node) { m_failingWrite = node; }

public Q_SLOTS:
    virtual void checkSharedMap();

protected Q_SLOTS:
    void executeAction() override;
    virtual void starting();
    virtual void closing();

private:
    bool lockStaticMap();
    void release();
    void startPolling();
    bool openStaticMap();
    void collectTarget(OxNode* target, const QSet<int>& keyTimes, int step);
    void addFrames(QSet<int> keyTimes, int step);
    // The frame table holds at least the current time, and its first frame carries the materials.
    void markFirstFrame();
    void clearTransfer();
    void forgetNode(OxNode* node);
    void skipRecord(int time);

    QTimer* m_timer;
    QProcess* m_process;
    std::unique_ptr<OxSharedMemory> m_staticMap;
    std::unique_ptr<OxSharedMemory> m_dynamicMap;
    bool m_connected = false;
    bool m_sending = false;
    bool m_startPending = false;
    OxTArray<OxNode*> m_sendList{8};
    QMap<int, bool> m_frameTable;
    int m_currentIndex = 0;
    CPipeRunner m_pipeRunner;
    Waits m_waits;
    std::function<Qt::KeyboardModifiers()> m_modifiers;
    OxNode* m_failingWrite = nullptr;
    bool m_frameLimitLogged = false;
};
