/*
 * Exchanges scene data with Veltra over two shared maps: a message map with one slot for each
 * direction, and a data map holding a node record, a received mesh or a scene request. A menu
 * action or a scene request fills the send list and the frame table. The poll timer then reads the
 * peer's messages, whose answers draw the records out one by one, the nodes of one frame before
 * the next frame. A message is written with its taken flag at 0, and its reader sets the flag to
 * 1. A post that waits blocks the calling thread until then or until a timeout.
 */
#include "oxveltrabridge.h"

#include "cnoderecord.h"
#include "csharedmapaccess.h"
#include "csharedmapreader.h"
#include "oxapp.h"
#include "oxbone.h"
#include "oxmainwindow.h"
#include "oxmessagebox.h"
#include "oxmodifier.h"
#include "oxnumericproperty.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxregistrykey.h"
#include "oxscene.h"
#include "oxsharedmemory.h"
#include "oxskeleton.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <algorithm>

namespace {
const char* const installKey = "SOFTWARE\\Oxa\\Veltra7";
constexpr int installPathCapacity = 256;
constexpr int versionCapacity = 255;
// Pause between two looks at the taken flag, so that the wait in postMessage does not spin.
constexpr int takenSleepMs = 10;
// The message map: the outgoing message (taken flag, code, argument), then the incoming one.
constexpr int outgoingTaken = 0, outgoingCode = 4, outgoingArgument = 8;
// Six 32-bit words, the last at bytes 20 to 23, fill staticMapSize of 24 exactly. Another word
// needs a larger size, which bytesOf then demands.
constexpr int incomingTaken = 12, incomingCode = 16, incomingArgument = 20;

void log(const QString& text)
{
    if (oxApp)
        oxApp->log(text);
}

// Null unless the map is attached and large enough for the six words, so a caller that has checked
// the pointer can use the offsets without further tests. The peer may have created the map, so its
// size is checked here.
uchar* bytesOf(OxSharedMemory& map)
{
    return map.isAttached() && map.size() >= OxVeltraBridge::staticMapSize ? static_cast<uchar*>(map.data()) : nullptr;
}

// Words are little-endian whatever the machine, and reading from raw bytes asks for no alignment.
qint32 wordAt(const uchar* bytes, int offset)
{
    return qFromLittleEndian<qint32>(bytes + offset);
}

void setWordAt(uchar* bytes, int offset, qint32 value)
{
    qToLittleEndian<qint32>(value, bytes + offset);
}

void showVersionError()
{
    OxMessageBox::information(nullptr, OxVeltraBridge::tr("Error"),
                              OxVeltraBridge::tr("The Veltra Bridge requires Veltra v7.1.0.73 or higher."));
}
} // namespace

const char* const OxVeltraBridge::staticMapKey = "VELTRA_BRIDGE_STATIC_MAP";
const char* const OxVeltraBridge::dynamicMapKey = "VELTRA_BRIDGE_DYNAMIC_MAP";

OxVeltraBridge::OxVeltraBridge() : OxVeltraBridge(Waits()) {}

