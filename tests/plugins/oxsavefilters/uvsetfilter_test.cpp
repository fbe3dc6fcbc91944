/*
 * Exercises the export of UV sets as scripts: the check before saving, the options frame, the
 * written text, the archive and the failure codes. The selected node and the list in
 * chosenUVSets() decide what writeFile() does. It writes a script for each chosen set, then a
 * loader preset at the given path that finds those scripts, and last a zip archive if SaveZip
 * allows it. Scene, chosen sets, recorded questions and settings are shared by the whole program,
 * so the fixture resets them around the tests.
 */
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbone.h"
#include "oxfileiosettings.h"
#include "oxgeometry.h"
#include "oxobject.h"
#include "oxpresetscripttext.h"
#include "oxquestions.h"
#include "oxsamplescene.h"
#include "oxsavefilteruvsetlistitem.h"
#include "oxscene.h"
#include "oxscript.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"
#include "oxuvsetfilter.h"
#include "oxuvsetfilterframe.h"
#include "oxvertexmap.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <gtest/gtest.h>

namespace {

QString uvTestRead(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty string, so a missing script shows up as a
    // failed text comparison.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

OxGeometry* uvTestGeometry(const OxNode* node)
{
    return node->getObject()->getCurrentShape()->getGeometry();
}

// Three points, one of them 1e-7 high, and a seam: vertex 1 takes value 2 on
// facet 0 and value 0 on facet 3.
OxVertexMap* uvTestMap(const QString& label)
{
    auto* map = new OxVertexMap(OxMap::Pnt2Map, label);
    // The name differs from the label in case, so a script that mixes up the two is noticed.
    map->setName(QStringLiteral("alt"));
    // The tiny height pins the number format: the script must spell it 1e-07, not round it to 0.
    map->appendPnt2Value(OxPnt2(0.5f, 1e-7f));
    map->appendPnt2Value(OxPnt2(1.0f, 0.25f));
    map->appendPnt2Value(OxPnt2(0.0f, 1.0f));
    map->setDctIndex(1, 0, 2);
    map->setDctIndex(1, 3, 0);
    return map;
}

// The generated part of a script: the text after the library `name`.
QString uvTestGeneratedPart(const QString& text, const char* name)
{
    // Scripts open with fixed library text, which is checked against its source and not repeated
    // in the tests. The cut falls after the first line that matches the marker, carriage return
    // included; a text without the marker gives an empty string.
    EXPECT_TRUE(text.startsWith(presetScriptText(QLatin1String(name))));
    const int at = text.indexOf(QStringLiteral("this.m_oNode = this.m_aNodes[ i ];\r\n"));
    return at < 0 ? QString() : text.mid(at + int(strlen("this.m_oNode = this.m_aNodes[ i ];\r\n")));
}

// Whether node and the script engine accept `path` as a script (its syntax only).
void expectUVScriptParses(const QString& path)
{
    // The copy gets a .js name for node, with a hash of the path to keep the names of different
    // scripts apart.
    const QString script = QDir::tempPath() + QStringLiteral("/uvsetfilter_check_%1.js").arg(qHash(path));
    // QFile::copy() does not overwrite, so a copy left by an interrupted run would make it fail.
    QFile::remove(script);
    ASSERT_TRUE(QFile::copy(path, script)) << path.toStdString();
    const oxtest::ProcessResult check = oxtest::runProgram(QStringLiteral("node"), {QStringLiteral("--check"), script});
    // Removed before the expectations, so that a syntax error leaves no copy behind.
    QFile::remove(script);
    EXPECT_EQ(check.exitCode, 0) << path.toStdString() << check.error.toStdString();
    // node accepts newer syntax than Qt Script does, so one parser's approval does not stand for
    // the other's.
    EXPECT_EQ(QScriptEngine::checkSyntax(uvTestRead(path)).state(), QScriptSyntaxCheckResult::Valid) << path.toStdString();
}

class UVSetFilterTest : public ::testing::Test {
public:
    // Public because the failure cases call it through a UVSetFilterTest reference, which a
    // derived test cannot do with a protected member. For "box" and "Alt" it gives
    // content/data/box/uvsets/Alt.kyb below the temporary folder.
    QString uvSetFile(const QString& item, const QString& label) const
    {
        return QDir::cleanPath(m_dir.path() + QStringLiteral("/content/data/%1/uvsets/%2.kyb").arg(item, label));
    }

protected:
    void SetUp() override
    {
        oxScene->clear();
        OxQuestions::reset();
        // Settings outlive a test. With the value gone the filter falls back to its default, which
        // the archive test relies on.
        OxAppSettings(QStringLiteral("UVFilter")).removeValue(QStringLiteral("SaveZip"));
        OxUVSetFilter::chosenUVSets().clear();
        oxtest::buildSampleScene(*oxScene, m_dir.path());
        // The scene owns these nodes, so the pointers hold only until it is next cleared.
        m_prop = oxScene->findNode(QStringLiteral("box"));
        m_figure = qobject_cast<OxSkeleton*>(oxScene->findNode(QStringLiteral("Figure 1")));
        m_figure->findBone(QStringLiteral("hip"))->setLabel(QStringLiteral("Hip"));
        // The quotes in the label make the generated script escape them.
        m_figure->findBone(QStringLiteral("thigh"))->setLabel(QStringLiteral("Left \"Thigh\""));
    }
    void TearDown() override
    {
        // The list refers to maps in the scene, so it is emptied before the scene is.
        OxUVSetFilter::chosenUVSets().clear();
        oxScene->clear();
        OxQuestions::reset();
    }

    // The geometry takes the map; the returned pointer is for choosing or comparing it and is
    // valid while the scene holds it.
    OxVertexMap* addUVSet(OxNode* node, const QString& label)
    {
        OxVertexMap* map = uvTestMap(label);
        uvTestGeometry(node)->addUVSet(map);
        return map;
    }
    // Replaces the former choice. The order matters, as the scripts are written and listed in it.
    static void choose(const QList<OxMap*>& maps)
    {
        OxUVSetFilter::chosenUVSets().clear();
        for (OxMap* map : maps)
            OxUVSetFilter::chosenUVSets().append(map);
    }
    // The preset path below a folder spelled "Content".
    QString presetPath(const QString& name = QStringLiteral("uv.kya")) const
    {
        // Creates the folder along with the path, so that a test can write there at once.
        QDir(m_dir.path()).mkpath(QStringLiteral("Content/presets"));
        return m_dir.filePath(QStringLiteral("Content/presets/") + name);
    }
    QTemporaryDir m_dir;
    OxNode* m_prop = nullptr;
    OxSkeleton* m_figure = nullptr;
};

} // namespace

TEST_F(UVSetFilterTest, thePreCheckNeedsAnItemWithUVSetsBesidesTheDefaultOnes)
{
    OxUVSetFilter filter;
    // Having no selection and having a selection without usable sets give different messages.
    oxScene->selectOnly(nullptr);
    EXPECT_EQ(filter.getPreIOErrorString(), QStringLiteral("Please select an item in the scene and UV set on the item"));
    oxScene->setPrimarySelection(m_prop);
    // Neither the default set nor an unlabelled one (as a geometry is read
    // with) can be saved: the preset finds its sets again by their labels.
    const QString nothing =
        QStringLiteral("No UV sets to be saved. Please select an item with multiple uv sets to save a UV Preset.");
    for (const QString& label : {QStringLiteral("Default UVs"), QString()}) {
        uvTestGeometry(m_prop)->getUVSet(0)->setLabel(label);
        EXPECT_EQ(filter.getPreIOErrorString(), nothing) << label.toStdString();
    }
    addUVSet(m_prop, QStringLiteral("Alt"));
    EXPECT_EQ(filter.getPreIOErrorString(), QString());
    // A selected bone stands for its figure, whose bones' sets count.
    oxScene->setPrimarySelection(m_figure->findBone(QStringLiteral("thigh")));
    EXPECT_EQ(OxUVSetFilter::uvSetNode(), m_figure);
    // No set was added to the figure. Its bones come from the sample scene with a set labelled
    // "default", which is not the excluded "Default UVs".
    EXPECT_EQ(filter.getPreIOErrorString(), QString());
}

TEST_F(UVSetFilterTest, theFrameListsTheItemsSetsInReverseAndStoresTheCheckedOnes)
{
    oxScene->setPrimarySelection(m_prop);
    OxMap* first = uvTestGeometry(m_prop)->getUVSet(0);
    OxMap* second = addUVSet(m_prop, QStringLiteral("Alt"));
    // Stands for a choice left over from an earlier save, which building the frame must drop.
    OxUVSetFilter::chosenUVSets().append(second);
    OxUVSetFilter filter;
    OxUVSetFilterFrame frame(&filter);
    EXPECT_TRUE(OxUVSetFilter::chosenUVSets().isEmpty());
    QTreeWidget* list = frame.listView();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    QTreeWidgetItem* nodeRow = list->topLevelItem(0);
    ASSERT_EQ(nodeRow->childCount(), 2);
    // The cast is unchecked and relies on the rows below a node being UV-set rows. The set that
    // was added last comes first.
    auto* secondRow = static_cast<OxSaveFilterUVSetListItem*>(nodeRow->child(0));
    auto* firstRow = static_cast<OxSaveFilterUVSetListItem*>(nodeRow->child(1));
    EXPECT_EQ(secondRow->getMap(), second);
    EXPECT_EQ(firstRow->getMap(), first);

    // With no row checked the frame refuses, and the message is recorded as a question.
    EXPECT_FALSE(frame.applyValid());
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList(QStringLiteral("No UV set selected: Please select a UV set to save.")));
    firstRow->setOn(true);
    // Selecting a row acts like a radio button: it checks that row and unchecks the other.
    frame.itemSelected(secondRow);
    EXPECT_FALSE(firstRow->isOn());
    EXPECT_TRUE(secondRow->isOn());
    // The node's own row is no UV set, so selecting it must leave the checks alone.
    frame.itemSelected(nodeRow);
    EXPECT_TRUE(secondRow->isOn());
    // Checking a row directly leaves the others as they are, which is how two sets can be chosen
    // at once.
    firstRow->setOn(true);
    EXPECT_TRUE(frame.applyValid());
    frame.findChild<QCheckBox*>(QStringLiteral("UVFilterZipSaveCheck"))->setChecked(true);
    frame.applyChanges();
    ASSERT_EQ(OxUVSetFilter::chosenUVSets().size(), 2);
    // The choice follows the order of the rows, not the order in which they were checked.
    EXPECT_EQ(OxUVSetFilter::chosenUVSets().at(0), second);
    EXPECT_EQ(OxUVSetFilter::chosenUVSets().at(1), first);
    EXPECT_TRUE(OxAppSettings(QStringLiteral("UVFilter")).getBoolValue(QStringLiteral("SaveZip"), false));
    EXPECT_TRUE(frame.findChild<QObject*>(QStringLiteral("UVFilterData")));
}

