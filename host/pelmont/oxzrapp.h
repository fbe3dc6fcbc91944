#pragma once

#include "oxzrabstractobject.h"

#include <QList>
#include <memory>

class OxApp;
class OxNode;
class OxZRProgressBar;

// The host's entry to the core: a headless application started inside the
// host, the scene it loads and the scene's figures, cameras, lights and roots.
class OxZRApp : public IOxZRApp, public OxZRAbstractObject {
public:
    OxZRApp();
    ~OxZRApp() override;

    bool loadScene(OxZRText path) override;
    void clearScene() override;
    void setProgressCallback(void (*callback)(float)) override;
    int getNumSkeletons() override;
    IOxZRSkeleton* getSkeleton(int index) override;
    int getNumCameras() override;
    IOxZRCamera* getCamera(int index) override;
    int getNumLights() override;
    IOxZRLight* getLight(int index) override;
    int getNumRootNodes() override;
    IOxZRNode* getRootNode(int index) override;
    void queryInterface(const char* name, void** out) override;

private:
    OxApp* m_coreApp;
    bool m_sceneLoaded = false;
    std::unique_ptr<OxZRProgressBar> m_progress;
    QList<OxNode*> m_rootNodes;
};