// The message map is attached here only if it already exists; otherwise openStaticMap does so at
// the first send. The maps must be built before setWaits, which hands them their lock bounds.
OxVeltraBridge::OxVeltraBridge(const Waits& waits)
    : OxAction(tr("Send to Veltra...")), m_timer(new QTimer(this)),
      m_staticMap(std::make_unique<OxSharedMemory>(staticMapKey, OxSharedMemoryPolicy::veltraBridge())),
      m_dynamicMap(std::make_unique<OxSharedMemory>(dynamicMapKey, OxSharedMemoryPolicy::veltraBridge())),
      m_modifiers([] { return QApplication::keyboardModifiers(); })
{
    setObjectName(QStringLiteral("OxVeltraBridge"));
    m_timer->setInterval(pollInterval);
    setWaits(waits);
    connect(m_timer, &QTimer::timeout, this, &OxVeltraBridge::checkSharedMap);
    if (oxApp) {
        connect(oxApp, &OxApp::starting, this, &OxVeltraBridge::starting);
        connect(oxApp, &OxApp::closing, this, &OxVeltraBridge::closing);
    }
    // The send list holds the scene's nodes without owning them.
    if (oxScene)
        connect(oxScene, &OxScene::nodeRemoved, this, &OxVeltraBridge::forgetNode);
    m_process = new QProcess(this);
    // The Veltra application started this program and left its message waiting.
    if (m_staticMap->exists()) {
        if (!m_staticMap->attach(1)) {
            OxMessageBox::information(
                nullptr, tr("Error"),
                QStringLiteral("Cannot attach to shared memory: \n %1").arg(errorText(m_staticMap->lastError())));
        } else {
            int argument = 0;
            // Reading consumes the message, so any other code found here is dropped. The eAppReady
            // reply is left to starting(), which runs on the application's signal and only when
            // connected.
            if (readMessage(argument) == eVeltraBridge)
                startPolling();
        }
    }
    updateOnlineHelp();
}

OxVeltraBridge::~OxVeltraBridge()
{
    // Posted without waiting, so that destruction is not held up for messageTakenMs. Without an
    // attached map postMessage returns at once.
    postMessage(eAppClosed, 0, false);
    clearTransfer();
}

QString OxVeltraBridge::getActionGroup() const
{
    return tr("Veltra Bridge");
}

QString OxVeltraBridge::getDefaultMenuPath() const
{
    // Beside "Send to Tessaro...".
    return tr("&File");
}

// Hands the bounds on to the pipe runner and both maps, so a change must go through this method
// and not through m_waits alone. Lock waits are in seconds and attach bounds are 1000 times that:
// the default 5 becomes 5000, and 500 becomes 500000.
void OxVeltraBridge::setWaits(const Waits& waits)
{
    m_waits = waits;
    m_pipeRunner.setTimeout(waits.versionCheckMs);
    // attach and detach take the lock too; they must not wait longer than a lock would.
    m_staticMap->setAttachLockBound(waits.messageLockSeconds * 1000);
    m_dynamicMap->setAttachLockBound(waits.mapLockSeconds * 1000);
}

// These numbers are not those of Qt's QSharedMemory::SharedMemoryError, where AlreadyExists is 4
// and not 2, so the two must not be mixed.
QString OxVeltraBridge::errorText(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("The requested size was invalid.");
    case 1:
        return QStringLiteral("An issue occurred with the unique identifier key.");
    case 2:
        return QStringLiteral("A shared memory segment of that identifier already exists.");
    case 6:
        return QStringLiteral("A shared memory segment of that identifier does not exist.");
    case 8:
        return QStringLiteral("Unable to lock shared memory segment.");
    default:
        return QStringLiteral("An unknown error occurred.");
    }
}

// Empty when the key cannot be opened or the value cannot be read, which launchVeltra reports as
// not installed. The buffer starts zeroed and is read as Latin-1 up to its first null byte.
QString OxVeltraBridge::getInstallPath() const
{
    const auto key = OxRegistryKey::open(OxRegistryKey::CurrentUser, installKey, OxRegistryKey::keyRead);
    char buffer[installPathCapacity] = {};
    if (!key || !key->queryString("InstallPath", buffer, installPathCapacity))
        return QString();
    return QString::fromLatin1(buffer);
}

// Skips leading blanks and stops at the first character that is no digit: " 117506121\r\n" gives
// 117506121, while "v7" and "4294967296" give 0. As 0 is below every accepted version,
// launchVeltra refuses it.
quint32 OxVeltraBridge::readVersion(const QByteArray& printed)
{
    int at = 0;
    while (at < printed.size() && (printed[at] == ' ' || printed[at] == '\t'))
        ++at;
    quint64 version = 0;
    const int first = at;
    for (; at < printed.size() && printed[at] >= '0' && printed[at] <= '9'; ++at) {
        version = version * 10 + quint64(printed[at] - '0');
        // Tested after each digit, so the sum is at most 0xFFFFFFFF before the next step and the
        // 64-bit value cannot overflow.
        if (version > 0xFFFFFFFFull)
            return 0;
    }
    return at > first ? quint32(version) : 0;
}