TEST_F(UVSetFilterTest, aFigureShowsTheSetsOfItsFirstBoneThatHasAny)
{
    // Gives a later bone a set of its own. If the frame gathered sets from several bones or took
    // the wrong one, "Alt" would be listed.
    addUVSet(m_figure->findBone(QStringLiteral("thigh")), QStringLiteral("Alt"));
    oxScene->setPrimarySelection(m_figure);
    OxUVSetFilter filter;
    OxUVSetFilterFrame frame(&filter);
    QTreeWidgetItem* nodeRow = frame.listView()->topLevelItem(0);
    ASSERT_TRUE(nodeRow);
    ASSERT_EQ(nodeRow->childCount(), 1);
    EXPECT_EQ(static_cast<OxSaveFilterUVSetListItem*>(nodeRow->child(0))->getMap()->getLabel(), QStringLiteral("default"));
}

TEST_F(UVSetFilterTest, aPropsUVSetScriptAndLoaderAreWrittenAsExpected)
{
    oxScene->setPrimarySelection(m_prop);
    OxMap* map = addUVSet(m_prop, QStringLiteral("Alt"));
    choose({map});
    // The setting must be stored as false explicitly, since a missing value means that the archive
    // is written.
    OxAppSettings(QStringLiteral("UVFilter")).setBoolValue(QStringLiteral("SaveZip"), false);
    OxUVSetFilter filter;
    const QString path = presetPath();
    ASSERT_EQ(filter.writeFile(path, 0, OxFileIOSettings()), OxSaveFilter::WriteOk);
    const QString file = uvSetFile(QStringLiteral("box"), QStringLiteral("Alt"));
    EXPECT_EQ(filter.getWrittenFiles(), QStringList(file));
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".zip")));

    const QString script = uvTestRead(file);
    EXPECT_TRUE(script.startsWith(presetScriptText(QStringLiteral("uvsetfilterfunctions"))));
    // The whole generated part is compared, blanks and tabs included. When the node already has a
    // set with this label, the script skips the node unless the maps are absolute, in which case
    // the old set is removed first; running it twice therefore adds no second "Alt". The tail
    // takes a single argument as the map setting and then shows no dialog.
    EXPECT_EQ(
        uvTestGeneratedPart(script, "uvsetfilterfunctions"),
        QStringLiteral("\t\t\tvar oUV;\n"
                       "\t\tvar oObject = this.m_oNode.getObject();\n"
                       "\t\ttry{\n\t\t\tvar oShape = oObject.getCurrentShape();\n"
                       "\t\t\tvar oGeometry = oShape.getGeometry();\n"
                       "\t\t\tnIndex = oGeometry.findUVSetIndexByLabel( \"Alt\" );\n"
                       "\t\t\tif( nIndex >= 0 )\n\t\t\t{\n"
                       "\t\t\t\tif( g_oGui.getMapSettings() != g_sABSOLUTE_MAPS )\n\t\t\t\t{\n\t\t\t\t\tcontinue;\n\t\t\t\t}\n"
                       "\t\t\t\telse\n\t\t\t\t{\n\t\t\t\t\toGeometry.removeUVSet( nIndex );\n\t\t\t\t}\n\t\t\t}\n"
                       "\t\t\toUV = new OxVertexMap( 1 );\n"
                       "\t\t\toUV.appendPnt2Vec( new OxVec3( 0.5, 1e-07, 0 ) );\n"
                       "\t\t\toUV.appendPnt2Vec( new OxVec3( 1, 0.25, 0 ) );\n"
                       "\t\t\toUV.appendPnt2Vec( new OxVec3( 0, 1, 0 ) );\n"
                       "\t\t\toUV.setDctIndex( 1, 0, 2 );\n"
                       "\t\t\toUV.setDctIndex( 1, 3, 0 );\n"
                       "\t\t\toUV.name = \"alt\";\n\n"
                       "\t\t\toUV.setLabel( \"Alt\" );\n\n"
                       "\t\t\toGeometry.addUVSet( oUV );\n\n"
                       "\t\t}catch( e ){ }\n"
                       "\t\t}\n\nacceptUndo( String( \"\\\"%1\\\"\" ).arg( g_sSCRIPT_NAME ) );\nclearBusyCursor();\n}\n\n"
                       "var aArgs = getArguments();\nif( aArgs.length == 1 )\n{\n"
                       "\tg_oSettingsHelper.set( g_oStringHelper.stripSpaces( g_sTOOL_NAME ), 'cbMapSettings', aArgs[0] );\n"
                       "\tg_bDoSettings = true;\n\tg_oGui.doNoDialog();\n}\nelse\n"
                       "\tg_bCONTROL_PRESSED ? g_oGui.doDialog() : g_oGui.doNoDialog();\n"));

    const QString loader = uvTestRead(path);
    // The loader names the script relative to the content folder, so the preset does not depend on
    // the temporary path. It hands on its own arguments, which the script's tail then reads.
    EXPECT_EQ(uvTestGeneratedPart(loader, "uvsetfilterfunctions"),
              QStringLiteral("\t\tvar oScript;\n\n"
                             "\t\toScript = new OxScript();\n\n"
                             "\t\toScript.loadFromFile( App.getContentMgr().findFile( \"data/box/uvsets/Alt.kyb\" ) );\n"
                             "\t\toScript.execute( aArgs );\n\n"
                             "\t\tbreak;\n\n"
                             "\t}\n\n") +
                  presetScriptText(QStringLiteral("uvsetfilterfunctions2")) + QStringLiteral("\n"));
    expectUVScriptParses(file);
    expectUVScriptParses(path);
}

