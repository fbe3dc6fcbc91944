/*
 * Saves a scene with three shader lights once per test, then checks what loads from that file as
 * written, with single values overwritten, and with bytes cut off or flipped. SetUp keeps the
 * saved file in memory as `bytes`; tests that target one value search it for a section, patch a
 * copy and load that copy. Lights are found again by name, which ends in the numeric light type
 * they were given. Building and loading share the global oxScene, so it is cleared before and
 * after each test.
 */
#include "oxbitflips.h"
#include "oxboolproperty.h"
#include "oxcolorproperty.h"
#include "oxmainwindowtest.h"
#include "oxrslshader.h"
#include "oxscene.h"
#include "oxscenefileformat.h"
#include "oxshaderlight.h"
#include "shadermaterialfixture.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// A saved scene with a point, a spot and a distant shader light, each with
// two light shaders, and damaged copies of it.
class ShaderLightFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxtest::registerSaveFiltersClasses();
        oxScene->clear();
        for (const auto type : {OxShaderLight::PointLight, OxShaderLight::SpotLight, OxShaderLight::DistantLight}) {
            auto* light = new OxShaderLight;
            light->setName(QStringLiteral("light %1").arg(type));
            light->setLightType(type);
            light->setLightName(QStringLiteral("Beam %1").arg(type));
            light->setUseLocalShaderSpace(type == OxShaderLight::SpotLight);
            light->setFocalDistance(12.5);
            for (const char* file : {"beam", "glow"}) {
                auto* shader = new OxRSLShader;
                light->addShader(shader);
                shader->setShaderType(OxRSLShader::Light);
                shader->setShaderFile(QLatin1String(file));
            }
            oxScene->addNode(light);
        }
        // The number in the name is the light type's value. This is the point light, as the isOn()
        // check after loading shows, so a switched-off state has to survive the round trip.
        oxScene->findNode(QStringLiteral("light 2"))->getVisibilityControl()->setBoolValue(false);
        path = dir.filePath(QStringLiteral("lights.kys"));
        ASSERT_TRUE(oxtest::saveSceneBytes(path, &bytes));
    }
    void TearDown() override { oxScene->clear(); }

    int load(const QByteArray& damaged) { return oxtest::loadDamagedScene(damaged, dir.filePath(QStringLiteral("damaged.kys"))); }
    // Null when no node has that name or the node is not a shader light, since qobject_cast passes
    // null through. The tests on damaged files check for it.
    static OxShaderLight* loadedLight(OxShaderLight::LightType type)
    {
        return qobject_cast<OxShaderLight*>(oxScene->findNode(QStringLiteral("light %1").arg(type)));
    }
    // The offsets of the sections `id` that hold exactly `length` bytes
    // opening with `stored`.
    QList<int> sectionsAt(short id, quint32 length, const QByteArray& stored) const
    {
        QList<int> found;
        // A section is a two-byte id, a four-byte length and then the payload at +6. The scan
        // moves byte by byte instead of from section to section, so it could also match bytes that
        // merely look alike; the tests therefore assert how many matches they get.
        for (int at = OxSceneFileFormat::kHeaderSize; at + 6 + int(length) <= bytes.size(); ++at) {
            const auto* data = reinterpret_cast<const uchar*>(bytes.constData()) + at;
            if (qFromLittleEndian<qint16>(data) == id && qFromLittleEndian<quint32>(data + 2) == length &&
                bytes.mid(at + 6, stored.size()) == stored)
                found << at;
        }
        return found;
    }
    // The id of the section after each stored focal distance.
    QList<short> sectionsAfterFocalDistances() const
    {
        QList<short> next;
        // A point light keeps the first focal distance, the others the one set.
        for (double focal : {1.0, 12.5}) {
            QByteArray stored(8, '\0');
            qToLittleEndian<double>(focal, reinterpret_cast<uchar*>(stored.data()));
            // The six bytes of id and length and the eight bytes of the double lead to the next
            // section, 6 + 8 = 14, which opens with its id.
            for (int at : sectionsAt(OxShaderLight::SectionFocalDistance, 8, stored))
                next << qFromLittleEndian<qint16>(reinterpret_cast<const uchar*>(bytes.constData()) + at + 14);
        }
        return next;
    }

    QTemporaryDir dir;
    QString path;
    QByteArray bytes;
};

} // namespace

TEST_F(ShaderLightFile, pointAndSpotLightsStoreTheirDisplayStateAndADistantLightDoesNot)
{
    QList<short> next = sectionsAfterFocalDistances();
    ASSERT_EQ(next.size(), 3);
    // The ids come grouped by focal value, then by place in the file. Sorted, they compare equal
    // whatever order the lights were saved in.
    std::sort(next.begin(), next.end());
    EXPECT_EQ(next, (QList<short>{OxShaderLight::SectionDisplayPersistence, OxShaderLight::SectionDisplayPersistence,
                                  OxShaderLight::SectionLocalShaderSpace}));
}