// Checks the folder, then the version, then starts the program. Each failure tells the user and
// returns false, upon which executeAction drops what it collected.
bool OxVeltraBridge::launchVeltra()
{
    // Programs run only from the install folder the registry names: an empty
    // or relative value would start whatever lies at the drive's root.
    const QString install = getInstallPath();
    if (install.isEmpty() || QFileInfo(install).isRelative() || !QFileInfo(install).isDir()) {
        const QString why = install.isEmpty() ? QStringLiteral("Veltra is not installed: the registry names no install folder.")
                                              : QStringLiteral("Veltra is not installed: \"%1\" is no folder.").arg(install);
        log(why);
        OxMessageBox::information(nullptr, tr("Send to Veltra"), why + tr("\nInstall Veltra 7, then send again."));
        return false;
    }
    const QDir folder(install);
    QByteArray printed;
    if (!m_pipeRunner.run(folder.filePath(QStringLiteral("vtcoreutil.exe")), {QStringLiteral("-dvs")}, printed,
                          versionCapacity) ||
        readVersion(printed) <= newestRefusedVersion) {
        showVersionError();
        return false;
    }
    m_process->setWorkingDirectory(install);
    m_process->setProgram(folder.filePath(QStringLiteral("Veltra.exe")));
    m_process->setArguments({QStringLiteral("-oxl")});
    m_process->start();
    // start() returns before the outcome is known; this blocks until the process runs or has
    // failed, so true means that Veltra did start.
    if (!m_process->waitForStarted()) {
        log(QStringLiteral("Failed to launch Veltra!"));
        OxMessageBox::warning(nullptr, tr("Send to Veltra"),
                              tr("Veltra could not be started from \"%1\": %2").arg(install, m_process->errorString()));
        return false;
    }
    return true;
}

// On true the caller holds the lock and must unlock. The bytes must be fetched after this call,
// since the retry may attach the map anew.
bool OxVeltraBridge::lockStaticMap()
{
    if (!bytesOf(*m_staticMap))
        return false;
    if (m_staticMap->tryLock(m_waits.messageLockSeconds))
        return true;
    // One retry with a fresh attachment, after which the size is checked again. If that fails too,
    // the caller's message is neither written nor read.
    m_staticMap->detach();
    return m_staticMap->attach(1) && bytesOf(*m_staticMap) && m_staticMap->tryLock(m_waits.messageLockSeconds);
}

// True only when the peer took the message in time; a post without waiting returns false even when
// it was written. The slot holds a single message, so a new post replaces the one before it.
bool OxVeltraBridge::postMessage(int code, int argument, bool wait)
{
    if (!lockStaticMap())
        return false;
    uchar* bytes = bytesOf(*m_staticMap);
    setWordAt(bytes, outgoingCode, code);
    setWordAt(bytes, outgoingArgument, argument);
    // Code, argument and flag change under one lock, so a peer that takes the lock never sees a
    // new flag with an old code.
    setWordAt(bytes, outgoingTaken, 0);
    m_staticMap->unlock();
    if (!wait)
        return false;
    // The peer sets the flag; it is read without the lock.
    const QDeadlineTimer deadline(m_waits.messageTakenMs);
    // Sleeping runs no event loop, so the poll timer cannot fire and checkSharedMap is not entered
    // again during the wait.
    while (wordAt(bytes, outgoingTaken) == 0 && !deadline.hasExpired())
        QThread::msleep(takenSleepMs);
    // Read once more after the loop, so a flag set just as the deadline passes still counts.
    return wordAt(bytes, outgoingTaken) != 0;
}

