/*
 * Saves a scene with one shader material, then loads damaged copies of the file to pin how the
 * scene reader treats bad counts, missing bytes and flipped bits. SetUp() leaves the intact file
 * at `path` and its content in `bytes`; the tests derive their copies from `bytes` without
 * changing it, and load() puts each copy into a second file. A load replaces the global scene, so
 * loadedMaterial() speaks only of the latest one.
 */
#include "materialholder.h"
#include "oxbitflips.h"
#include "oxmainwindowtest.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolyshape.h"
#include "oxrslshader.h"
#include "oxscene.h"
#include "oxscenefileformat.h"
#include "oxshadermaterial.h"
#include "shadermaterialfixture.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// A saved scene whose one shape has a shader material with two shaders,
// and damaged copies of it.
class ShaderMaterialDamage : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxtest::registerSaveFiltersClasses();
        oxScene->clear();
        auto* material = new OxShaderMaterial;
        material->setDefinitionFile(oxtest::writeShaderMaterialDefinition(dir));
        oxScene->addNode(oxtest::materialHolder(material));
        path = dir.filePath(QStringLiteral("shaded.kys"));
        ASSERT_TRUE(oxtest::saveSceneBytes(path, &bytes));
    }
    void TearDown() override { oxScene->clear(); }

    int load(const QByteArray& damaged) { return oxtest::loadDamagedScene(damaged, dir.filePath(QStringLiteral("damaged.kys"))); }
    static OxShaderMaterial* loadedMaterial()
    {
        // Damage can cost the scene its node, object, shape or material type, so each link is
        // checked; null means there is no shader material to look at.
        const OxNode* holder = oxScene->findNode(QStringLiteral("holder"));
        return holder && holder->getObject() && holder->getObject()->getCurrentShape()
                   ? qobject_cast<OxShaderMaterial*>(holder->getObject()->getCurrentShape()->getMaterial(0))
                   : nullptr;
    }
    // The offset of the int that opens the first section `id` holding `stored` there.
    int sectionInt(short id, qint32 stored) const
    {
        // The scan moves byte by byte and expects a 16-bit id, a 32-bit length at offset 2 and the
        // int at offset 6, so a candidate needs ten bytes. The length limits and the stored value
        // weed out chance matches, as positions are not tied to real section starts.
        for (int at = OxSceneFileFormat::kHeaderSize; at + 10 <= bytes.size(); ++at) {
            const auto* data = reinterpret_cast<const uchar*>(bytes.constData()) + at;
            const quint32 length = qFromLittleEndian<quint32>(data + 2);
            if (qFromLittleEndian<qint16>(data) == id && length >= 4 && length < 4096 &&
                qFromLittleEndian<qint32>(data + 6) == stored)
                return at + 6;
        }
        return -1;
    }
    // `at` is not checked here, so a test must first assert that sectionInt() did not return -1.
    // Writing through data() detaches the copy, which leaves `bytes` intact for the next case.
    QByteArray withInt(int at, qint32 value) const
    {
        QByteArray damaged = bytes;
        qToLittleEndian<qint32>(value, reinterpret_cast<uchar*>(damaged.data()) + at);
        return damaged;
    }

    QTemporaryDir dir;
    QString path;
    QByteArray bytes;
};

} // namespace

TEST_F(ShaderMaterialDamage, theSavedSceneLoadsWithItsShaders)
{
    ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok);
    OxShaderMaterial* material = loadedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->getNumShaders(), 2);
    EXPECT_EQ(material->getShader(0)->getNumProperties(), 3);
}

TEST_F(ShaderMaterialDamage, hugeCountsFailTheLoadAndNegativeOnesReadNothing)
{
    const int shaderCount = sectionInt(OxShaderMaterial::SectionShaders, 2);
    const int bindingCount = sectionInt(OxRSLShader::SectionBindings, 3);
    ASSERT_GT(shaderCount, 0);
    ASSERT_GT(bindingCount, 0);
    // For the shaders, 3 is one more than the two that were stored. For the bindings it is the
    // stored count itself and so no damage, which is why the inner check leaves it out.
    for (qint32 huge : {0x7fffffff, 1 << 20, 3}) {
        SCOPED_TRACE(huge);
        EXPECT_EQ(load(withInt(shaderCount, huge)), OxScene::Failed);
        if (huge != 3) {
            EXPECT_EQ(load(withInt(bindingCount, huge)), OxScene::Failed);
        }
    }
    ASSERT_EQ(load(withInt(shaderCount, -5)), OxScene::Ok);
    ASSERT_NE(loadedMaterial(), nullptr);
    EXPECT_EQ(loadedMaterial()->getNumShaders(), 0);
}

TEST_F(ShaderMaterialDamage, truncatedAndFlippedFilesNeverCrash)
{
    // The step of 7 lets the cuts fall at varying places inside the fields.
    for (int cut = OxSceneFileFormat::kHeaderSize; cut < bytes.size(); cut += 7)
        EXPECT_EQ(load(bytes.left(cut)), OxScene::Failed) << cut;
    oxtest::BitFlips flips(65, OxSceneFileFormat::kHeaderSize, bytes.size());
    for (int round = 0; round < 300; ++round) {
        // The result is left open, since a flipped bit may hit a value that still loads. What must
        // hold is that a material which survives has no null among its shaders.
        load(flips.damaged(bytes, round));
        if (OxShaderMaterial* material = loadedMaterial()) {
            for (int s = 0; s < material->getNumShaders(); ++s)
                EXPECT_NE(material->getShader(s), nullptr);
        }
    }
}