TEST_F(UVSetFilterTest, aFiguresUVSetScriptHasOneBlockPerBoneWithTheLabel)
{
    oxScene->setPrimarySelection(m_figure);
    // Both bones get a set with the same label but only the thigh's is chosen. The label decides
    // what goes into the script, so the hip's set must be written too.
    addUVSet(m_figure->findBone(QStringLiteral("hip")), QStringLiteral("Alt"));
    OxMap* map = addUVSet(m_figure->findBone(QStringLiteral("thigh")), QStringLiteral("Alt"));
    choose({map});
    OxAppSettings(QStringLiteral("UVFilter")).setBoolValue(QStringLiteral("SaveZip"), false);
    OxUVSetFilter filter;
    ASSERT_EQ(filter.writeFile(presetPath(), 0, OxFileIOSettings()), OxSaveFilter::WriteOk);
    const QString file = uvSetFile(QStringLiteral("Figure 1"), QStringLiteral("Alt"));
    const QString script = uvTestRead(file);
    const QString generated = uvTestGeneratedPart(script, "uvsetfilterfunctions");
    EXPECT_TRUE(generated.startsWith(QStringLiteral("\t\t\tvar aBone, oShape, oObject, oUV, nIndex;\n"
                                                    "\t\t\tif( !this.m_oNode.inherits( \"OxSkeleton\" ) ){ continue; }\n"
                                                    "\t\taBone = this.m_oNode.findBoneByLabel( \"Hip\" );\n")));
    // The label Left "Thigh" must come out with a backslash before each inner quote, or the string
    // would end early.
    EXPECT_TRUE(generated.contains(QStringLiteral("\t\taBone = this.m_oNode.findBoneByLabel( \"Left \\\"Thigh\\\"\" );\n")));
    EXPECT_EQ(generated.count(QStringLiteral("findUVSetIndexByLabel( \"Alt\" )\n")), 2);
    // A bone's block has no blank before the closing bracket here, unlike the script of a prop, so
    // the expected texts of the two are not interchangeable.
    EXPECT_EQ(generated.count(QStringLiteral("\t\t\t\toUV.setDctIndex( 1, 0, 2);\n")), 2);
    EXPECT_EQ(generated.count(QStringLiteral("\t\t\t}catch( e ){ }\n\t\t}\n")), 2);
    expectUVScriptParses(file);
}

