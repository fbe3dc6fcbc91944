/*
 * Builds small scenes of props and figures, runs the materials and shader save filters over them,
 * and compares the preset text they write with expected lines and golden files. The path is mostly
 * the same: put materials on shapes, select the node or surface, run the pre-save check, write the
 * file into a temporary directory, read it back and look for lines by their indentation. The check
 * has to come before the write, since the write works from what the check found. The scene, the
 * application settings, the chosen rows and the queued dialog answers are global state shared by
 * the tests, so the fixture resets most of it around each one. One test also executes the written
 * preset as a script to see that it rebuilds the material.
 */
#include "materialpresetfixture.h"
#include "oxappsettings.h"
#include "oxbone.h"
#include "oxcolorproperty.h"
#include "oxdefaultmaterial.h"
#include "oxfileiodlg.h"
#include "oxfileioframe.h"
#include "oxfileiosettings.h"
#include "oxfloatproperty.h"
#include "oxmap.h"
#include "oxmaterialpresetchoices.h"
#include "oxmaterialsfilter.h"
#include "oxobject.h"
#include "oxq3buttongroup.h"
#include "oxq3checklistitem.h"
#include "oxquestions.h"
#include "oxsavefiltergrouprows.h"
#include "oxsavefilterlistitem.h"
#include "oxscene.h"
#include "oxscript.h"
#include "oxscriptglobals.h"
#include "oxshaderfilter.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"
#include "oxvertexmap.h"
#include "oxvertexmesh.h"
#include "shadermaterialfixture.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>
#include <memory>

using namespace oxtest;

namespace {

// A material whose kind (material name) differs from its object name.
class KindMaterial : public OxDefaultMaterial {
public:
    // The label is set to the name, so the preset's case labels show the name while the kind shows
    // up in the material name lines.
    KindMaterial(const QString& name, const QString& kind) : OxDefaultMaterial(name), m_kind(kind) { setLabel(name); }
    QString getMaterialName() const override { return m_kind; }

private:
    QString m_kind;
};

// Holds the temporary directory and the path of the last preset, and carries the helpers that run
// a filter and judge its output.
class MaterialsFilterTest : public ::testing::Test {
protected:
    // Settings outlive a single test, so both groups are put back to a known state here.
    // SaveCustom is removed with the others and then stored as false, which leaves Record All as
    // the explicit starting choice; the other three keys fall back to their defaults.
    void SetUp() override
    {
        oxScene->clear();
        OxQuestions::reset();
        for (const char* group : {"MaterialsFilter", "ShaderFilter"}) {
            OxAppSettings settings{QLatin1String(group)};
            for (const char* key : {"SaveAll", "SaveCustom", "SaveUVs", "SaveCurFrame"})
                settings.removeValue(QLatin1String(key));
            // Record All unless a test chooses rows.
            settings.setBoolValue(QStringLiteral("SaveCustom"), false);
        }
    }
    void TearDown() override { oxScene->clear(); }

    // Runs the filter's check and write; the preset's text, empty when none
    // was written.
    QString save(OxPresetSaveFilter& filter, const char* name = "preset.kyb")
    {
        // The path is stored before anything can fail, so a test can use m_path after an empty
        // result to show that no file was left behind.
        m_path = m_dir.filePath(QLatin1String(name));
        EXPECT_EQ(filter.getPreIOErrorString(), QString());
        // The check above is an expectation and does not stop the run, so the write is attempted
        // even when the check reported an error. Any code but WriteOk becomes an empty string,
        // which callers compare or test for.
        if (filter.writeFile(m_path, 0, OxFileIOSettings()) != OxSaveFilter::WriteOk)
            return QString();
        return readPresetFile(m_path);
    }
    // Writing without a check that passed gives 98 and no file.
    void expectNothingWritten(OxPresetSaveFilter& filter, const char* name)
    {
        const QString path = m_dir.filePath(QLatin1String(name));
        // This calls the write directly, without running the check, so the state left by the
        // test's last failed check is what counts.
        EXPECT_EQ(filter.writeFile(path, 0, OxFileIOSettings()), 98u);
        EXPECT_FALSE(QFile::exists(path));
    }
    // A figure "Fig" with the bone "hand" carrying an object of one shape
    // with the material "Skin".
    OxBone* addHandFigure()
    {
        // The object and its shape must hang on the bone before the material is added, because
        // propShape finds the shape by starting from the bone. The figure itself gets no object,
        // which is what sends the filter down its bone form.
        auto* figure = new OxSkeleton(QStringLiteral("Fig"));
        auto* hand = new OxBone(QStringLiteral("hand"));
        figure->addNodeChild(hand);
        oxScene->addNode(figure);
        auto* object = new OxObject(QStringLiteral("hand"));
        object->addShape(new OxShape(QStringLiteral("Body")));
        hand->setObject(object);
        addPropMaterial(propShape(hand, 0), QStringLiteral("Skin"));
        return hand;
    }
    // Compares the given text with the library parts taken out, but parses the file at m_path. It
    // therefore has to follow the save() that produced the text, with no other save in between.
    void expectGolden(const QString& text, const char* fixture) const
    {
        const QString path = QStringLiteral(SAVEFILTERS_TEST_DIR "/presets/") + QLatin1String(fixture);
        EXPECT_EQ(presetWithoutMaterialLibraries(text), readPresetFile(path)) << fixture;
        expectPresetParses(m_path);
    }

