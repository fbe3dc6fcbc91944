/*
 * Launches the modeller and feeds it the selected scene nodes, one data block at a time.
 * executeAction fills the send list and opens the link; after that a timer drives the exchange:
 * checkSharedMap takes at most one message per tick, and a ready or read-done message lets
 * sendNextNode write the list's first node and announce it. Short messages travel through
 * m_channel's map, node data through m_dataMap. m_blockOutstanding keeps a written block from
 * being replaced before the modeller has read it, and m_attached tells whether the link is up.
 */
#include "oxtessarobridge.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxbridgedatawriter.h"
#include "oxmessagebox.h"
#include "oxobject.h"
#include "oxregistrykey.h"
#include "oxscene.h"
#include "oxsharedmemory.h"
#include "oxskeleton.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace {
const char* const dataMapKey = "TESSARO_BRIDGE_DYNAMIC_MAP";
const char* const installKey = "SOFTWARE\\Oxa\\Tessaro";
constexpr int installPathCapacity = 256;

void log(const QString& text)
{
    if (oxApp)
        oxApp->log(text);
}
} // namespace

OxTessaroBridge::OxTessaroBridge() : OxAction(tr("Send to Tessaro...")), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("OxTessaroBridge"));
    m_timer->setInterval(pollInterval);
    m_channel.messageMap().setAttachLockBound(m_dataLockWaitMs);
    connect(m_timer, &QTimer::timeout, this, &OxTessaroBridge::checkSharedMap);
    if (oxApp) {
        connect(oxApp, &OxApp::starting, this, &OxTessaroBridge::starting);
        connect(oxApp, &OxApp::closing, this, &OxTessaroBridge::closing);
    }
    // The send list holds the scene's nodes without owning them.
    if (oxScene)
        connect(oxScene, &OxScene::nodeRemoved, this, &OxTessaroBridge::forgetNode);
    m_process = new QProcess(this);
    // Started by the modeller: its message map is joined as the modeller laid it out.
    if (oxApp && oxApp->getCommandArguments().contains(QStringLiteral("-tessarobridge"))) {
        // Joining leaves the slots as they are, so a message the modeller has already posted is
        // picked up by a later poll. It does not start the timer either, hence the separate call.
        attachMessageMap(false);
        startPolling();
    }
    updateOnlineHelp();
}

// Defined here because the unique_ptr member needs the complete OxSharedMemory type to delete it;
// the header only forward-declares it.
OxTessaroBridge::~OxTessaroBridge() = default;

QString OxTessaroBridge::getActionGroup() const
{
    return tr("Tessaro Bridge");
}

QString OxTessaroBridge::getDefaultMenuPath() const
{
    // Beside the other exchange commands.
    return tr("&File");
}

void OxTessaroBridge::setDataLockWait(int milliseconds)
{
    m_dataLockWaitMs = milliseconds;
    m_channel.messageMap().setAttachLockBound(milliseconds);
    // A data map not made yet needs nothing here: dataMap() hands it the stored wait when it
    // creates it.
    if (m_dataMap)
        m_dataMap->setAttachLockBound(milliseconds);
}

QString OxTessaroBridge::getInstallPath() const
{
    auto key = OxRegistryKey::open(OxRegistryKey::LocalMachine, installKey, OxRegistryKey::keyRead);
    if (!key)
        key = OxRegistryKey::open(OxRegistryKey::LocalMachine, installKey, OxRegistryKey::keyReadWow64);
    char buffer[installPathCapacity];
    // The buffer is uninitialised, so it is read only after queryString has succeeded. The empty
    // string returned otherwise is what launchTessaro takes as "not installed".
    if (!key || !key->queryString("InstallPath", buffer, installPathCapacity))
        return QString();
    return QString::fromLocal8Bit(buffer);
}

bool OxTessaroBridge::launchTessaro()
{
    // The program runs only from the install folder the registry names: an
    // empty or relative path would start whatever lies elsewhere.
    const QString install = getInstallPath();
    if (install.isEmpty() || QFileInfo(install).isRelative() || !QFileInfo(install).isDir()) {
        reportLaunchFailure(install.isEmpty() ? tr("Tessaro is not installed: the registry names no install folder.")
                                              : tr("Tessaro is not installed: \"%1\" is no folder.").arg(install));
        return false;
    }
    m_process->setWorkingDirectory(install);
    m_process->setProgram(QDir(install).filePath(QStringLiteral("Tessaro.exe")));
    m_process->setArguments({QStringLiteral("-oxl")});
    m_process->start();
    // start() returns before the process runs; this blocks until it has started or failed, so that
    // errorString() can explain a failure.
    if (!m_process->waitForStarted()) {
        reportLaunchFailure(tr("Tessaro could not be started from \"%1\": %2").arg(install, m_process->errorString()));
        return false;
    }
    return true;
}

