/*
 * Starts the core inside the host's process and wraps what the loaded scene holds. The counts
 * depend on a flag that only a successful loadScene sets, and clearScene takes it back. Figures,
 * cameras and lights are looked up in the global oxScene, root nodes in a list that loadScene
 * collects.
 */
#include "oxzrapp.h"

#include "oxapp.h"
#include "oxcamera.h"
#include "oxlight.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxzrcamera.h"
#include "oxzrcreate.h"
#include "oxzrinterfacename.h"
#include "oxzrlight.h"
#include "oxzrprogressbar.h"
#include "oxzrskeleton.h"
#include "oxzrtext.h"
#include "oxzrwrapnode.h"

// Not interactive (no window in the host's process) and hosted (the host, not
// the core, runs the start-up); the application stays alive with the process.
OxZRApp::OxZRApp() : m_coreApp(new OxApp(0, nullptr, false, true))
{
    m_coreApp->initialize();
}

OxZRApp::~OxZRApp() = default;

bool OxZRApp::loadScene(OxZRText path)
{
    if (!oxScene)
        return false;
    // Reset before the load, so that a failure leaves no scene marked as loaded and no pointers to
    // nodes of the scene being replaced.
    m_sceneLoaded = false;
    m_rootNodes.clear();
    m_sceneLoaded = oxScene->loadScene(oxZRString(path), OxReplaceScene) == OxScene::Ok;
    // A callback serves one load.
    m_progress.reset();
    if (!m_sceneLoaded)
        return false;
    QListIterator<OxNode*> nodes = oxScene->nodeListIterator();
    while (nodes.hasNext()) {
        OxNode* node = nodes.next();
        // The list keeps the scene's order, so a root's index stays the same until the next load
        // or clear.
        if (node->isRootNode())
            m_rootNodes.append(node);
    }
    return true;
}

void OxZRApp::clearScene()
{
    oxScene->clear();
    m_sceneLoaded = false;
    m_rootNodes.clear();
}

void OxZRApp::setProgressCallback(void (*callback)(float))
{
    // A second call before a load keeps the progress bar and only changes its callback.
    if (!m_progress)
        m_progress = std::make_unique<OxZRProgressBar>(m_coreApp);
    m_progress->setCallback(callback);
}

int OxZRApp::getNumSkeletons()
{
    return m_sceneLoaded ? oxScene->getNumSkeletons() : 0;
}

IOxZRSkeleton* OxZRApp::getSkeleton(int index)
{
    if (!oxZRInRange(index, oxScene->getNumSkeletons()))
        return nullptr;
    return oxZRCreate<OxZRSkeleton>(oxScene->getSkeleton(index), nullptr);
}

int OxZRApp::getNumCameras()
{
    return m_sceneLoaded ? oxScene->getNumCameras() : 0;
}

IOxZRCamera* OxZRApp::getCamera(int index)
{
    if (!oxZRInRange(index, oxScene->getNumCameras()))
        return nullptr;
    return oxZRCreate<OxZRCamera>(oxScene->getCamera(index), nullptr);
}

int OxZRApp::getNumLights()
{
    return m_sceneLoaded ? oxScene->getNumLights() : 0;
}

IOxZRLight* OxZRApp::getLight(int index)
{
    if (!oxZRInRange(index, oxScene->getNumLights()))
        return nullptr;
    return oxZRCreate<OxZRLight>(oxScene->getLight(index), nullptr);
}

int OxZRApp::getNumRootNodes()
{
    return m_sceneLoaded ? m_rootNodes.size() : 0;
}

IOxZRNode* OxZRApp::getRootNode(int index)
{
    if (!m_sceneLoaded || !oxZRInRange(index, m_rootNodes.size()))
        return nullptr;
    return oxZRWrapNode(m_rootNodes.at(index), nullptr, false);
}

void OxZRApp::queryInterface(const char* name, void** out)
{
    // The pointer behind out is written on a match alone, and no reference is added.
    if (oxZRAsksFor(name, "IOxZRApp"))
        *out = static_cast<IOxZRApp*>(this);
}
