// The specular brick's model selector: the model a fresh brick emits, the
// selector after a scene file, and a damaged reference to it.
#include "brickroundtrip.h"
#include "oxenumproperty.h"
#include "oxnode.h"
#include "oxscene.h"
#include "oxscenefileseal.h"
#include "oxshaderstring.h"
#include "surface/oxspecularbrick.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <memory>

namespace {

OxEnumProperty* modelSelector(const OxShaderBrick& brick)
{
    const auto* specular = qobject_cast<const OxSpecularBrick*>(&brick);
    return specular ? specular->getModelSelector() : nullptr;
}

QString specularStatement(const OxShaderBrick& brick)
{
    const QStringList args{QStringLiteral("specular"), QStringLiteral("vecNf"), QStringLiteral("vecIn"),
                           QStringLiteral("roughness"), QStringLiteral("color")};
    std::unique_ptr<OxShaderString> code(brick.getShaderCodeCall(args, args));
    return code ? code->getString() : QString();
}

const char* const kSpecularRendererModel = "specular=specular(vecNf,-vecIn,roughness) * color ;";
const char* const kSpecularPhong = "specular=phong(vecNf,-vecIn,1/roughness) * color ;";

class SpecularModel : public ::testing::Test {
protected:
    void TearDown() override { oxScene->clear(); }

    OxSpecularBrick* roundTrip(OxSpecularBrick* brick)
    {
        return qobject_cast<OxSpecularBrick*>(oxtest::roundTrip(brick, m_folder.filePath(QStringLiteral("specular.kys"))));
    }

    QTemporaryDir m_folder;
};

// The brick sets only the modelSelector's default (Blinn); its value stays at the
// first item, so a fresh brick emits the renderer's own model.
TEST_F(SpecularModel, aFreshBrickEmitsTheModelItsSelectorHoldsAlsoAfterALoad)
{
    auto* brick = new OxSpecularBrick;
    OxEnumProperty* model = modelSelector(*brick);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getLabel(), QStringLiteral("Specular Model"));
    EXPECT_EQ(model->getNumItems(), 3);
    EXPECT_EQ(model->getItem(0), QStringLiteral("3Delight"));
    EXPECT_EQ(model->getItem(1), QStringLiteral("Blinn"));
    EXPECT_EQ(model->getItem(2), QStringLiteral("Phong"));
    EXPECT_FALSE(model->canAnimate());
    EXPECT_FALSE(model->isUserProperty());
    EXPECT_EQ(model->getDefaultValue(), 1);
    EXPECT_EQ(model->getValue(), 0);
    EXPECT_EQ(specularStatement(*brick), QLatin1String(kSpecularRendererModel));

    OxSpecularBrick* loaded = roundTrip(brick);
    ASSERT_NE(loaded, nullptr) << oxScene->getLastError().toStdString();
    ASSERT_NE(modelSelector(*loaded), nullptr);
    EXPECT_EQ(modelSelector(*loaded)->getValue(), 0);
    EXPECT_EQ(modelSelector(*loaded)->getDefaultValue(), 1);
    EXPECT_EQ(specularStatement(*loaded), QLatin1String(kSpecularRendererModel));
}

TEST_F(SpecularModel, changingTheModelInvalidatesTheFilesBeforeAndAfterALoad)
{
    auto* brick = new OxSpecularBrick;
    QSignalSpy invalidated(brick, &OxShaderBrick::invalidateFiles);
    modelSelector(*brick)->setValue(OxSpecularBrick::Phong);
    EXPECT_EQ(invalidated.count(), 1);
    EXPECT_EQ(specularStatement(*brick), QLatin1String(kSpecularPhong));

    OxSpecularBrick* loaded = roundTrip(brick);
    ASSERT_NE(loaded, nullptr) << oxScene->getLastError().toStdString();
    EXPECT_EQ(specularStatement(*loaded), QLatin1String(kSpecularPhong));
    QSignalSpy invalidatedAfterLoad(loaded, &OxShaderBrick::invalidateFiles);
    modelSelector(*loaded)->setValue(OxSpecularBrick::Blinn);
    EXPECT_EQ(invalidatedAfterLoad.count(), 1);
    EXPECT_EQ(specularStatement(*loaded), QStringLiteral("specular=specularstd(vecNf,-vecIn,roughness) * color ;"));

    // A value beyond the items, as an older or edited file may hold, falls back to the renderer's model.
    auto* stored = new OxSpecularBrick;
    modelSelector(*stored)->setIsClamped(false);
    modelSelector(*stored)->setValue(7);
    OxSpecularBrick* loadedSeven = roundTrip(stored);
    ASSERT_NE(loadedSeven, nullptr) << oxScene->getLastError().toStdString();
    EXPECT_EQ(modelSelector(*loadedSeven)->getValue(), 7);
    EXPECT_EQ(specularStatement(*loadedSeven), QLatin1String(kSpecularRendererModel));
}

// The brick's own section is 768 and holds one reference: the modelSelector.
// Pointing it at another object fails the whole load.
TEST_F(SpecularModel, aSelectorReferenceToAnotherKindFailsTheLoadAndKeepsTheScene)
{
    const QString path = m_folder.filePath(QStringLiteral("specular.kys"));
    ASSERT_NE(roundTrip(new OxSpecularBrick), nullptr) << oxScene->getLastError().toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // Section 768, six bytes long: the modelSelector's object id and index 0, then the brick's end.
    const QByteArray start("\x00\x03\x06\x00\x00\x00", 6);
    const int at = bytes.lastIndexOf(start);
    ASSERT_GE(at, 0);
    ASSERT_EQ(bytes.mid(at + 10, 4), QByteArray("\x00\x00\xff\xff", 4));
    char* id = bytes.data() + at + 6;
    // The next object of the file is the brick's colour property.
    qToLittleEndian<quint32>(qFromLittleEndian<quint32>(id) + 1, id);
    const QString damaged = m_folder.filePath(QStringLiteral("damaged.kys"));
    QFile out(damaged);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(oxtest::resealedSceneFile(bytes));
    out.close();

    auto* keep = new OxNode(QStringLiteral("keep"));
    oxScene->addNode(keep);
    QStringList before;
    for (OxNode* node : oxScene->getNodeList())
        before << node->getName();
    EXPECT_EQ(oxScene->loadScene(damaged), OxScene::Failed);
    // The file reader's report: the file and the cast that failed.
    EXPECT_TRUE(oxScene->getLastError().contains(QStringLiteral("Cannot load %1: ").arg(damaged)))
        << oxScene->getLastError().toStdString();
    EXPECT_TRUE(oxScene->getLastError().contains(QStringLiteral("Failure to cast OxAssertCast")))
        << oxScene->getLastError().toStdString();
    QStringList after;
    for (OxNode* node : oxScene->getNodeList())
        after << node->getName();
    EXPECT_EQ(after, before);
}

} // namespace