TEST_F(ShaderLightFile, lightsComeBackWithTheirTypeNameShadersAndFlags)
{
    ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok);
    for (const auto type : {OxShaderLight::PointLight, OxShaderLight::SpotLight, OxShaderLight::DistantLight}) {
        SCOPED_TRACE(type);
        OxShaderLight* light = loadedLight(type);
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->getLightType(), type);
        EXPECT_EQ(light->getLightName(), QStringLiteral("Beam %1").arg(type));
        EXPECT_EQ(light->usesLocalShaderSpace(), type == OxShaderLight::SpotLight);
        EXPECT_DOUBLE_EQ(light->getFocalDistance(), type == OxShaderLight::PointLight ? 0.0 : 12.5);
        ASSERT_EQ(light->getNumShaders(), 2);
        EXPECT_EQ(light->getShader(1)->getShaderFile(), QStringLiteral("glow"));
        EXPECT_EQ(light->getShader(0)->getOwner(), light);
        EXPECT_EQ(light->getNumProperties(), OxShaderLight().getNumProperties());
        // The same object, not just an equal one: a colour set through the control would otherwise
        // miss the property in the list.
        EXPECT_EQ(light->getColorControl(), light->findProperty(QStringLiteral("Color")));
        EXPECT_EQ(light->findProperty(QStringLiteral("Sphere Diameter"))->isHidden(), type != OxShaderLight::PointLight);
        EXPECT_EQ(light->isOn(), type != OxShaderLight::PointLight);
    }
}

TEST_F(ShaderLightFile, hugeShaderCountsFailTheLoadAndNegativeOnesReadNothing)
{
    // A four-byte count and two six-byte entries make 16 bytes, opening with a little-endian 2.
    // One match per light gives three.
    const QList<int> counts = sectionsAt(OxShaderLight::SectionShaders, 4 + 2 * 6, QByteArray::fromHex("02000000"));
    ASSERT_EQ(counts.size(), 3);
    const auto withCount = [this](int at, qint32 count) {
        QByteArray damaged = bytes;
        qToLittleEndian<qint32>(count, reinterpret_cast<uchar*>(damaged.data()) + at + 6);
        return damaged;
    };
    // Even 3, just one more than the section holds, has to fail the load.
    for (qint32 huge : {0x7fffffff, 1 << 20, 3})
        EXPECT_EQ(load(withCount(counts[0], huge)), OxScene::Failed) << huge;
    ASSERT_EQ(load(withCount(counts[0], -5)), OxScene::Ok);
    // Which light owns counts[0] is left open, so the test counts the lights without shaders; each
    // comparison adds 0 or 1.
    int empty = 0;
    for (const auto type : {OxShaderLight::PointLight, OxShaderLight::SpotLight, OxShaderLight::DistantLight})
        empty += loadedLight(type) && loadedLight(type)->getNumShaders() == 0;
    EXPECT_EQ(empty, 1);
}

TEST_F(ShaderLightFile, anUnknownStoredLightTypeLoadsAsANullLight)
{
    QByteArray stored(4, '\0');
    qToLittleEndian<qint32>(OxShaderLight::SpotLight, reinterpret_cast<uchar*>(stored.data()));
    const QList<int> types = sectionsAt(OxShaderLight::SectionLightType, 4, stored);
    ASSERT_EQ(types.size(), 1);
    for (qint32 unknown : {5, 524291, -1}) {
        QByteArray damaged = bytes;
        qToLittleEndian<qint32>(unknown, reinterpret_cast<uchar*>(damaged.data()) + types[0] + 6);
        ASSERT_EQ(load(damaged), OxScene::Ok) << unknown;
        // The patch leaves the name alone, so the light is still found under its old type's
        // number.
        ASSERT_NE(loadedLight(OxShaderLight::SpotLight), nullptr);
        EXPECT_EQ(loadedLight(OxShaderLight::SpotLight)->getLightType(), OxShaderLight::NullLight) << unknown;
    }
}

TEST_F(ShaderLightFile, truncatedAndFlippedFilesNeverCrash)
{
    for (int cut = OxSceneFileFormat::kHeaderSize; cut < bytes.size(); cut += 11)
        EXPECT_EQ(load(bytes.left(cut)), OxScene::Failed) << cut;
    oxtest::BitFlips flips(66, OxSceneFileFormat::kHeaderSize, bytes.size());
    for (int round = 0; round < 300; ++round) {
        // The result is ignored, as a flipped bit may hit a plain value and leave a file that
        // still loads. What counts is the state left behind: no light may hold a null shader.
        load(flips.damaged(bytes, round));
        for (const auto type : {OxShaderLight::PointLight, OxShaderLight::SpotLight, OxShaderLight::DistantLight})
            if (OxShaderLight* light = loadedLight(type)) {
                for (int s = 0; s < light->getNumShaders(); ++s)
                    EXPECT_NE(light->getShader(s), nullptr);
            }
    }
}
