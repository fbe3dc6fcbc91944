#include "oxbone.h"
#include "oxcharacterfilter.h"
#include "oxdefaultmaterial.h"
#include "oxfileiosettings.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxskeleton.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What the scene holds for one row of the pre-check table.
struct CharacterCheckScene {
    const char* what;
    const char* selected; // "", "figure", "bone" or "loose"
    bool boneMorph;
    bool materials;
    const char* text;
};

const char kCharacterSelect[] = "Please select an item in the scene";
const char kCharacterNoMorphs[] = "No morphs to be saved. Please select an item with morphs to be saved before attempting "
                                  "to save a Character Preset.";
const char kCharacterNoMaterials[] = "No materials to be saved. Please select an item with materials to be saved before "
                                     "attempting to save a Character Preset.";

} // namespace

TEST(CharacterFilter, thePreSaveCheckNamesWhatIsMissingAndNothingIsWritten)
{
    const CharacterCheckScene rows[] = {
        {"no selection", "", true, true, kCharacterSelect},
        {"a bone without figure", "loose", true, true, kCharacterSelect},
        {"a selected bone whose figure has no morphs", "bone", false, true, kCharacterNoMorphs},
        {"a selected figure is not checked for morphs", "figure", false, false, kCharacterNoMaterials},
        {"no materials", "bone", true, false, kCharacterNoMaterials},
    };
    QTemporaryDir dir;
    for (const CharacterCheckScene& row : rows) {
        oxScene->clear();
        auto* figure = new OxSkeleton(QStringLiteral("Fig"));
        figure->setObject(new OxObject(QStringLiteral("fig")));
        auto* hip = new OxBone(QStringLiteral("hip"));
        hip->setObject(new OxObject(QStringLiteral("hip")));
        figure->addNodeChild(hip);
        oxScene->addNode(figure);
        auto* loose = new OxBone(QStringLiteral("loose"));
        oxScene->addNode(loose);
        if (row.boneMorph)
            hip->getObject()->addModifier(new OxMorph(new OxMorphDeltas(QStringLiteral("Smile"))));
        if (row.materials) {
            auto* shape = new OxShape(QStringLiteral("Body"));
            shape->addMaterial(new OxDefaultMaterial(QStringLiteral("Skin")));
            figure->getObject()->addShape(shape);
        }
        const QString selected = QLatin1String(row.selected);
        oxScene->setPrimarySelection(selected == QLatin1String("figure")  ? figure
                                     : selected == QLatin1String("bone")  ? hip
                                     : selected == QLatin1String("loose") ? static_cast<OxNode*>(loose)
                                                                          : nullptr);
        OxCharacterFilter filter;
        EXPECT_EQ(filter.getPreIOErrorString(), QLatin1String(row.text)) << row.what;
        const QString path = dir.filePath(QStringLiteral("character.kya"));
        EXPECT_EQ(filter.writeFile(path, 0, OxFileIOSettings()), 98u) << row.what;
        EXPECT_FALSE(QFileInfo::exists(path)) << row.what;
    }
    oxScene->clear();
}

TEST(CharacterFilter, materialsAreCollectedOnceFromTheFigureAndItsBonesInOrder)
{
    oxScene->clear();
    auto* figure = new OxSkeleton(QStringLiteral("Fig"));
    figure->setObject(new OxObject(QStringLiteral("fig")));
    auto* hip = new OxBone(QStringLiteral("hip"));
    auto* head = new OxBone(QStringLiteral("head"));
    hip->setObject(new OxObject(QStringLiteral("hip")));
    head->setObject(new OxObject(QStringLiteral("head")));
    figure->addNodeChild(hip);
    hip->addNodeChild(head);
    oxScene->addNode(figure);
    head->getObject()->addModifier(new OxMorph(new OxMorphDeltas(QStringLiteral("Blink"))));
    auto* skin = new OxDefaultMaterial(QStringLiteral("Skin"));
    auto* eyes = new OxDefaultMaterial(QStringLiteral("Eyes"));
    auto* body = new OxShape(QStringLiteral("Body"));
    body->addMaterial(skin);
    figure->getObject()->addShape(body);
    auto* face = new OxShape(QStringLiteral("Face"));
    face->addMaterial(eyes);
    face->addMaterial(skin);
    head->getObject()->addShape(face);
    oxScene->setPrimarySelection(head);

    OxCharacterFilter filter;
    EXPECT_EQ(filter.getPreIOErrorString(), QString());
    ASSERT_EQ(filter.collectedMaterials().size(), 2);
    EXPECT_EQ(filter.collectedMaterials().at(0).get(), skin);
    EXPECT_EQ(filter.collectedMaterials().at(1).get(), eyes);
    EXPECT_EQ(filter.getPreIOErrorString(), QString()) << "a second check collects afresh";
    EXPECT_EQ(filter.collectedMaterials().size(), 2);
    oxScene->clear();
}