    QTemporaryDir m_dir;
    QString m_path;
};

// Gives the first column of the top rows in display order, so comparing the result also checks the
// sorting.
QStringList topLevelTexts(QTreeWidget* tree)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(0);
    return texts;
}

// Finds a row at any depth by its first column, counting matches from zero in tree order. Returns
// null when there are too few matches.
QTreeWidgetItem* rowOf(QTreeWidget* tree, const QString& label, int occurrence = 0)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        // The counter drops only on a label match, because && skips its right side otherwise. With
        // occurrence 1, the first match compares 1 with 0 and lowers it, and the second match
        // compares 0 with 0 and is returned.
        if ((*it)->text(0) == label && occurrence-- == 0)
            return *it;
    }
    return nullptr;
}

} // namespace

TEST_F(MaterialsFilterTest, sharedNamesGiveOneCasePerShapeAndCollectPerShape)
{
    // Two different materials are both called Skin, one on each shape, while a single Eyes
    // material sits on both shapes. Names alone can't tell these apart, so the case labels need
    // the shape's label as a suffix.
    OxNode* prop = addMaterialProp(QStringLiteral("Box"), {QStringLiteral("Front"), QStringLiteral("Back")});
    addPropMaterial(propShape(prop, 0), QStringLiteral("Skin"), "#ff0000");
    OxMaterial* eyes = addPropMaterial(propShape(prop, 0), QStringLiteral("Eyes"));
    addPropMaterial(propShape(prop, 1), QStringLiteral("Skin"), "#00ff00");
    propShape(prop, 1)->addMaterial(eyes);
    oxScene->selectNode(prop);
    OxMaterialsFilter filter;
    const QString text = save(filter);
    // The order goes by material first and by shape second: the red Skin is on Front, then Eyes is
    // listed for Front and Back together, then the green Skin follows for Back. That is why
    // Eyes_Back stands before Skin_Back although Skin was added to Back first.
    EXPECT_EQ(presetLinesStartingWith(text, QStringLiteral("\t\t\tcase ")),
              QStringList({QStringLiteral("\t\t\tcase \"Skin_Front\":"), QStringLiteral("\t\t\tcase \"Eyes_Front\":"),
                           QStringLiteral("\t\t\tcase \"Eyes_Back\":"), QStringLiteral("\t\t\tcase \"Skin_Back\":")}));
    // The second argument is true here because materials are told apart per shape; the test with
    // one shape and distinct names expects false.
    EXPECT_TRUE(text.contains(QStringLiteral("\t\tg_oPresetHelper.collectMaterials( this.m_oNode, true, bSelected, bRoot );\n")));
    expectGolden(text, "sharedmaterials.kyb");
    // A second write of the same check keeps every case label.
    ASSERT_EQ(filter.writeFile(m_path, 0, OxFileIOSettings()), OxSaveFilter::WriteOk);
    // The write must not use up or alter what the check collected, so the same text has to come
    // out without a new check.
    EXPECT_EQ(readPresetFile(m_path), text);
}