// The log keeps its line; the user is told in the window why nothing opened.
void OxTessaroBridge::reportLaunchFailure(const QString& why)
{
    log(QStringLiteral("Failed to launch Tessaro."));
    OxMessageBox::warning(oxApp ? oxApp->getDialogParent() : nullptr, tr("Send to Tessaro"),
                          why + tr("\nInstall Tessaro, then send again."));
}

void OxTessaroBridge::attachMessageMap(bool initialise)
{
    if (!initialise) {
        m_channel.joinLink();
        return;
    }
    m_channel.openLink();
    startPolling();
}

void OxTessaroBridge::startPolling()
{
    m_timer->start(pollInterval);
    // While this is set, executeAction only adds to the send list and launches no second modeller.
    m_attached = true;
}

bool OxTessaroBridge::postMessage(quint8 code, quint32 argument)
{
    return m_channel.post(code, argument);
}

int OxTessaroBridge::readMessage(quint32& argument)
{
    if (!m_channel.messageMap().isAttached())
        return eNoMessage;
    return m_channel.receive(&argument);
}

void OxTessaroBridge::postOrQueue(quint8 code)
{
    // A post is refused while the previous message still lies unread in the slot or the map's lock
    // is not free. checkSharedMap then retries the queue.
    if (!postMessage(code, 0))
        m_queue.enqueue({code, 0});
}

void OxTessaroBridge::checkSharedMap()
{
    quint32 argument = 0;
    const int code = readMessage(argument);
    // One queued message at most goes out per poll, and it leaves the queue only once posted. The
    // idle count stands still meanwhile.
    if (!m_queue.isEmpty()) {
        if (postMessage(quint8(m_queue.head().first), m_queue.head().second))
            m_queue.dequeue();
    } else {
        // Starting from 0, ten idle polls bring the count to 10 and the eleventh posts eAppReady.
        // That poll, if idle, counts as 1 again, so further keep-alives follow every ten polls,
        // about 500 ms at the 50 ms interval.
        if (m_idleCount >= keepAlivePolls) {
            postMessage(eAppReady, 0);
            m_idleCount = 0;
        }
        m_idleCount = code == eNoMessage || code == eAppReady ? m_idleCount + 1 : 0;
    }
    switch (code) {
    case eAppReady:
        // A ready message can arrive while the last block is still unread; sending then has to
        // wait for eDataReadDone.
        if (!m_blockOutstanding)
            sendNextNode();
        break;
    case eDataSent:
        receiveData(argument);
        break;
    case eAppClosed:
        // Clearing the flag lets the next executeAction launch the modeller and open the link
        // afresh.
        m_attached = false;
        m_timer->stop();
        if (m_channel.messageMap().exists()) {
            m_channel.messageMap().detach();
            m_channel.messageMap().close();
        }
        break;
    case eDataReadDone:
        releaseDataMap();
        m_blockOutstanding = false;
        sendNextNode();
        break;
    case eCloseMap:
        releaseDataMap();
        break;
    default:
        break;
    }
}

bool OxTessaroBridge::releaseDataMap()
{
    if (!m_dataMap || !m_dataMap->exists())
        return true;
    // Not attached is fine (the modeller holds the block); a lock that does
    // not come means a peer holds it and may have died with it.
    const bool released = m_dataMap->detach() || m_dataMap->lastError() != OxSharedMemoryPolicy::modellerBridge().lockFailed;
    // Closed even when the lock did not come; the caller learns of that from the result alone.
    m_dataMap->close();
    return released;
}

OxSharedMemory& OxTessaroBridge::dataMap()
{
    if (!m_dataMap) {
        m_dataMap = std::make_unique<OxSharedMemory>(dataMapKey);
        m_dataMap->setAttachLockBound(m_dataLockWaitMs);
    }
    return *m_dataMap;
}

void OxTessaroBridge::starting()
{
    if (m_timer && m_attached)
        m_timer->start(pollInterval);
}

void OxTessaroBridge::closing()
{
    if (!m_attached)
        return;
    // The slot may still hold an unread message, so one try is not enough. The fixed number of
    // tries lets the program close even if the modeller no longer answers.
    for (int attempt = 0; attempt < closingAttempts; ++attempt)
        if (postMessage(eAppClosed, 0))
            return;
}