// Gives each incoming message once: setting the flag to 1 makes the next call return eNoMessage
// until the peer writes again. The argument is 0 when there is no message or no lock.
int OxVeltraBridge::readMessage(int& argument)
{
    argument = 0;
    if (!lockStaticMap())
        return eNoMessage;
    uchar* bytes = bytesOf(*m_staticMap);
    int code = eNoMessage;
    if (wordAt(bytes, incomingTaken) == 0) {
        argument = wordAt(bytes, incomingArgument);
        setWordAt(bytes, incomingTaken, 1);
        code = wordAt(bytes, incomingCode);
    }
    m_staticMap->unlock();
    return code;
}

void OxVeltraBridge::startPolling()
{
    m_timer->start(pollInterval);
    m_connected = true;
}

// Answers the Veltra application that started this program. Without that connection nothing is
// polled until the first send.
void OxVeltraBridge::starting()
{
    if (!m_connected)
        return;
    postMessage(eAppReady, 0, true);
    m_timer->start(pollInterval);
}

void OxVeltraBridge::closing()
{
    // Polling ends before the farewell, so no further message is handled while the application
    // closes.
    if (m_timer->isActive())
        m_timer->stop();
    if (m_connected)
        postMessage(eAppClosed, 0, true);
}

// One message is handled per timer tick. For a record the usual course is eAppReady, on which it
// is sent, then eDataReadDone, on which its map is closed and eCloseMap posted; the next eAppReady
// brings the next record.
void OxVeltraBridge::checkSharedMap()
{
    int argument = 0;
    switch (readMessage(argument)) {
    case eAppReady:
        // While m_sending is set a record is still out, and another eAppReady must not close its
        // map. eDataReadDone or release() clears the flag.
        if (!m_sending)
            sendNextFrame();
        break;
    case eDataSent:
        receiveMesh();
        break;
    case eAppClosed:
        m_timer->stop();
        // With this cleared, the next send launches Veltra and prepares the message map again.
        m_connected = false;
        break;
    case eDataReadDone:
        m_sending = false;
        sendNextFrame();
        break;
    case eCloseMap:
        release();
        break;
    case eLoadScene:
        loadSceneRequest();
        break;
    case eLastMessage:
        // Emptied before the release, so an eAppReady that follows finds nothing to send.
        clearTransfer();
        release();
        break;
    default:
        break;
    }
}

// Closes the data map if there is one and says so; otherwise it reports readiness. Either way
// m_sending is cleared, which lets the next eAppReady send a record.
void OxVeltraBridge::release()
{
    if (m_dynamicMap->exists()) {
        m_dynamicMap->detach();
        m_dynamicMap->close();
        postMessage(eCloseMap, 0, true);
    } else {
        postMessage(eAppReady, 0, true);
    }
    m_sending = false;
}

void OxVeltraBridge::clearTransfer()
{
    m_sendList.removeAll();
    m_frameTable.clear();
    m_currentIndex = 0;
}

// The list does not own its nodes, so a removed node must leave it before sendNextFrame uses the
// pointer. With A, B, C and index 2, removing A makes the index 1, which is still C.
void OxVeltraBridge::forgetNode(OxNode* node)
{
    for (int index = m_sendList.find(node); index >= 0; index = m_sendList.find(node)) {
        m_sendList.remove(index);
        if (index < m_currentIndex)
            --m_currentIndex;
    }
    // Keeps the index inside the list when its last entry went, and at 0 when the list is empty.
    if (m_currentIndex >= m_sendList.getNum())
        m_currentIndex = 0;
}

// Reuses an existing message map or creates one, and fails if the map cannot be attached or is too
// small.
bool OxVeltraBridge::openStaticMap()
{
    if (!m_staticMap->exists() && !m_staticMap->create(staticMapSize))
        return false;
    if (!m_staticMap->attach(1) || !bytesOf(*m_staticMap))
        return false;
    uchar* bytes = bytesOf(*m_staticMap);
    // Both taken flags start at 1 and the other words at 0, so neither side finds a message left
    // from an earlier session.
    for (int offset = 0; offset < staticMapSize; offset += 4)
        setWordAt(bytes, offset, offset == outgoingTaken || offset == incomingTaken ? 1 : 0);
    return true;
}