TEST_F(MaterialsFilterTest, threeMaterialsOfTwoKindsGiveTwoKindCasesBuiltFromTheFirstOfEach)
{
    OxNode* prop = addMaterialProp(QStringLiteral("Box"), {QStringLiteral("Body")});
    OxShape* shape = propShape(prop, 0);
    // Lid and Base share the kind Plastic and Hinge is Metal, so three materials give two kinds.
    // The first of each kind, Lid and Hinge, is the one its kind case is built from.
    for (const auto& m : {std::pair<const char*, const char*>{"Lid", "Plastic"}, {"Base", "Plastic"}, {"Hinge", "Metal"}}) {
        auto* material = new KindMaterial(QLatin1String(m.first), QLatin1String(m.second));
        shape->addMaterial(material);
    }
    oxScene->selectNode(prop);
    OxMaterialsFilter filter;
    const QString text = save(filter);
    // Two switches in the preset are told apart by indentation alone: the one over kinds is
    // indented with twelve spaces, the one over material labels with three tabs. Changing either
    // indentation makes these lookups come back empty.
    EXPECT_EQ(presetLinesStartingWith(text, QStringLiteral("            case ")),
              QStringList({QStringLiteral("            case \"Plastic\":"), QStringLiteral("            case \"Metal\":")}));
    EXPECT_EQ(presetLinesStartingWith(text, QStringLiteral("\t\t\tcase ")),
              QStringList({QStringLiteral("\t\t\tcase \"Lid\":"), QStringLiteral("\t\t\tcase \"Base\":"),
                           QStringLiteral("\t\t\tcase \"Hinge\":")}));
    // One line per material, not per kind, so Plastic is expected twice.
    EXPECT_EQ(presetLinesStartingWith(text, QStringLiteral("\t\t\t\tthis.m_sMaterialName")),
              QStringList({QStringLiteral("\t\t\t\tthis.m_sMaterialName = \"Plastic\";"),
                           QStringLiteral("\t\t\t\tthis.m_sMaterialName = \"Plastic\";"),
                           QStringLiteral("\t\t\t\tthis.m_sMaterialName = \"Metal\";")}));
    EXPECT_TRUE(
        text.contains(QStringLiteral("\t\tg_oPresetHelper.collectMaterials( this.m_oNode, false, bSelected, bRoot );\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("this.setMaterialProperties( this.m_aMaterials[ j ], undefined );")));
    expectGolden(text, "materialkinds.kyb");
}

TEST_F(MaterialsFilterTest, theFrameListsMaterialsByNameAndRecordCustomWritesOnlyTheChosenRows)
{
    OxNode* prop = addMaterialProp(QStringLiteral("Box"), {QStringLiteral("Body")});
    // The materials are added as b, a, c so that a list in insertion order would differ from the
    // list by name expected below.
    OxDefaultMaterial* b = addPropMaterial(propShape(prop, 0), QStringLiteral("b"));
    addPropMaterial(propShape(prop, 0), QStringLiteral("a"));
    addPropMaterial(propShape(prop, 0), QStringLiteral("c"));
    oxScene->selectNode(prop);
    OxMaterialsFilter filter;
    std::unique_ptr<OxFileIOFrame> frame(filter.getOptionsFrame());
    EXPECT_EQ(frame->getLabel(), QStringLiteral("Materials Preset Options"));
    auto* data = frame->findChild<OxQ3ButtonGroup*>(QStringLiteral("MaterialFilterData"));
    ASSERT_NE(data, nullptr);
    ASSERT_NE(frame->findChild<QCheckBox*>(QStringLiteral("SaveUVsCheck")), nullptr);
    auto* tree = frame->findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(topLevelTexts(tree), QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(tree->headerItem()->text(3), QStringLiteral("Owner"));
    // Button 0 is Record All, which SetUp stored, and the tree stays disabled until button 1,
    // Record Custom, is clicked.
    EXPECT_EQ(data->checkedId(), 0);
    EXPECT_FALSE(tree->isEnabled());
    data->button(1)->click();
    EXPECT_TRUE(tree->isEnabled());

    // A property row of b switched on chooses it and, partly on, its material.
    OxProperty* diffuse = b->getDiffuseColorControl();
    // Materials a and b have the same property labels and a is listed first, so occurrence 0 would
    // be the row under a and occurrence 1 is the one under b.
    auto* row = static_cast<OxQ3CheckListItem*>(rowOf(tree, diffuse->getLabel(), 1));
    ASSERT_NE(row, nullptr);
    row->setOn(true);
    // The rows reach the shared choices through this call; the expectations below read those
    // choices, not the frame.
    frame->applyChanges();
    EXPECT_EQ(OxMaterialsFilter::choices().customProperties, QList<QPointer<OxProperty>>({diffuse}));
    EXPECT_EQ(OxMaterialsFilter::choices().customMaterials, QList<QPointer<OxMaterial>>({b}));

    // The write takes only the chosen materials and, of them, the chosen
    // properties; a property of a material not chosen writes nothing.
    OxProperty* last = b->getProperty(b->getNumProperties() - 1);
    // Index 1 is a, because the shape keeps the order in which materials were added, not the
    // sorted order of the tree.
    OxMaterial* a = propShape(prop, 0)->getMaterial(1);
    // Only the property list is replaced. The chosen materials are still just b, so the property
    // of a has no chosen material to be written under.
    OxMaterialsFilter::choices().customProperties = {diffuse, last, a->getProperty(0)};
    const QString text = save(filter, "custom.kyb");
    EXPECT_EQ(presetLinesStartingWith(text, QStringLiteral("\t\t\tcase ")), QStringList(QStringLiteral("\t\t\tcase \"b\":")));
    const QStringList channels =
        presetLinesStartingWith(text, QStringLiteral("                g_oPresetHelper.setNumericProperty"));
    // Three properties are chosen but one belongs to a, which leaves two lines: the diffuse color
    // and the last property of b. The size is asserted because the next lines index into the list.
    ASSERT_EQ(channels.size(), 2) << channels.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(channels.at(0).contains(QStringLiteral("\"%1\"").arg(diffuse->getName())));
    EXPECT_TRUE(channels.at(1).contains(QStringLiteral("\"%1\"").arg(last->getName())));
    expectPresetParses(m_path);

    // A chosen property deleted since is left out; a new frame forgets the rows.
    b->removeProperty(last);
    EXPECT_EQ(
        presetLinesStartingWith(save(filter, "deleted.kyb"), QStringLiteral("                g_oPresetHelper.setNumericProperty"))
            .size(),
        1);
    // Building the frame is enough to clear the choices; applyChanges is not called on it.
    std::unique_ptr<OxFileIOFrame> again(filter.getOptionsFrame());
    EXPECT_TRUE(OxMaterialsFilter::choices().customMaterials.isEmpty());
    EXPECT_TRUE(OxMaterialsFilter::choices().customProperties.isEmpty());
}

// OK in the options dialog (answered through the seam) stores the rows the
// frame shows chosen: a material selected in the scene starts with its row
// on, so Record Custom saves that material with its properties.
TEST_F(MaterialsFilterTest, okInTheOptionsDialogSavesTheRowsTheFrameShowsChosen)
{
    // No button is clicked in this test, so the stored settings alone have to bring both frames up
    // in Record Custom. Otherwise material a would be written too.
    for (const char* group : {"MaterialsFilter", "ShaderFilter"})
        OxAppSettings(QLatin1String(group)).setBoolValue(QStringLiteral("SaveAll"), false);
    OxNode* prop = addMaterialProp(QStringLiteral("Box"), {QStringLiteral("Body")});
    addPropMaterial(propShape(prop, 0), QStringLiteral("a"));
    addPropMaterial(propShape(prop, 0), QStringLiteral("b"))->select(true);
    oxScene->selectNode(prop);
    // The answer has to be queued before exec() so that the dialog finds it and returns without a
    // user. The check runs once before the frame is built and again inside save(), which then
    // writes from the rows the accepted dialog stored.
    const auto acceptOptions = [this](OxPresetSaveFilter& filter) {
        EXPECT_EQ(filter.getPreIOErrorString(), QString());
        OxFileIODlg dialog(filter.getOptionsFrame());
        OxQuestions::queueDialogResult(QDialog::Accepted);
        EXPECT_EQ(dialog.exec(), int(QDialog::Accepted));
        return save(filter);
    };
    OxMaterialsFilter materials;
    const QString materialsText = acceptOptions(materials);
    EXPECT_EQ(presetLinesStartingWith(materialsText, QStringLiteral("\t\t\tcase ")),
              QStringList(QStringLiteral("\t\t\tcase \"b\":")));
    EXPECT_FALSE(
        presetLinesStartingWith(materialsText, QStringLiteral("                g_oPresetHelper.setNumericProperty")).isEmpty());
    // The shader frame switches the material's row on before its property
    // rows exist: the material alone is chosen.
    OxShaderFilter shader;
    // Material b is the one selected surface in the scene, so the shader filter's check passes
    // without changing the selection.
    EXPECT_EQ(presetLinesStartingWith(acceptOptions(shader), QStringLiteral("\tthis.m_sMaterialType = \"")).size(), 1);
}

TEST_F(MaterialsFilterTest, propertiesAreFiledUnderTheLastGroupRowOfEachPathPart)
{
    QTreeWidget tree;
    auto* base = new OxSaveFilterListItem(&tree, QStringLiteral("Properties"), OxQ3CheckListItem::CheckBoxController);
    OxSaveFilterGroupRows rows;
    // A path is split at its slashes and a row is made for each part that is not there yet:
    // Surface under the base row, then Bump under Surface. The row of the last part is returned.
    QTreeWidgetItem* bump = rows.findGroupItem(QStringLiteral("/Surface/Bump"), base);
    EXPECT_EQ(bump->text(0), QStringLiteral("Bump"));
    EXPECT_EQ(bump->parent()->text(0), QStringLiteral("Surface"));
    // Rows are looked up by the part's own name, not by the full path. Bump already exists under
    // Surface, so that row is returned for /Other/Bump as well, while a row for Other is still
    // created, as the next line shows.
    EXPECT_EQ(rows.findGroupItem(QStringLiteral("/Other/Bump"), base), bump);
    EXPECT_NE(rowOf(&tree, QStringLiteral("Other")), nullptr);
    // A path without a leading slash finds the same row as one with it.
    EXPECT_EQ(rows.findGroupItem(QStringLiteral("Surface"), base), bump->parent());
}

TEST_F(MaterialsFilterTest, saveCurFrameFalseChecksTheAnimationRangeWithZeroAfterTheLibrary)
{
    OxNode* prop = addMaterialProp(QStringLiteral("Box"), {QStringLiteral("Body")});
    // One scene serves both filters: the materials filter needs the selected prop, and the shader
    // filter needs exactly one selected material.
    addPropMaterial(propShape(prop, 0), QStringLiteral("Skin"))->select(true);
    oxScene->selectNode(prop);
    // The name in angle brackets is what presetWithoutMaterialLibraries leaves in place of the
    // library text. Starting the expected string with it pins the call directly after the library
    // and before the loop.
    const QString expected = QStringLiteral("<materialfilterfunctions2>\n\tg_oPresetHelper.checkAnimationRange( 0 );\n\n\tfor(");
    OxMaterialsFilter materials;
    OxShaderFilter shader;
    const struct {
        const char* group;
        OxPresetSaveFilter* filter;
    } cases[] = {{"MaterialsFilter", &materials}, {"ShaderFilter", &shader}};
    for (const auto& c : cases) {
        OxAppSettings(QLatin1String(c.group)).setBoolValue(QStringLiteral("SaveCurFrame"), true);
        // The full text is searched here, libraries included, so the name must not occur anywhere
        // in the preset when the current frame is saved.
        EXPECT_FALSE(save(*c.filter).contains(QStringLiteral("checkAnimationRange"))) << c.group;
        OxAppSettings(QLatin1String(c.group)).setBoolValue(QStringLiteral("SaveCurFrame"), false);
        EXPECT_TRUE(presetWithoutMaterialLibraries(save(*c.filter)).contains(expected)) << c.group;
    }
}

TEST_F(MaterialsFilterTest, withoutASelectedItemWithMaterialsNothingIsWritten)
{
    OxMaterialsFilter filter;
    // The two failures are checked in order: first nothing is selected, then a node is selected
    // whose shape has no material. Each has its own message.
    EXPECT_EQ(filter.getPreIOErrorString(), QStringLiteral("Please select an item in the scene"));
    OxNode* bare = addMaterialProp(QStringLiteral("Bare"), {QStringLiteral("Body")});
    oxScene->selectNode(bare);
    EXPECT_EQ(filter.getPreIOErrorString(), QStringLiteral("No materials to be saved. Please select an item with materials to "
                                                           "be saved before attempting to save a Material Preset."));
    expectNothingWritten(filter, "none.kyb");
}

TEST_F(MaterialsFilterTest, namesWithQuotesAndLineBreaksStayOneStringLiteral)
{
    // Both shapes carry a material with the same label, so the shape label is appended and has to
    // be escaped as well. The second shape ends in a backslash, which would swallow the closing
    // quote of the string if it were written as it is.
    OxNode* prop = addMaterialProp(QStringLiteral("Box"), {QStringLiteral("Front \"1\""), QStringLiteral("Back\\")});
    addPropMaterial(propShape(prop, 0), QStringLiteral("Sk\"in\r\n"));
    addPropMaterial(propShape(prop, 1), QStringLiteral("Sk\"in\r\n"));
    oxScene->selectNode(prop);
    OxMaterialsFilter filter;
    const QString text = save(filter);
    // In the file each quote and backslash gets a backslash before it, and the carriage return and
    // line feed become the two-character forms \r and \n. Each case therefore stays on one line.
    EXPECT_EQ(presetLinesStartingWith(text, QStringLiteral("\t\t\tcase ")),
              QStringList({QStringLiteral("\t\t\tcase \"Sk\\\"in\\r\\n_Front \\\"1\\\"\":"),
                           QStringLiteral("\t\t\tcase \"Sk\\\"in\\r\\n_Back\\\\\":")}));
    expectPresetParses(m_path);
}

TEST_F(MaterialsFilterTest, alternateUVSetsBeyondTheFirstGoIntoThePreset)
{
    OxNode* prop = addMaterialProp(QStringLiteral("Box"), {QStringLiteral("Body")});
    addPropMaterial(propShape(prop, 0), QStringLiteral("Skin"));
    oxScene->selectNode(prop);
    OxAppSettings(QStringLiteral("MaterialsFilter")).setBoolValue(QStringLiteral("SaveUVs"), true);
    OxMaterialsFilter filter;
    // The check passes here and the failure comes from the write: with SaveUVs on, a shape without
    // geometry makes it return something other than WriteOk.
    EXPECT_EQ(save(filter, "nogeometry.kyb"), QString()) << "without geometry nothing is written";
    EXPECT_FALSE(QFile::exists(m_path));

    auto* mesh = new OxVertexMesh;
    propShape(prop, 0)->setGeometry(mesh);
    // The first UV set is the default one and is not saved, so the preset declares oUV but assigns
    // nothing to it.
    mesh->addUVSet(new OxMap(OxMap::Pnt2Map, QStringLiteral("Default UVs")));
    QString text = save(filter, "one.kyb");
    EXPECT_EQ(presetLinesStartingWith(text, QStringLiteral("\t\t\t")).filter(QStringLiteral("oUV")),
              QStringList(QStringLiteral("\t\t\tvar oUV;")));

    // Label and name are made different on purpose, since the preset has to write both, and the
    // label contains quotes that need escaping.
    auto* extra = new OxMap(OxMap::Pnt2Map, QStringLiteral("Alt \"UV\""));
    extra->setName(QStringLiteral("alt"));
    // The tiny value checks that small numbers survive as 1e-07 and are not rounded to zero. The
    // third component of the written vector is 0, as a UV pair has two values.
    extra->appendPnt2Value(OxPnt2(0.5f, 1e-7f));
    mesh->addUVSet(extra);
    text = save(filter, "two.kyb");
    EXPECT_TRUE(text.contains(QStringLiteral("\t\t\toUV = new OxVertexMap( 1 );\n"
                                             "\t\t\toUV.appendPnt2Vec( new OxVec3( 0.5, 1e-07, 0 ) );\n"
                                             "\t\t\toUV.name = \"alt\";\n\n"
                                             "\t\t\toUV.setLabel( \"Alt \\\"UV\\\"\" );\n\n"
                                             "\t\t\toGeom.addUVSet( oUV );\n\n"
                                             "\t\t}catch( e ){}\n")))
        << text.toStdString();
    expectPresetParses(m_path);
}

TEST_F(MaterialsFilterTest, theShaderPresetSavesExactlyOneSelectedSurface)
{
    OxNode* prop = addMaterialProp(QStringLiteral("Ball"), {QStringLiteral("Body")});
    OxMaterial* skin = addPropMaterial(propShape(prop, 0), QStringLiteral("Skin"), "#ff0000");
    OxMaterial* eyes = addPropMaterial(propShape(prop, 0), QStringLiteral("Eyes"));
    OxShaderFilter filter;
    const QString none = QStringLiteral("No surface selected. Please select one surface within the selected item(s) to be "
                                        "saved before attempting to save a Shader Preset.");
    // Both materials sit on the shape but neither is selected yet, so the count of selected
    // surfaces is zero.
    EXPECT_EQ(filter.getPreIOErrorString(), none);
    auto orphan = std::make_unique<OxDefaultMaterial>(QStringLiteral("Orphan"));
    // The orphan stays alive and selected to the end of the test, so the later checks with Skin
    // alone also show that it is not counted.
    orphan->select(true);
    EXPECT_EQ(filter.getPreIOErrorString(), none) << "a material no shape carries is not collected";
    skin->select(true);
    eyes->select(true);
    EXPECT_EQ(filter.getPreIOErrorString(), QStringLiteral("Too many surfaces selected. Please select one surface to be saved "
                                                           "before attempting to save a Shader Preset."));
    expectNothingWritten(filter, "two.kyb");

    // With Eyes off, Skin is the single selected surface, and the same filter object passes its
    // check again after having failed.
    eyes->select(false);
    {
        std::unique_ptr<OxFileIOFrame> frame(filter.getOptionsFrame());
        EXPECT_EQ(frame->getLabel(), QStringLiteral("Shader Preset Options"));
        EXPECT_NE(frame->findChild<OxQ3ButtonGroup*>(QStringLiteral("ShaderFilterData")), nullptr);
        // Unlike the materials frame, this one offers no check box for UV sets.
        EXPECT_EQ(frame->findChild<QCheckBox*>(), nullptr);
        EXPECT_GE(frame->minimumWidth(), 400);
        auto* tree = frame->findChild<QTreeWidget*>();
        EXPECT_EQ(topLevelTexts(tree), QStringList(QStringLiteral("Skin")));
        // The row starts switched on because its material is selected in the scene.
        EXPECT_EQ(static_cast<OxQ3CheckListItem*>(tree->topLevelItem(0))->state(), OxQ3CheckListItem::On);
    }
    const QString text = save(filter, "shader.kyb");
    expectGolden(text, "shader.kyb");

    // Record Custom with the material's row off: only the target element.
    OxAppSettings(QStringLiteral("ShaderFilter")).setBoolValue(QStringLiteral("SaveCustom"), true);
    // Clearing the choices stands for a user who switched the material's row off. The check still
    // passes, as Skin is selected in the scene, and a preset is written whose function does
    // nothing but store the element.
    OxShaderFilter::choices().clear();
    EXPECT_TRUE(save(filter, "nothing.kyb")
                    .endsWith(QStringLiteral("function( oMaterial, oShape ){\n\tthis.m_oElement = oMaterial;\n}\n\n"
                                             "g_bCONTROL_PRESSED ? g_oGui.doDialog() : g_oGui.doNoDialog();\n")));
}

TEST_F(MaterialsFilterTest, withCtrlHeldThePresetAsksInItsDialogAndTheAcceptedDialogRebuildsTheMaterials)
{
    // The preset creates and calls these classes by name when it runs, so they must be registered
    // with the script side before execute().
    registerSaveFiltersClasses();
    OxNode* prop = addMaterialProp(QStringLiteral("Box"), {QStringLiteral("Body")});
    addPropMaterial(propShape(prop, 0), QStringLiteral("Skin"))->setDiffuseStrength(0.25f);
    oxScene->selectNode(prop);
    OxMaterialsFilter filter;
    const QString text = save(filter, "dialog.kyb");
    ASSERT_FALSE(text.isEmpty());
    // The replacement keeps the name Skin so that the preset's case for Skin still matches, but it
    // is a plain OxMaterial. Only a rebuild by the script can turn it into an OxDefaultMaterial
    // again.
    auto* plain = new OxMaterial(QStringLiteral("Skin"));
    ASSERT_TRUE(propShape(prop, 0)->replaceMaterial(propShape(prop, 0)->getMaterial(0), plain));

    // With Ctrl reported as held, the preset takes its doDialog branch, and the queued answer
    // accepts that dialog.
    OxScriptGlobals::setPressedModifiers(Qt::ControlModifier);
    OxQuestions::queueDialogResult(QDialog::Accepted);
    OxScript preset;
    ASSERT_TRUE(preset.loadFromFile(m_path));
    const bool ran = preset.execute();
    // The modifiers are global, so they are reset before the assertion on the result. A failed
    // ASSERT leaves the function at once and would otherwise leave Ctrl held for later tests.
    OxScriptGlobals::setPressedModifiers(std::nullopt);
    ASSERT_TRUE(ran) << preset.getError().toStdString();
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList(QStringLiteral("Materials Preset (dialog.kyb)")));
    // qobject_cast gives null for the plain material put in above, so a non-null result proves
    // that the script replaced it.
    auto* rebuilt = qobject_cast<OxDefaultMaterial*>(propShape(prop, 0)->getMaterial(0));
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->getName(), QStringLiteral("Skin"));
    EXPECT_FLOAT_EQ(rebuilt->getDiffuseStrength(), 0.25f);
}

TEST_F(MaterialsFilterTest, aFigureWithoutObjectSavesTheUVSetsOfEachBoneFoundAgainByLabel)
{
    OxBone* hand = addHandFigure();
    // The label now differs from the bone's name, hand, which shows that the preset searches by
    // label. The quotes in it check the escaping inside the search call.
    hand->setLabel(QStringLiteral("Left \"Hand\""));
    auto* mesh = new OxVertexMesh;
    propShape(hand, 0)->setGeometry(mesh);
    mesh->addUVSet(new OxMap(OxMap::Pnt2Map, QStringLiteral("Default UVs")));
    auto* extra = new OxMap(OxMap::Pnt2Map, QStringLiteral("Alt"));
    extra->appendPnt2Value(OxPnt2(0.25f, 0.75f));
    mesh->addUVSet(extra);
    // The bone is selected, yet the written script tests its node for being an OxSkeleton and
    // looks the bone up from there.
    oxScene->selectNode(hand);
    OxAppSettings(QStringLiteral("MaterialsFilter")).setBoolValue(QStringLiteral("SaveUVs"), true);
    OxMaterialsFilter filter;
    const QString text = save(filter);
    EXPECT_TRUE(text.contains(QStringLiteral("\t\tvar aBone, oShape, oObject, oUV;\n"
                                             "\t\tif( !this.m_oNode.inherits( \"OxSkeleton\" ) ){ continue; }\n"
                                             "\t\taBone = this.m_oNode.findBoneByLabel( \"Left \\\"Hand\\\"\" );\n")))
        << text.toStdString();
    // The UV lines sit one tab deeper than in the form for a prop.
    EXPECT_TRUE(text.contains(QStringLiteral("\t\t\t\toUV.appendPnt2Vec( new OxVec3( 0.25, 0.75, 0 ) );\n")));
    EXPECT_EQ(presetLinesStartingWith(text, QStringLiteral("\t\t\tcase ")), QStringList(QStringLiteral("\t\t\tcase \"Skin\":")));
    expectPresetParses(m_path);
}

// A seam (vertex 1 taking value 2 on facet 0 and value 0 on facet 3) goes in
// after the values, in the object form and in the bone form alike.
TEST_F(MaterialsFilterTest, theSeamsOfAnAlternateUVSetGoInFacetByFacet)
{
    const auto seamed = [](OxShape* shape) {
        auto* mesh = new OxVertexMesh;
        shape->setGeometry(mesh);
        mesh->addUVSet(new OxMap(OxMap::Pnt2Map, QStringLiteral("Default UVs")));
        auto* map = new OxVertexMap(OxMap::Pnt2Map, QStringLiteral("Alt"));
        map->setName(QStringLiteral("alt"));
        for (int v = 0; v < 3; ++v)
            map->appendPnt2Value(OxPnt2(0.5f * v, 0.25f));
        map->setDctIndex(1, 0, 2);
        map->setDctIndex(1, 3, 0);
        mesh->addUVSet(map);
    };
    OxAppSettings(QStringLiteral("MaterialsFilter")).setBoolValue(QStringLiteral("SaveUVs"), true);
    OxMaterialsFilter filter;

    // The node's first shape seamed, the node saved into `name`: the preset
    // holds the set with its lines indented by `indent` and parses.
    const auto expectSeamedSetSaved = [&](OxNode* node, const char* name, const QString& indent) {
        seamed(propShape(node, 0));
        oxScene->selectNode(node);
        const QString text = save(filter, name);
        // The string runs without a gap from the last value to the name, so the seams have to come
        // after all values, in facet order 0 then 3, and before the name.
        EXPECT_TRUE(text.contains(indent + "oUV.appendPnt2Vec( new OxVec3( 1, 0.25, 0 ) );\n" + indent +
                                  "oUV.setDctIndex( 1, 0, 2 );\n" + indent + "oUV.setDctIndex( 1, 3, 0 );\n" + indent +
                                  "oUV.name = \"alt\";\n\n"))
            << text.toStdString();
        expectPresetParses(m_path);
    };

    OxNode* prop = addMaterialProp(QStringLiteral("Box"), {QStringLiteral("Body")});
    addPropMaterial(propShape(prop, 0), QStringLiteral("Skin"));
    expectSeamedSetSaved(prop, "prop.kyb", QStringLiteral("\t\t\t"));

    // The prop is removed before the figure is saved. The filter object is reused, and save() runs
    // its check again, so nothing from the first node may carry over.
    oxScene->clear();
    expectSeamedSetSaved(addHandFigure(), "figure.kyb", QStringLiteral("\t\t\t\t"));
}
