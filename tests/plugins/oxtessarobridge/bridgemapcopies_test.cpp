// JPEG copies of texture maps, made for the modeller under the temporary folder.
#include "bridgetestsupport.h"
#include "oxbridgetestprop.h"

#include "oxbridgemapcopies.h"
#include "oxdefaultmaterial.h"
#include "oxnode.h"
#include "oxtestfolder.h"
#include "oxtexture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Sends props with chosen maps and looks at the resulting files. The copy folder is emptied before
// each test, so copyFiles() counts what that test produced.
class BridgeMapCopies : public ::testing::Test {
protected:
    void SetUp() override { QDir(OxBridgeMapCopies::folder()).removeRecursively(); }

    // The diffuse and bump copies of the two materials of a prop sent with these maps.
    QStringList sentCopies(OxTexture* firstDiffuse, OxTexture* secondDiffuse, OxTexture* firstBump = nullptr)
    {
        // A null map is passed on as it is and means that the material has none in that place.
        auto* first = new OxDefaultMaterial(QStringLiteral("First"));
        auto* second = new OxDefaultMaterial(QStringLiteral("Second"));
        first->setColorMap(firstDiffuse);
        first->setBumpMap(firstBump);
        second->setColorMap(secondDiffuse);
        const std::unique_ptr<OxNode> prop(oxtest::makeBridgeTestProp(first, second));
        const QJsonArray materials = bridgetest::parsedRecord(prop.get()).value("materials").toArray();
        EXPECT_EQ(materials.size(), 2) << "a material whose map has no copy is still sent";
        // The result is flat, four strings per material in the order of the keys below. Index 1 is
        // the first material's diffuse copy, 3 its bump copy and 5 the second material's diffuse
        // copy. A missing key adds an empty string, so the positions hold.
        QStringList copies;
        for (const QJsonValue& material : materials)
            for (const char* key : {"diffuseSource", "diffuseCopy", "bumpSource", "bumpCopy"})
                copies.append(material.toObject().value(key).toString());
        return copies;
    }

    // Bare file names without the folder. A folder that does not exist gives an empty list.
    QStringList copyFiles() const { return QDir(OxBridgeMapCopies::folder()).entryList(QDir::Files); }

    OxTestFolder m_folder;
};

TEST_F(BridgeMapCopies, mapsOfOneBaseNameInTwoFoldersGetTwoCopiesThatDecode)
{
    const QStringList sent = sentCopies(oxtest::writeImageMap(m_folder.filePath(QStringLiteral("a/wood.png")), 0xff204080),
                                        oxtest::writeImageMap(m_folder.filePath(QStringLiteral("b/wood.png")), 0xff804020));
    ASSERT_EQ(sent.size(), 8);
    // Copies named after the base name alone would collide here, and one material would show the
    // other's picture.
    EXPECT_NE(sent.at(1), sent.at(5));
    EXPECT_TRUE(QFileInfo(sent.at(1)).fileName().startsWith(QStringLiteral("wood-")));
    EXPECT_EQ(copyFiles().size(), 2);
    for (const QString& copy : {sent.at(1), sent.at(5)})
        EXPECT_TRUE(bridgetest::pillowDecodes(copy)) << copy.toStdString();
}

// Goes through three states of one source file: copied for the first time, copied already, and
// changed since the copy was made.
TEST_F(BridgeMapCopies, aMapUsedTwiceConvertsOnceAndAgainOnlyWhenTheSourceChanges)
{
    const QString source = m_folder.filePath(QStringLiteral("skin.png"));
    OxTexture* map = oxtest::writeImageMap(source, 0xffc08060);
    const QStringList sent = sentCopies(map, map, map);
    EXPECT_EQ(sent.at(1), sent.at(5));
    EXPECT_EQ(sent.at(1), sent.at(3));
    // Three uses of the map, as two diffuse maps and a bump map, leave a single file.
    EXPECT_EQ(copyFiles(), QStringList{QFileInfo(sent.at(1)).fileName()});

    // A copy newer than its source is reused as it is.
    const QDateTime sourceTime = QFileInfo(source).lastModified();
    // Setting a file time needs an open file. ReadWrite keeps the contents, where plain WriteOnly
    // would truncate the copy.
    QFile copy(sent.at(1));
    ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
    const QDateTime reusedTime = sourceTime.addSecs(60);
    ASSERT_TRUE(copy.setFileTime(reusedTime, QFileDevice::FileModificationTime));
    copy.close();
    // A new texture object for the same path, so reuse has to be decided from the files and not
    // from the object sent before.
    auto* again = new OxTexture(source);
    EXPECT_EQ(sentCopies(again, nullptr).at(1), sent.at(1));
    // The time set by hand would be lost if the copy had been written again.
    EXPECT_EQ(QFileInfo(sent.at(1)).lastModified(), reusedTime);

    // A touched source is converted again.
    QFile touched(source);
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    // The source is now 60 seconds newer than the copy, or 120 seconds newer than it was at first.
    ASSERT_TRUE(touched.setFileTime(reusedTime.addSecs(60), QFileDevice::FileModificationTime));
    touched.close();
    // The path stays the same, so the new conversion replaces the old copy instead of adding a
    // second one.
    EXPECT_EQ(sentCopies(new OxTexture(source), nullptr).at(1), sent.at(1));
    EXPECT_NE(QFileInfo(sent.at(1)).lastModified(), reusedTime);
    EXPECT_TRUE(bridgetest::pillowDecodes(sent.at(1)));
}

// Covers a file that exists but is no image and a file that is not there at all.
TEST_F(BridgeMapCopies, anUnreadableSourceLeavesBothMapStringsEmpty)
{
    const QString broken = m_folder.write(QStringLiteral("broken.png"), "not an image");
    const QStringList sent = sentCopies(new OxTexture(broken), new OxTexture(m_folder.filePath(QStringLiteral("missing.png"))));
    // The diffuse source and copy of both materials. The bump strings are left out, as no bump map
    // was given.
    for (int i : {0, 1, 4, 5})
        EXPECT_TRUE(sent.at(i).isEmpty()) << i << ": " << sent.at(i).toStdString();
    EXPECT_TRUE(copyFiles().isEmpty());
}

} // namespace