TEST_F(UVSetFilterTest, hostileLabelsStayInsideTheUVSetsFolderAndInsideTheirStrings)
{
    oxScene->setPrimarySelection(m_prop);
    // In a path, each ".." and each slash or backslash becomes one underscore, so "../box" turns
    // into "__box".
    m_prop->setName(QStringLiteral("../box"));
    const QStringList labels = {QStringLiteral("a\"b"), QStringLiteral("line\nbreak\r"), QStringLiteral("../../up/and\\back"),
                                QStringLiteral("Ünïcode")};
    QList<OxMap*> maps;
    for (const QString& label : labels)
        maps << addUVSet(m_prop, label);
    choose(maps);
    OxAppSettings(QStringLiteral("UVFilter")).setBoolValue(QStringLiteral("SaveZip"), false);
    OxUVSetFilter filter;
    const QString path = presetPath();
    ASSERT_EQ(filter.writeFile(path, 0, OxFileIOSettings()), OxSaveFilter::WriteOk);
    const QString folder = QDir::cleanPath(m_dir.path() + QStringLiteral("/content/data/__box/uvsets"));
    ASSERT_EQ(filter.getWrittenFiles().size(), labels.size());
    for (const QString& file : filter.getWrittenFiles()) {
        // Comparing the folder of each file shows that no label has climbed out of it or opened a
        // subfolder.
        EXPECT_EQ(QFileInfo(file).absolutePath(), folder) << file.toStdString();
        expectUVScriptParses(file);
    }
    // The third label gives four underscores for its two "../", then one for the slash and one for
    // the backslash. Files are listed in the order of the choice, hence the index 2.
    EXPECT_EQ(QFileInfo(filter.getWrittenFiles().at(2)).fileName(), QStringLiteral("____up_and_back.kyb"));
    EXPECT_TRUE(uvTestRead(path).contains(QStringLiteral("findFile( \"data/__box/uvsets/____up_and_back.kyb\" )")));
    // Line breaks are written as escapes; a raw one would break the string literal in the script.
    EXPECT_TRUE(uvTestRead(filter.getWrittenFiles().at(1)).contains(QStringLiteral("setLabel( \"line\\nbreak\\r\" )")));
    expectUVScriptParses(path);
}