void OxVeltraBridge::markFirstFrame()
{
    // Without keys the table would be empty and sendNextFrame would drop the transfer. QMap sorts
    // by time, so first() is the earliest frame.
    if (m_frameTable.isEmpty())
        m_frameTable.insert(oxScene->getTime(), false);
    m_frameTable.first() = true;
}

void OxVeltraBridge::executeAction()
{
    if (!oxScene)
        return;
    // The selection's roots first; a body part whose figure is not selected still sends it.
    for (bool withParents : {false, true}) {
        for (QListIterator<OxNode*> it = oxScene->selectedNodeListIterator(); it.hasNext();) {
            OxNode* node = it.next();
            if (withParents || !node->getNodeParent())
                collectNodes(node, {}, oxScene->getTimeStep());
        }
        if (!m_sendList.isEmpty())
            break;
    }
    if (m_sendList.isEmpty()) {
        const auto answer =
            OxMessageBox::question(oxApp ? oxApp->getDialogParent() : nullptr, tr("Launch Veltra"),
                                   tr("You have nothing selected to send to Veltra.\nDo you still wish to open Veltra?"),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes) {
            clearTransfer();
            return;
        }
    }
    // Also reached with an empty send list, when the user only wants to open Veltra. The count
    // announced below is then 0 * 1 = 0, and the first sendNextFrame clears the table.
    markFirstFrame();
    if (m_modifiers().testFlag(Qt::ControlModifier)) {
        const auto answer = OxMessageBox::question(oxApp ? oxApp->getDialogParent() : nullptr, tr("Sending Material"),
                                                   tr("Do you want to send material for every frame?"),
                                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer == QMessageBox::Yes)
            for (bool& flag : m_frameTable)
                flag = true;
    }
    if (!m_connected) {
        // Nothing goes out: what was collected is not kept for a later send.
        if (!launchVeltra()) {
            clearTransfer();
            return;
        }
        if (!openStaticMap()) {
            showSharedMemoryError();
            clearTransfer();
            return;
        }
        m_connected = true;
    }
    // The argument is the number of records to expect: 3 nodes over 4 frames make 12.
    postMessage(eReadyToSend, m_sendList.getNum() * m_frameTable.size(), true);
    m_timer->start(pollInterval);
}

// Gathers the key times of the node's numeric properties and of those of its object's modifiers.
// Other property types add nothing, and a null node gives an empty set.
QSet<int> OxVeltraBridge::collectKeyTimes(OxNode* node) const
{
    QSet<int> times;
    const auto addKeys = [&times](const OxProperty* property) {
        if (const auto* numeric = qobject_cast<const OxNumericProperty*>(property))
            for (int k = 0; k < numeric->getNumKeys(); ++k)
                times.insert(numeric->getKeyTime(k));
    };
    if (!node)
        return times;
    for (int p = 0; p < node->getNumProperties(); ++p) {
        const OxProperty* property = node->getProperty(p);
        if (property->canAnimate() && property->hasKeys())
            addKeys(property);
    }
    if (const OxObject* object = node->getObject())
        for (int m = 0; m < object->getNumModifiers(); ++m)
            for (int p = 0; p < object->getModifier(m)->getNumProperties(); ++p)
                addKeys(object->getModifier(m)->getProperty(p));
    return times;
}

// Adds the key times and, for a positive step, the times from 0 up to the last key. Keys at 5 and
// 20 with step 10 add 0 and 10, so the table gets 0, 5, 10 and 20. Without keys no frame is added.
void OxVeltraBridge::addFrames(QSet<int> keyTimes, int step)
{
    if (step > 0 && !keyTimes.isEmpty()) {
        const int last = *std::max_element(keyTimes.cbegin(), keyTimes.cend());
        // The 64-bit time cannot overflow when a step is added near the int limit, and the size
        // test ends the loop early for a tiny step over a long range.
        for (qint64 time = 0; time < last && keyTimes.size() <= frameTableLimit; time += step)
            keyTimes.insert(int(time));
    }
    QList<int> times = keyTimes.values();
    std::sort(times.begin(), times.end());
    // Ascending order makes the limit cut off the latest times. Times already in the table keep
    // their flag, and the notice is logged once for each bridge.
    for (int time : qAsConst(times)) {
        if (m_frameTable.size() >= frameTableLimit && !m_frameTable.contains(time)) {
            if (!m_frameLimitLogged)
                log(QStringLiteral("The Veltra Bridge sends at most %1 frames: the later ones are left out.")
                        .arg(frameTableLimit));
            m_frameLimitLogged = true;
            break;
        }
        if (!m_frameTable.contains(time))
            m_frameTable.insert(time, false);
    }
}

