/*
 * Attempts a value type change at two moments when a brick must ignore it, comparing its parameter
 * pointers and one parameter's type with the state before.
 */
#include "retypewithoutscene.h"

#include "oxbrickparam.h"
#include "oxenumproperty.h"
#include "oxscene.h"
#include "oxshaderbrick.h"

#include <QList>
#include <gtest/gtest.h>

namespace oxtest {

void expectNoRetypeWithoutASceneOrWhileLoading(OxShaderBrick& brick,
                                               const std::function<OxEnumProperty*(OxShaderBrick&)>& selector, int retyped,
                                               const QString& path, const char* name)
{
    QList<OxBrickParam*> before;
    for (int i = 0; i < brick.getNumParameters(); ++i)
        before << brick.getParameter(i);
    const auto unchanged = [&] {
        QList<OxBrickParam*> now;
        for (int i = 0; i < brick.getNumParameters(); ++i)
            now << brick.getParameter(i);
        return now == before && brick.getParameter(retyped)->getType() == OxBrickParam::Float;
    };
    OxScene* scene = oxScene;
    // The global must be restored before the load below, which goes through it.
    oxScene = nullptr;
    selector(brick)->setValue(1);
    oxScene = scene;
    EXPECT_TRUE(unchanged()) << name << " without a scene";

    bool loading = false;
    // The lambda runs inside loadScene, which puts the change in mid-load.
    const QMetaObject::Connection during = QObject::connect(oxScene, &OxScene::sceneLoadStarting, [&] {
        loading = oxScene->isLoading();
        selector(brick)->setValue(3);
    });
    EXPECT_EQ(oxScene->loadScene(path), OxScene::Ok);
    // The lambda refers to locals of this function, so it must not stay connected after the
    // return.
    QObject::disconnect(during);
    // Fails if the signal never came, when the check below would prove nothing.
    EXPECT_TRUE(loading);
    EXPECT_TRUE(unchanged()) << name << " while a scene loads";
}

} // namespace oxtest
