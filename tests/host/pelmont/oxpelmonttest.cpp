#include "ioxzr.h"
#include "oxapp.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxwarpen.h"
#include "oxweld.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

const QString kLibrary = QStringLiteral(NUVORA_STAGE_LIB "/liboxpelmont.so");

std::vector<float> g_received;

void receiveProgress(float fraction)
{
    g_received.push_back(fraction);
}

// What the host holds: the library and the one application of the process,
// with what the application reported before anything was loaded.
struct Host {
    IOxZRApp* app = nullptr;
    int freshCounts[4] = {};
    bool freshRootIsNull = false;

    Host()
    {
        static QTemporaryDir appData;
        qputenv("NUVORA_APPDATA", QFile::encodeName(appData.path()));
        void* library = dlopen(kLibrary.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        EXPECT_NE(library, nullptr) << dlerror();
        auto create = reinterpret_cast<IOxZRApp* (*)()>(dlsym(library, "CreateIOxZRApp"));
        app = create();
        app->addRef();
        freshCounts[0] = app->getNumSkeletons();
        freshCounts[1] = app->getNumCameras();
        freshCounts[2] = app->getNumLights();
        freshCounts[3] = app->getNumRootNodes();
        IOxZRNode* root = app->getRootNode(0);
        freshRootIsNull = root == nullptr;
    }
};

Host& host()
{
    static Host instance;
    return instance;
}

OxBone* addBone(OxNode* parent, const QString& name, const QString& label)
{
    auto* bone = new OxBone(name);
    bone->setLabel(label);
    parent->addNodeChild(bone);
    return bone;
}

OxMorph* morphWith(int deltas)
{
    auto* morphDeltas = new OxMorphDeltas(QStringLiteral("deltas"), 20);
    for (int i = 0; i < deltas; ++i)
        morphDeltas->addDelta(i, 0.5f * float(i), 1.0f, -1.0f);
    auto* morph = new OxMorph(morphDeltas);
    morph->setObjectName(deltas ? QStringLiteral("Smile") : QStringLiteral("Empty"));
    return morph;
}

void setScales(OxNode* node, float x, float y, float z, float uniform)
{
    node->getXScaleControl()->setValue(x);
    node->getYScaleControl()->setValue(y);
    node->getZScaleControl()->setValue(z);
    node->getScaleControl()->setValue(uniform);
}

// Two figures (one labelled with text beyond ASCII, welded to the other; one
// without label below a scaled parent), a prop with a morph that has deltas
// and one that has none, and a deformer at the root.
QString saveFixture(const QString& folder)
{
    oxScene->clear();
    auto* labelled = new OxSkeleton(QStringLiteral("Figure1"));
    labelled->setLabel(QStringLiteral("Fig\u00fcre \u03a9 \u6a21\u578b"));
    OxBone* hip = addBone(labelled, QStringLiteral("hip"), QStringLiteral("Hip"));
    OxBone* chest = addBone(hip, QStringLiteral("chest"), QStringLiteral("Chest"));
    OxBone* thigh = addBone(hip, QStringLiteral("thigh"), QString());
    chest->getXScaleControl()->setValue(5.0f);

    auto* parent = new OxNode(QStringLiteral("Parent"));
    parent->setLabel(QStringLiteral("Scaled parent"));
    setScales(parent, 2.0f, 3.0f, 4.0f, 0.5f);
    auto* unlabelled = new OxSkeleton(QStringLiteral("Figure2"));
    setScales(unlabelled, 1.5f, 1.0f, 1.0f, 2.0f);
    OxBone* base = addBone(unlabelled, QStringLiteral("base"), QStringLiteral("Base"));
    addBone(base, QStringLiteral("tip"), QStringLiteral("Tip"));
    setScales(base, 10.0f, 10.0f, 10.0f, 10.0f);
    parent->addNodeChild(unlabelled);

    labelled->addWeld(new OxWeld(chest, hip));
    labelled->addWeld(new OxWeld(thigh, base));

    auto* prop = new OxNode(QStringLiteral("Box"));
    prop->setLabel(QStringLiteral("Box"));
    auto* object = new OxObject(QStringLiteral("BoxObject"));
    object->addModifier(morphWith(0));
    object->addModifier(morphWith(12));
    prop->setObject(object);
    prop->getXRotControl()->setMinMax(-45.0f, 45.0f);
    prop->getXRotControl()->setIsClamped(true);
    prop->getXRotControl()->setValue(30.0f);
    prop->getZScaleControl()->setHidden(true);

    oxScene->addNode(labelled);
    oxScene->addNode(parent);
    oxScene->addNode(prop);
    oxScene->addNode(new OxWarpen(QStringLiteral("Magnet")));
    const QString path = folder + QStringLiteral("/fixture.nvs");
    EXPECT_TRUE(oxScene->saveScene(path));
    oxScene->clear();
    return path;
}

QString saveSingleProp(const QString& folder)
{
    oxScene->clear();
    oxScene->addNode(new OxNode(QStringLiteral("Lonely")));
    const QString path = folder + QStringLiteral("/single.nvs");
    EXPECT_TRUE(oxScene->saveScene(path));
    oxScene->clear();
    return path;
}

bool load(const QString& path)
{
    return host().app->loadScene(reinterpret_cast<OxZRText>(path.utf16()));
}

class PelmontTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host();
        ASSERT_TRUE(m_folder.isValid());
        g_received.clear();
    }
    QTemporaryDir m_folder;
};