TEST_F(UVSetFilterTest, anArchiveUnderAContentFolderHoldsThePresetAndTheContentRelativeScripts)
{
    oxScene->setPrimarySelection(m_prop);
    choose({addUVSet(m_prop, QStringLiteral("Alt")), addUVSet(m_prop, QStringLiteral("Größe"))});
    OxUVSetFilter filter;
    const QString path = presetPath(QStringLiteral("uv ü.kya"));
    // No options frame accepted: the archive is written.
    ASSERT_EQ(filter.writeFile(path, 0, OxFileIOSettings()), OxSaveFilter::WriteOk);
    const QString archive = path + QStringLiteral(".zip");
    // unzip -t unpacks each entry in memory and compares its checksum.
    const oxtest::ProcessResult test = oxtest::runProgram(QStringLiteral("unzip"), {QStringLiteral("-t"), archive});
    EXPECT_EQ(test.exitCode, 0) << test.output.toStdString() << test.error.toStdString();
    const oxtest::ProcessResult listing = oxtest::runProgram(
        QStringLiteral("python3"), {QStringLiteral("-c"),
                                    QStringLiteral("import sys, zipfile\n"
                                                   "for info in zipfile.ZipFile(sys.argv[1]).infolist():\n"
                                                   "    print(info.filename, info.compress_type, info.flag_bits & 0x800)\n"),
                                    archive});
    EXPECT_EQ(listing.exitCode, 0) << listing.error.toStdString();
    // The preset comes first under its bare name, then the scripts with their path from the
    // content folder down. 8 is the deflate method, and 2048 is the flag bit that marks a name as
    // UTF-8, which the umlauts need.
    EXPECT_EQ(listing.output, QStringLiteral("uv ü.kya 8 2048\n"
                                             "content/data/box/uvsets/Alt.kyb 8 2048\n"
                                             "content/data/box/uvsets/Größe.kyb 8 2048\n"));
}

