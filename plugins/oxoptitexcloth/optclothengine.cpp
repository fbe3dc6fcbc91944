/*
 * Keeps one holder whose scene graph and fabric list are each built when first asked for and
 * dropped together when the scene is cleared. Both getters hook up to the open scene, if there is
 * one, before they build, so that its clearing signal can end what they return. References taken
 * from them dangle after a clear and must be fetched again.
 */
#include "optclothengine.h"

#include "cfabricarray.h"
#include "cscenegraph3d.h"
#include "oxscene.h"

#include <QObject>
#include <QPointer>
#include <memory>

namespace {

// Holds the engine objects and follows the open scene: data items come and go
// with loads and merges, the scene's clearing is what ends the garments.
class OptClothEngineHolder {
public:
    ~OptClothEngineHolder()
    {
        // The connected lambda captures `this`, so the connection must not outlive the holder.
        QObject::disconnect(m_connection);
        destroy();
    }

    CSceneGraph3d& graph()
    {
        watchScene();
        if (!m_graph)
            m_graph = std::make_unique<CSceneGraph3d>(true);
        return *m_graph;
    }
    CFabricArray& fabrics()
    {
        watchScene();
        if (!m_fabrics)
            m_fabrics = std::make_unique<CFabricArray>();
        return *m_fabrics;
    }
    bool hasGraph() const { return bool(m_graph); }

private:
    void watchScene()
    {
        // A deleted scene turns the QPointer null, so a new scene at the same address is still
        // connected.
        if (!oxScene || m_watched == oxScene)
            return;
        QObject::disconnect(m_connection);
        m_watched = oxScene;
        m_connection = QObject::connect(oxScene, &OxScene::sceneCleared, [this] { destroy(); });
    }
    void destroy()
    {
        m_graph.reset();
        m_fabrics.reset();
    }

    std::unique_ptr<CSceneGraph3d> m_graph;
    std::unique_ptr<CFabricArray> m_fabrics;
    QPointer<OxScene> m_watched;
    QMetaObject::Connection m_connection;
};

OptClothEngineHolder& holder()
{
    static OptClothEngineHolder s_holder;
    return s_holder;
}

} // namespace

CSceneGraph3d& clothSceneGraph()
{
    return holder().graph();
}

CFabricArray& clothFabricArray()
{
    return holder().fabrics();
}

bool clothSceneGraphExists()
{
    return holder().hasGraph();
}