// Walks down from a node and lists what can be sent; a bone stands for its whole skeleton. The set
// is passed by value, so children inherit the key times above them while siblings do not share
// theirs.
void OxVeltraBridge::collectNodes(OxNode* node, QSet<int> keyTimes, int step)
{
    if (!node)
        return;
    keyTimes.unite(collectKeyTimes(node));
    // Done before the tests below, so the keys of a bone count even when its figure is already
    // listed.
    addFrames(keyTimes, step);
    OxNode* target = nullptr;
    if (qobject_cast<OxBone*>(node)) {
        target = node->getSkeleton();
        if (!target)
            return;
    } else if (qobject_cast<OxSkeleton*>(node)) {
        target = node;
    }
    if (!target) {
        // Being listed already ends the walk, which avoids duplicates. A node is added before its
        // children are visited, so the recursion cannot go round in circles.
        if (!node->getObject() || !node->getObject()->getCurrentShape() || m_sendList.find(node) >= 0)
            return;
        m_sendList.add(node);
    } else {
        if (m_sendList.find(target) >= 0)
            return;
        m_sendList.add(target);
        collectTarget(target, keyTimes, step);
    }
    QList<OxNode*> children;
    (target ? target : node)->getNodeChildren(children, true);
    for (OxNode* child : qAsConst(children))
        collectNodes(child, keyTimes, step);
}

// A figure's conforming items come right after it.
void OxVeltraBridge::collectTarget(OxNode* target, const QSet<int>& keyTimes, int step)
{
    for (QListIterator<OxSkeleton*> it = oxScene->skeletonListIterator(); it.hasNext();) {
        OxSkeleton* skeleton = it.next();
        if (skeleton->getFollowTarget() == target)
            collectNodes(skeleton, keyTimes, step);
    }
}

// Each call takes one step: it drops an empty transfer, announces a pending one, closes the
// previous data map, or writes one record. The peer's messages bring the next call.
void OxVeltraBridge::sendNextFrame()
{
    if (m_sendList.isEmpty() || m_frameTable.isEmpty()) {
        clearTransfer();
        return;
    }
    // A scene request is announced here first; its first record goes out on a later call.
    if (m_startPending) {
        m_startPending = false;
        postMessage(eReadyToSend, m_sendList.getNum() * m_frameTable.size(), true);
        return;
    }
    m_sending = true;
    // The map of the previous record must go before a new one is created, as each is sized for its
    // own record. This call sends nothing more and waits for the peer's next message.
    if (m_dynamicMap->exists()) {
        m_dynamicMap->close();
        postMessage(eCloseMap, 0, true);
        m_sending = false;
        return;
    }
    const int time = m_frameTable.firstKey();
    // The scene is moved to the frame and updated before the record is built from the node.
    oxScene->setTime(time);
    oxScene->update();
    OxNode* node = m_sendList[m_currentIndex];
    const CNodeRecord record(node, time, m_currentIndex, m_frameTable.first());
    qint64 written = 0;
    if (record.size() > 0 && m_dynamicMap->create(int(record.size()))) {
        const CSharedMapAccess access(*this, *m_dynamicMap, 1, false);
        if (access.isUsable()) {
            const qint64 capacity = node == m_failingWrite ? 0 : m_dynamicMap->size();
            written = record.write(static_cast<uchar*>(m_dynamicMap->data()), capacity);
            if (written > 0) {
                postMessage(eDataSent, 0, true);
                // The position moves on at once, but the map and m_sending stay as they are until
                // the peer has read the record.
                skipRecord(time);
                return;
            }
        }
    }
    // Nothing to announce: the record is passed over as if it had been sent.
    log(QStringLiteral("\"%1\" could not be sent to Veltra at time %2.").arg(node->getLabel()).arg(time));
    // Moving on also after a failure keeps one bad node from being tried without end.
    skipRecord(time);
    m_dynamicMap->close();
    postMessage(eCloseMap, 0, true);
    m_sending = false;
}