TEST_F(UVSetFilterTest, anExistingUVSetScriptIsReplacedOrKeptAsAnswered)
{
    oxScene->setPrimarySelection(m_prop);
    choose({addUVSet(m_prop, QStringLiteral("Alt"))});
    OxAppSettings(QStringLiteral("UVFilter")).setBoolValue(QStringLiteral("SaveZip"), true);
    OxUVSetFilter filter;
    const QString path = presetPath();
    ASSERT_EQ(filter.writeFile(path, 0, OxFileIOSettings()), OxSaveFilter::WriteOk);
    const QString file = uvSetFile(QStringLiteral("box"), QStringLiteral("Alt"));
    const QString first = uvTestRead(file);
    {
        // The block closes the file, and so flushes it, before the filter looks at it again. The
        // marker text shows later whether the script was rewritten.
        QFile edited(file);
        ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
        edited.write("// kept\n");
    }
    // The answer must be queued before the write that asks: 1 keeps the existing script, 0
    // replaces it.
    OxQuestions::queueChoice(1);
    ASSERT_EQ(filter.writeFile(path, 0, OxFileIOSettings()), OxSaveFilter::WriteOk);
    EXPECT_EQ(uvTestRead(file), QStringLiteral("// kept\n"));
    // A script that was kept still counts as written, which is how it gets into the archive as
    // well.
    EXPECT_EQ(filter.getWrittenFiles(), QStringList(file));
    // There is one question after two writes, since the first write found no script to ask about.
    EXPECT_EQ(OxQuestions::askedQuestions(),
              QStringList(QStringLiteral("UV file already exists: A UV set with the named \"Alt\" already exists. Do you "
                                         "wish to replace it or use the existing set?")));
    const oxtest::ProcessResult listing =
        oxtest::runProgram(QStringLiteral("unzip"), {QStringLiteral("-l"), path + QStringLiteral(".zip")});
    EXPECT_TRUE(listing.output.contains(QStringLiteral("content/data/box/uvsets/Alt.kyb")));
    OxQuestions::queueChoice(0);
    ASSERT_EQ(filter.writeFile(path, 0, OxFileIOSettings()), OxSaveFilter::WriteOk);
    // Replacing gives the same text as the first write, so the output depends only on the scene.
    EXPECT_EQ(uvTestRead(file), first);
}

