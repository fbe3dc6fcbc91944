/*
 * Loads the staged baker and renderer, compiles a small bake shader for them and gives tests a
 * fixture and a material built on both. prepareStagedBake() has to succeed before a
 * BakeShaderMaterial can bake, since the material refers to the shader by name only.
 * StagedBakeWindow::SetUp() sees to that order, then opens the window and empties the scene.
 */
#include "stagedbaker.h"

#include "bakescene.h"
#include "oxabstracttexturebaker.h"
#include "oxapp.h"
#include "oxbakeroptions.h"
#include "oxbakersettings.h"
#include "oxrenderer.h"
#include "oxscene.h"
#include "oxstagedplugin.h"
#include "oxtexturebakermgr.h"
#include "oxtokenbuffer.h"

#include <QDir>
#include <QFile>

namespace oxtest {

namespace {
// Red follows s, green follows t and blue is constant: at s = 0.25, t = 0.75 the colour (0.25,
// 0.75, 0.5) goes to the bake file and to Ci alike.
const char kBakeShader[] = "surface oxtestbake(string BakeFileName = \"\")\n"
                           "{\n"
                           "    color c = color(s, t, 0.5);\n"
                           "    if (BakeFileName != \"\")\n"
                           "        bake(BakeFileName, s, t, c);\n"
                           "    Ci = c;\n"
                           "    Oi = Os;\n"
                           "}\n";
} // namespace

void BakeShaderMaterial::setBakeShader(const OxBakerSettings& settings)
{
    OxTokenBuffer params;
    // The token declares the type inline, and its name has to match the shader's parameter, or the
    // shader would keep its default.
    params.addString("string BakeFileName", getBakeFileName(settings).toUtf8());
    settings.getRenderer()->DiSurfaceV(oxDiToken("oxtestbake"), params.count(), params.tokens(), params.params());
}

OxAbstractTextureBaker* stagedBaker()
{
    // The initialiser runs once per process, so a failed load is remembered as null and not tried
    // again. The manager makes its bakers only after the module is loaded, so that the lookup by
    // name can find this one.
    static OxAbstractTextureBaker* baker = [] {
        QString path;
        if (!loadStagedPlugin(QStringLiteral("oxshaderbaker.so"), &path))
            return static_cast<OxAbstractTextureBaker*>(nullptr);
        oxApp->getTextureBakerMgr()->createBakers();
        return oxApp->getTextureBakerMgr()->findBaker(QStringLiteral("Ox3DelightTextureBaker"));
    }();
    return baker;
}

bool prepareStagedBake(OxAbstractTextureBaker*& baker, QString& problem)
{
    OxRenderer* renderer = stagedDelightRenderer();
    baker = stagedBaker();
    if (!renderer || !baker) {
        problem = QStringLiteral("the staged renderer or baker did not load");
        return false;
    }
    const QString folder = oxApp->getGeneratedShadersPath();
    QDir().mkpath(folder);
    QFile source(folder + QStringLiteral("/oxtestbake.sl"));
    if (!source.open(QIODevice::WriteOnly)) {
        problem = source.errorString();
        return false;
    }
    source.write(kBakeShader);
    // Closing flushes the source to disk before the compiler reads it.
    source.close();
    // The result rests on the compiled file being there, not on what the compiler says.
    return QFile::exists(renderer->compileShader(source.fileName(), problem));
}

void StagedBakeWindow::SetUp()
{
    QString problem;
    ASSERT_TRUE(prepareStagedBake(baker, problem)) << problem.toStdString();
    MainWindowTest::SetUp();
    oxScene->clear();
}

void StagedBakeWindow::TearDown()
{
    oxApp->getTextureBakerMgr()->setBakerOptions(OxBakerOptions());
    MainWindowTest::TearDown();
}

OxMaterial* StagedBakeWindow::addBakingPlane(const QString& name)
{
    return addBakePlane(name, new BakeShaderMaterial(name));
}

} // namespace oxtest