void OxTessaroBridge::executeAction()
{
    if (oxScene)
        for (QListIterator<OxNode*> it = oxScene->selectedNodeListIterator(); it.hasNext();)
            addToSendList(it.next());
    // With the link up the new nodes need no further step: a later eAppReady or eDataReadDone
    // sends them.
    if (m_attached)
        return;
    if (m_sendList.isEmpty()) {
        const auto answer =
            OxMessageBox::question(oxApp ? oxApp->getDialogParent() : nullptr, tr("Launch Tessaro"),
                                   tr("You have nothing selected to send to Tessaro.\nDo you still wish to open Tessaro?"),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes) {
            m_sendList.removeAll();
            return;
        }
    }
    // A failed launch leaves the send list filled. Choosing the action again with the same
    // selection adds nothing twice, since addToSendList skips nodes already listed.
    if (!launchTessaro())
        return;
    // The modeller waits for the map, which is made only now it runs.
    attachMessageMap(true);
}

void OxTessaroBridge::addToSendList(OxNode* node)
{
    if (!node)
        return;
    OxNode* item = node;
    OxSkeleton* figure = nullptr;
    // A bone stands for its whole figure: selecting a hand and a foot of one figure lists that
    // figure once.
    if (qobject_cast<OxBone*>(node) || qobject_cast<OxSkeleton*>(node)) {
        figure = node->getSkeleton();
        item = figure;
    } else if (!node->getObject() || !node->getObject()->getCurrentShape()) {
        return;
    }
    // This check also ends the recursion. The item is added before its followers and children are
    // visited, so a bone child that leads back to the same figure, or figures that follow each
    // other, stop here.
    if (!item || m_sendList.find(item) >= 0)
        return;
    m_sendList.add(item);
    if (figure && oxScene)
        for (QListIterator<OxSkeleton*> it = oxScene->skeletonListIterator(); it.hasNext();) {
            OxSkeleton* other = it.next();
            if (other->getFollowTarget() == figure)
                addToSendList(other);
        }
    QList<OxNode*> children;
    item->getNodeChildren(children, true);
    for (OxNode* child : qAsConst(children))
        addToSendList(child);
}

void OxTessaroBridge::forgetNode(OxNode* node)
{
    // Without this a removed node would stay in the list as a dangling pointer, which
    // writeFirstNode would later dereference.
    for (int index = m_sendList.find(node); index >= 0; index = m_sendList.find(node))
        m_sendList.remove(index);
}

void OxTessaroBridge::logSendFailure(OxNode* node, const char* why, int reason)
{
    log(QStringLiteral("Could not send \"%1\" to Tessaro: %2 (reason %3).")
            .arg(node->getLabel(), QLatin1String(why))
            .arg(reason));
}

void OxTessaroBridge::sendNextNode()
{
    if (m_sendList.isEmpty())
        return;
    // Our own hold goes first, so that a block which still exists afterwards must be held by the
    // other side. A false result implies that m_dataMap is set, which the log call relies on.
    if (!releaseDataMap()) {
        logSendFailure(m_sendList[0], "the last data block could not be released", m_dataMap->lastError());
        return;
    }
    if (dataMap().exists()) {
        // The modeller still holds the last block: ask it to let go first.
        m_dataMap->attach(1);
        m_dataMap->detach();
        m_dataMap->close();
        // The node stays first in the list and m_blockOutstanding stays false, so the next
        // eAppReady tries it again.
        postOrQueue(eCloseMap);
        return;
    }
    if (!writeFirstNode())
        return;
    // Announced only after the block is completely written and unlocked. This side stays attached
    // until eDataReadDone, eCloseMap or the modeller's next block releases it.
    postOrQueue(eDataSent);
    m_sendList.remove(0);
    m_blockOutstanding = true;
}

bool OxTessaroBridge::writeFirstNode()
{
    // Needs a non-empty send list and an m_dataMap already made by dataMap(); sendNextNode sees to
    // both.
    OxNode* node = m_sendList[0];
    OxBridgeDataWriter writer(node, QString());
    const auto failed = [&](const char* step) {
        // The error is logged before close(), while it still belongs to the failed step. The node
        // keeps its place in the list and is tried again later.
        logSendFailure(node, step, m_dataMap->lastError());
        m_dataMap->close();
        return false;
    };
    if (writer.getSize() < 1) {
        // Nothing of it can ever be sent: it must not hold up the nodes after it.
        log(QStringLiteral("Nothing of \"%1\" can be sent to Tessaro.").arg(node->getLabel()));
        m_sendList.remove(0);
        return false;
    }
    if (!m_dataMap->create(writer.getSize()))
        return failed("the data block could not be created");
    if (!m_dataMap->attach(1))
        return failed("the data block could not be attached");
    if (!m_dataMap->tryLock(m_dataLockWaitMs))
        return failed("the data block could not be locked");
    const int written = writer.write(m_dataMap->data(), m_dataMap->size());
    // Unlocked before the result is checked, so that a failed write does not leave the modeller
    // waiting for the lock.
    m_dataMap->unlock();
    if (written < 1)
        return failed("the data block could not be written");
    return true;
}
