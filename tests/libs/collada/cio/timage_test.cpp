// Images of the document's image library: ids, forward-slash paths, binding.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

#include "ciotestdocument.h"
#include "fcdimage.h"
#include "fcdocument.h"
#include "icio.h"
#include "oxcolladatools.h"
#include "timage.h"

namespace {

// An open document, released at the end of the scope.
using ImageTestDocument = CioTestDocument;

} // namespace

// The name given to the constructor is only a wish: there is no id before Create, and the second
// image asking for "skin" gets a different one.
TEST(CioImage, CreateGivesUniqueIdsAndKeepsForwardSlashPaths)
{
    ImageTestDocument doc;
    CioSmartPtr<ICioImage> first(new TImage("skin", doc.document));
    CioSmartPtr<ICioImage> second(new TImage("skin", doc.document));
    EXPECT_EQ(first->GetId(), nullptr);
    ASSERT_EQ(first->Create(), CIO_OK);
    ASSERT_EQ(second->Create(), CIO_OK);
    EXPECT_STREQ(first->GetId(), "skin");
    EXPECT_STRNE(second->GetId(), "skin");

    // Backslashes are turned into forward slashes when the path is set, so GetFileName does not
    // return the text exactly as passed in.
    EXPECT_EQ(first->SetFileName("C:\\maps\\skin.jpg"), CIO_OK);
    EXPECT_STREQ(first->GetFileName(), "C:/maps/skin.jpg");
    auto* kitImage = static_cast<FCDImage*>(first->GetNativeObject());
    ASSERT_NE(kitImage, nullptr);
    EXPECT_EQ(kitImage->GetDaeId(), "skin");
    // Null is refused and the former path stays.
    EXPECT_EQ(first->SetFileName(nullptr), CIO_E_NULL_POINTER);
    EXPECT_STREQ(first->GetFileName(), "C:/maps/skin.jpg");
}

TEST(CioImage, AttachTakesTheKitImageAndComparesEqual)
{
    // Pairs of the path passed in and the path expected back: one with a drive letter, one
    // relative, and one that already has forward slashes and must come through unchanged.
    const char* const paths[][2] = {{"C:\\maps\\face.png", "C:/maps/face.png"},
                                    {"textures\\face.png", "textures/face.png"},
                                    {"/home/maps/face.png", "/home/maps/face.png"}};
    for (const auto& path : paths) {
        SCOPED_TRACE(path[0]);
        ImageTestDocument doc;
        CioSmartPtr<ICioImage> made(new TImage("face", doc.document));
        ASSERT_EQ(made->Create(), CIO_OK);
        made->SetFileName(path[0]);

        CioSmartPtr<ICioImage> bound(new TImage("face", doc.document));
        // Attach takes the place of Create: bound wraps the kit image that made created, and reads
        // id and path from it.
        ASSERT_EQ(bound->Attach(made->GetNativeObject()), CIO_OK);
        EXPECT_STREQ(bound->GetId(), "face");
        EXPECT_STREQ(bound->GetFileName(), path[1]);
        EXPECT_TRUE(bound->IsEqual(made.Get()));
        // Both objects wrap the same kit image, yet a new path set through one makes them unequal.
        // Equality therefore does not follow from sharing the kit object.
        bound->SetFileName("textures/other.png");
        EXPECT_FALSE(bound->IsEqual(made.Get()));
        EXPECT_FALSE(bound->IsEqual(nullptr));
        EXPECT_FALSE(bound->IsEqual(doc.document));
    }
}

// Without a document Create has no library to add to and fails. Attach refuses a native object
// that is not an image, here the kit document, and leaves the id null.
TEST(CioImage, RefusesForeignObjectsAndMissingDocument)
{
    ImageTestDocument doc;
    CioSmartPtr<ICioImage> orphan(new TImage("x", nullptr));
    EXPECT_EQ(orphan->Create(), CIO_E_FAILED);
    EXPECT_EQ(orphan->GetDocument(), nullptr);
    EXPECT_EQ(orphan->Attach(doc.document->GetNativeObject()), CIO_E_FAILED);
    EXPECT_EQ(orphan->GetId(), nullptr);

    void* part = reinterpret_cast<void*>(1);
    EXPECT_NE(orphan->QueryInterface("ICioImage", &part), nullptr);
    EXPECT_NE(orphan->QueryInterface("ICioDom", &part), nullptr);
    // Interface names are matched exactly, including case, so "icioimage" is refused where
    // "ICioImage" is accepted.
    for (const char* name : {"ICioUnknown", "ICioScene", "icioimage"})
        EXPECT_EQ(orphan->QueryInterface(name, &part), nullptr) << name;
}

// The saved file is checked three ways: against the schema, by pycollada as an independent reader,
// and by loading it into a second document that shares nothing with the first.
TEST(CioImage, DocumentSavesImagesAndWrapsThemWhenLoaded)
{
    QTemporaryDir folder;
    const std::string path = QDir(folder.path()).filePath("images.dae").toStdString();
    ImageTestDocument saved;
    CioSmartPtr<ICioImage> skin;
    CioSmartPtr<ICioImage> bump;
    ASSERT_EQ(saved.document->CreateImage("skin", skin.Slot()), CIO_OK);
    ASSERT_EQ(saved.document->CreateImage("bump", bump.Slot()), CIO_OK);
    skin->SetFileName("C:\\maps\\skin.jpg");
    bump->SetFileName("maps\\bump.png");
    EXPECT_EQ(saved.document->FindImage("skin"), skin.Get());
    ASSERT_EQ(saved.document->Save(path.c_str()), CIO_OK);
    const QString file = QString::fromStdString(path);
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();
    const QJsonObject images = OxColladaTools::pyColladaEntities(file).value("images").toObject();
    // Written as a file URI, always with forward slashes.
    for (const char* id : {"skin", "bump"})
        EXPECT_FALSE(images.value(id).toString().contains('\\')) << id;
    // Only the end is compared, since the path is written as a URI and what stands before it is
    // not part of this check.
    EXPECT_TRUE(images.value("skin").toString().endsWith("C:/maps/skin.jpg")) << images.value("skin").toString().toStdString();
    EXPECT_TRUE(images.value("bump").toString().endsWith("maps/bump.png")) << images.value("bump").toString().toStdString();

    ImageTestDocument loaded;
    ASSERT_EQ(loaded.document->Load(path.c_str()), CIO_OK);
    ASSERT_EQ(loaded.document->GetImageCount(), 2);
    ICioImage* loadedSkin = loaded.document->FindImage("skin");
    ICioImage* loadedBump = loaded.document->FindImage("bump");
    ASSERT_NE(loadedSkin, nullptr);
    ASSERT_NE(loadedBump, nullptr);
    EXPECT_STREQ(loadedSkin->GetFileName(), "C:/maps/skin.jpg");
    // A relative path is read back against the folder of the file.
    EXPECT_EQ(std::string(loadedBump->GetFileName()), QDir(folder.path()).filePath("maps/bump.png").toStdString());
    // Only the skin image is compared. The bump image was set to the relative "maps/bump.png" and
    // comes back with the folder in front, so its path is no longer the one that was set.
    EXPECT_TRUE(loadedSkin->IsEqual(skin.Get()));
}