// With nodes A, B and times 0, 10 the order is A0, B0, A10, B10. After B0 the index returns to 0
// and time 0 leaves the table, so firstKey() is then 10.
void OxVeltraBridge::skipRecord(int time)
{
    if (++m_currentIndex >= m_sendList.getNum()) {
        m_currentIndex = 0;
        m_frameTable.remove(time);
    }
}

// The access object's scope ends before the scene is changed. An unreadable map leaves the shape
// null, and no node is made.
void OxVeltraBridge::receiveMesh()
{
    std::unique_ptr<OxPolyShape> shape;
    {
        const CSharedMapAccess access(*this, *m_dynamicMap, 1, true);
        if (access.isUsable())
            shape.reset(CSharedMapReader(static_cast<uchar*>(m_dynamicMap->data()), m_dynamicMap->size())
                            .readShape(oxApp ? oxApp->getImageMgr() : nullptr));
    }
    if (oxApp && oxApp->getInterface())
        QApplication::setActiveWindow(oxApp->getInterface());
    if (shape)
        createNodeForShape(shape.release());
}

// Takes over the shape, which receiveMesh has released from its pointer, and hands it to a new
// object.
void OxVeltraBridge::createNodeForShape(OxPolyShape* shape)
{
    auto* object = new OxObject();
    object->setName(shape->getName());
    object->addShape(shape, -1);
    auto* node = new OxNode();
    // Puts the origin at the centre of the mesh's bounding box; a shape without geometry leaves it
    // as it was.
    if (const OxVertexMesh* mesh = shape->getGeometry())
        node->setOrigin(mesh->getBoundingBox().getCenter(), false);
    node->setLabel(shape->getName());
    node->setName(shape->getName());
    node->setObject(object);
    oxScene->addNode(node);
    oxScene->update();
}

// Replaces the current scene by the named one and collects its root nodes, from which collectNodes
// reaches the rest. A request that cannot be read leaves the scene untouched.
void OxVeltraBridge::loadSceneRequest()
{
    const CSharedMapAccess access(*this, *m_dynamicMap, 1, true);
    int step = 0;
    QString path;
    if (!access.isUsable() ||
        !CSharedMapReader(static_cast<uchar*>(m_dynamicMap->data()), m_dynamicMap->size()).readSceneRequest(step, path))
        return;
    oxScene->loadScene(path, OxReplaceScene);
    oxScene->selectAllNodes(true);
    // A step of 0 or below (below, the frames would never end) steps by the scene's step this often.
    const int frameStep = step > 0 ? step : oxScene->getTimeStep() * requestStepFactor;
    for (QListIterator<OxNode*> it = oxScene->selectedNodeListIterator(); it.hasNext();) {
        OxNode* node = it.next();
        if (!node->getNodeParent())
            collectNodes(node, {}, frameStep);
    }
    // A scene without keys is sent at its current time, its materials with the first frame, as a selection is.
    markFirstFrame();
    // Nothing is posted yet: the next sendNextFrame announces the record count and clears this
    // flag.
    m_startPending = true;
}

void OxVeltraBridge::showSharedMemoryError()
{
    const QString text = QStringLiteral("The Veltra Bridge has encountered a shared memory error."
                                        "Please try to send the data again. If the problem persists, "
                                        "please try restarting the application and/or your computer.\n\n"
                                        "If the problem still occurs, please contact customer support.");
    if (oxApp && oxApp->getInterface())
        OxMessageBox::information(nullptr, tr("Error"), text);
    else
        log(text);
}