namespace {

// Takes the selection away once the UV-set scripts are written, before the
// loader is built.
class OxSelectionLosingUVSetFilter : public OxUVSetFilter {
public:
    unsigned writeUVSetScript(const QString& folder, const QString& label) override
    {
        // The script is really written and its result passed on, so that the write goes on to the
        // loader and fails there.
        const unsigned result = OxUVSetFilter::writeUVSetScript(folder, label);
        oxScene->selectOnly(nullptr);
        return result;
    }
};

// Lists a file that is gone by the time the archive is written.
class OxMissingFileUVSetFilter : public OxUVSetFilter {
public:
    unsigned writeZipArchive(const QString& path, const QStringList& files) override
    {
        // The additional name goes into a copy of the list; the preset and the scripts themselves
        // are in order, so only the archive step can fail.
        return OxUVSetFilter::writeZipArchive(path, QStringList(files) << path + QStringLiteral(".gone"));
    }
};

} // namespace

TEST_F(UVSetFilterTest, failuresEndTheWriteWithTheirCodesAndLeaveNoPresetOrArchive)
{
    struct Case {
        const char* name;
        unsigned expected;
        // Runs after the common preparation with "Alt" chosen, and so can undo a part of it or
        // block a path.
        std::function<void(UVSetFilterTest&, const QString& path)> prepare;
        // Index into the `filters` array built for each case: 0 is the plain filter, 1 loses the
        // selection, 2 misses a file.
        int filterKind;
        // The one message that must have been recorded; null leaves the questions unchecked.
        const char* warning;
    };
    // The code tells how far the write got: 96 when there is no selection or no chosen set left,
    // 98 when a UV-set script or the loader fails, 101 when the archive does.
    const Case cases[] = {
        {"no selection", 96, [](UVSetFilterTest&, const QString&) { oxScene->selectOnly(nullptr); }, 0, nullptr},
        {"nothing chosen", 96, [](UVSetFilterTest&, const QString&) { choose({}); }, 0,
         "Nuvora: Please select a UV set(s) to save."},
        {"chosen set deleted since", 96,
         [](UVSetFilterTest&, const QString&) {
             OxGeometry* geometry = uvTestGeometry(oxScene->findNode(QStringLiteral("box")));
             // The set leaves the geometry but is not taken out of the chosen list; the filter
             // must then act as if nothing were chosen.
             geometry->removeUVSet(geometry->findUVSetIndexByLabel(QStringLiteral("Alt")));
         },
         0, "Nuvora: Please select a UV set(s) to save."},
        {"selection gone before the loader", 98, [](UVSetFilterTest&, const QString&) {}, 1, nullptr},
        {"file gone before the archive", 101, [](UVSetFilterTest&, const QString&) {}, 2, nullptr},
        {"archive not creatable", 101,
         [](UVSetFilterTest&, const QString& path) { QDir().mkpath(path + QStringLiteral(".zip")); }, 0, nullptr},
        {"UV-set script not writable", 98,
         [](UVSetFilterTest& test, const QString&) {
             // A folder with the script's name stands in its way, so no file can be opened there.
             // The label "x" serves only to get at the parent folder. The archive case above
             // blocks its path in the same manner.
             QDir().mkpath(QFileInfo(test.uvSetFile(QStringLiteral("box"), QStringLiteral("x"))).absolutePath() +
                           QStringLiteral("/Alt.kyb"));
         },
         0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework sets up once per test, so it is repeated here to give each case a fresh
        // scene. m_prop points to a new node from then on.
        SetUp();
        oxScene->setPrimarySelection(m_prop);
        choose({addUVSet(m_prop, QStringLiteral("Alt"))});
        OxAppSettings(QStringLiteral("UVFilter")).setBoolValue(QStringLiteral("SaveZip"), true);
        const QString path = presetPath();
        c.prepare(*this, path);
        OxUVSetFilter plain;
        OxSelectionLosingUVSetFilter losing;
        OxMissingFileUVSetFilter missing;
        OxUVSetFilter* filters[] = {&plain, &losing, &missing};
        OxUVSetFilter& filter = *filters[c.filterKind];
        EXPECT_EQ(filter.writeFile(path, 0, OxFileIOSettings()), c.expected);
        // A code of 101 is exempt, because the archive comes last and the preset is already
        // written by then.
        EXPECT_FALSE(QFileInfo(path).isFile() && c.expected != 101);
        // Asks for a file and not for mere existence, as one case puts a folder at this path.
        EXPECT_FALSE(QFileInfo(path + QStringLiteral(".zip")).isFile());
        if (c.warning) {
            EXPECT_EQ(OxQuestions::askedQuestions(), QStringList(QLatin1String(c.warning)));
        }
        TearDown();
        // Folders and scripts from this case would change the next one, so the directory is
        // emptied by removing it and making it again under the same path.
        m_dir.remove();
        QDir().mkpath(m_dir.path());
    }
}

TEST_F(UVSetFilterTest, withoutAContentFolderTheScriptsGoBelowTheDataFolderAndTheArchiveTakesShortNames)
{
    oxScene->setPrimarySelection(m_prop);
    choose({addUVSet(m_prop, QStringLiteral("Alt"))});
    OxAppSettings(QStringLiteral("UVFilter")).setBoolValue(QStringLiteral("SaveZip"), true);
    // No folder above this one is named content, which sends the scripts to the application's data
    // folder instead.
    QDir(m_dir.path()).mkpath(QStringLiteral("presets"));
    const QString path = m_dir.filePath(QStringLiteral("presets/uv.kya"));
    OxUVSetFilter filter;
    ASSERT_EQ(filter.writeFile(path, 0, OxFileIOSettings()), OxSaveFilter::WriteOk);
    const QString file = oxApp->getDataFolderPath() + QStringLiteral("/box/uvsets/Alt.kyb");
    EXPECT_EQ(filter.getWrittenFiles(), QStringList(file));
    // The short archive names expected below hold only if the data folder is not itself below a
    // content folder, so the test stops here if it is.
    ASSERT_FALSE(file.contains(QLatin1String("content")));
    EXPECT_TRUE(uvTestRead(path).contains(QStringLiteral("findFile( \"data/box/uvsets/Alt.kyb\" )")));
    const oxtest::ProcessResult listing =
        oxtest::runProgram(QStringLiteral("unzip"), {QStringLiteral("-Z1"), path + QStringLiteral(".zip")});
    // Without a content folder there is nothing to make the names relative to, so the script goes
    // in under its bare file name.
    EXPECT_EQ(listing.output, QStringLiteral("uv.kya\nAlt.kyb\n"));
    // The data folder lies outside the temporary directory and is not removed with it. A script
    // left there would make the next run ask whether to replace it.
    QDir(oxApp->getDataFolderPath() + QStringLiteral("/box")).removeRecursively();
}