TEST_F(PelmontTest, OnlyTheEntryPointsAreExported)
{
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), kLibrary});
    ASSERT_TRUE(nm.waitForFinished());
    QStringList symbols;
    for (const QString& line : QString::fromLocal8Bit(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        symbols << line.section(' ', 2);
    symbols.sort();
    EXPECT_EQ(symbols, QStringList({QStringLiteral("CreateIOxZRApp"), QStringLiteral("GetWrapperVersion")}));
    void* library = dlopen(kLibrary.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    auto version = reinterpret_cast<int (*)()>(dlsym(library, "GetWrapperVersion"));
    EXPECT_EQ(version(), 103);
}

TEST_F(PelmontTest, AFreshApplicationReportsAnEmptyScene)
{
    EXPECT_THAT(host().freshCounts, ::testing::ElementsAre(0, 0, 0, 0));
    EXPECT_TRUE(host().freshRootIsNull);
}

TEST_F(PelmontTest, ReferenceCountsFollowTheHost)
{
    ASSERT_TRUE(load(saveFixture(m_folder.path())));
    IOxZRNode* root = host().app->getRootNode(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getRefCount(), 0);
    root->addRef();
    root->addRef();
    root->release();
    EXPECT_EQ(root->getRefCount(), 1);
    EXPECT_TRUE(root->isUnshared());
    EXPECT_FALSE(root->isShared());
    root->addRef();
    EXPECT_TRUE(root->isShared());
    root->release();
    root->release();

    IOxZRNode* unheld = host().app->getRootNode(0);
    unheld->release();
    EXPECT_EQ(unheld->getRefCount(), -1);
    unheld->addRef();
    unheld->addRef();
    unheld->release();
}

TEST_F(PelmontTest, InterfacesAreFoundByTheirExactNames)
{
    ASSERT_TRUE(load(saveFixture(m_folder.path())));
    IOxZRSkeleton* skeleton = host().app->getSkeleton(0);
    ASSERT_NE(skeleton, nullptr);
    skeleton->addRef();
    void* const untouched = reinterpret_cast<void*>(0x1234);
    const struct {
        const char* name;
        void* expected;
    } cases[] = {
        {"IOxZRSkeleton", static_cast<IOxZRSkeleton*>(skeleton)},
        {"IOxZRNode", static_cast<IOxZRNode*>(skeleton)},
        {"IOxZRElement", static_cast<IOxZRElement*>(skeleton)},
        {"IOxZRSkel", untouched},
        {"IOxZRNodeX", untouched},
        {"ioxzrnode", untouched},
        {"IOXZRSKELETON", untouched},
        {"IOxZRAbstractInterface", untouched},
        {"IOxZRBone", untouched},
        {"", untouched},
    };
    for (const auto& test : cases) {
        void* out = untouched;
        skeleton->queryInterface(test.name, &out);
        EXPECT_EQ(out, test.expected) << test.name;
    }
    EXPECT_EQ(skeleton->getRefCount(), 1);
    void* app = untouched;
    host().app->queryInterface("IOxZRApp", &app);
    EXPECT_EQ(app, static_cast<void*>(host().app));
    skeleton->release();
}

TEST_F(PelmontTest, ProgressReachesTheHostAsFractions)
{
    host().app->setProgressCallback(receiveProgress);
    oxApp->startProgress(QStringLiteral("x"), 4);
    for (int i = 0; i < 4; ++i)
        oxApp->stepProgress();
    EXPECT_THAT(g_received, ::testing::ElementsAre(0.0f, 0.25f, 0.5f, 0.75f, 1.0f));
    oxApp->finishProgress();
    g_received.clear();
    oxApp->startProgress(QStringLiteral("after the end"), 2);
    oxApp->stepProgress();
    oxApp->finishProgress();
    EXPECT_TRUE(g_received.empty());
}

TEST_F(PelmontTest, ACallbackServesOneLoad)
{
    const QString fixture = saveFixture(m_folder.path());
    host().app->setProgressCallback(receiveProgress);
    ASSERT_TRUE(load(fixture));
    ASSERT_FALSE(g_received.empty());
    EXPECT_TRUE(std::is_sorted(g_received.begin(), g_received.end()));
    EXPECT_FLOAT_EQ(g_received.back(), 1.0f);
    g_received.clear();
    ASSERT_TRUE(load(fixture));
    EXPECT_TRUE(g_received.empty());
}

TEST_F(PelmontTest, AFailedLoadDropsTheCallbackAndLeavesNoScene)
{
    host().app->setProgressCallback(receiveProgress);
    EXPECT_FALSE(load(m_folder.filePath(QStringLiteral("missing.nvs"))));
    EXPECT_EQ(host().app->getNumRootNodes(), 0);
    EXPECT_EQ(host().app->getRootNode(0), nullptr);
    g_received.clear();
    oxApp->startProgress(QStringLiteral("x"), 2);
    oxApp->stepProgress(2);
    oxApp->finishProgress();
    EXPECT_TRUE(g_received.empty());
}

// An update the host cannot take a share of (no start seen) reaches nobody.
TEST_F(PelmontTest, UpdatesWithoutAStartCallNothing)
{
    host().app->setProgressCallback(receiveProgress);
    emit oxApp->progressChanged(3, 4);
    emit oxApp->progressChanged(0, 0);
    EXPECT_TRUE(g_received.empty());
}

TEST_F(PelmontTest, ClearingForgetsTheFormerScene)
{
    ASSERT_TRUE(load(saveFixture(m_folder.path())));
    EXPECT_EQ(host().app->getNumRootNodes(), 4);
    EXPECT_EQ(host().app->getNumSkeletons(), 2);
    host().app->clearScene();
    EXPECT_EQ(host().app->getNumRootNodes(), 0);
    EXPECT_EQ(host().app->getSkeleton(0), nullptr);
    ASSERT_TRUE(load(saveSingleProp(m_folder.path())));
    EXPECT_EQ(host().app->getNumRootNodes(), 1);
    EXPECT_EQ(host().app->getNumSkeletons(), 0);
}

// The host runs from a folder of its own, with a display named and no hint of
// where we are installed: it must find the installation and show no window.
TEST_F(PelmontTest, TheTestHostWalksTheFixture)
{
    const QString fixture = saveFixture(m_folder.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("NUVORA_STAGE"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
    environment.insert(QStringLiteral("NUVORA_APPDATA"), m_folder.filePath(QStringLiteral("appdata")));
    QProcess zrhost;
    zrhost.setProcessEnvironment(environment);
    zrhost.setWorkingDirectory(m_folder.path());
    zrhost.start(QStringLiteral(NUVORA_ZRHOST), {kLibrary, fixture});
    ASSERT_TRUE(zrhost.waitForFinished(120000));
    const QByteArray errors = zrhost.readAllStandardError();
    ASSERT_EQ(zrhost.exitStatus(), QProcess::NormalExit) << errors.constData();
    ASSERT_EQ(zrhost.exitCode(), 0) << errors.constData();
    QFile expectedFile(QStringLiteral(NUVORA_SOURCE_DIR "/tests/host/pelmont/fixture.json"));
    ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly));
    const QJsonDocument expected = QJsonDocument::fromJson(expectedFile.readAll());
    const QJsonDocument actual = QJsonDocument::fromJson(zrhost.readAllStandardOutput());
    EXPECT_EQ(actual, expected) << actual.toJson().constData();

    QFile log(m_folder.filePath(QStringLiteral("appdata/log.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_THAT(log.readAll().toStdString(), ::testing::HasSubstr("Loaded plug-in"));
}

} // namespace
