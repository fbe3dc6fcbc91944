/*
 * Checks the filter that saves a figure's pose and materials as a character preset, a script that
 * puts them back when run. Tests build a small figure in the shared scene, select a node, run the
 * pre-save check, which also gathers the materials, and then write. The resulting text is compared
 * line by line, executed in this process or handed to a separate headless program. Stored options
 * and one shared set of choices decide what is written; both outlive a filter, so the fixture
 * resets them before each test.
 */
#include "figurepresettest.h"
#include "headlessscript.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbone.h"
#include "oxcharacterfilter.h"
#include "oxcharacterfilterchoices.h"
#include "oxcharacterfilterframe.h"
#include "oxdefaultmaterial.h"
#include "oxfileiosettings.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxpresethelper.h"
#include "oxpresetscripttext.h"
#include "oxq3checklistitem.h"
#include "oxsavefiltermateriallistitem.h"
#include "oxsavefilterpropertylistitem.h"
#include "oxscene.h"
#include "oxscript.h"
#include "oxsettings.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxtclassfactory.h"
#include "oxtesthelpers.h"
#include "oxundostack.h"
#include "shadermaterialfixture.h"

#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

namespace {

// What the scene holds for one row of the pre-check table.
struct CharacterCheckScene {
    // Printed with a failed expectation to tell which row it came from.
    const char* what;
    const char* selected; // "", "figure", "bone" or "loose"
    // Puts a morph on the hip's object; the figure's own object never gets one.
    bool boneMorph;
    // Puts a shape with one material on the figure's object; the bones stay without.
    bool materials;
    // The exact message expected from the check.
    const char* text;
};

const char kCharacterSelect[] = "Please select an item in the scene";
const char kCharacterNoMorphs[] = "No morphs to be saved. Please select an item with morphs to be saved before attempting "
                                  "to save a Character Preset.";
const char kCharacterNoMaterials[] = "No materials to be saved. Please select an item with materials to be saved before "
                                     "attempting to save a Character Preset.";

} // namespace

// The rows also fix the order of the checks. A selected hip without morphs gives the morph message
// even though materials are present, while a selected figure with neither gets the material
// message, because the morph check is passed over for a figure.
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
        // Added to the scene by itself and not under the figure, so no figure can be reached from
        // it and it counts as no usable selection, although the scene does hold a complete figure.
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
        // The cast makes the innermost choice an OxNode pointer, to which the figure and the hip
        // then convert, so all branches share one type.
        oxScene->setPrimarySelection(selected == QLatin1String("figure")  ? figure
                                     : selected == QLatin1String("bone")  ? hip
                                     : selected == QLatin1String("loose") ? static_cast<OxNode*>(loose)
                                                                          : nullptr);
        OxCharacterFilter filter;
        EXPECT_EQ(filter.getPreIOErrorString(), QLatin1String(row.text)) << row.what;
        const QString path = dir.filePath(QStringLiteral("character.kya"));
        // The write is refused with the same code in each row, whatever the message was. The path
        // is shared by the rows, so a file left by one would also fail the rows after it.
        EXPECT_EQ(filter.writeFile(path, 0, OxFileIOSettings()), 98u) << row.what;
        EXPECT_FALSE(QFileInfo::exists(path)) << row.what;
    }
    oxScene->clear();
}

// The selected head leads up to its figure, and collecting starts there: "Skin" comes from the
// body, then "Eyes" from the head's face. The face lists "Skin" again, which is skipped, so the
// result is Skin, Eyes. Starting from the selected bone would give Eyes first.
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
    // The selection is a bone, so without a morph the check would end with the message about
    // missing morphs instead of an empty string.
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
    // The size has to remain 2, not grow to 4, when the same filter is asked again.
    EXPECT_EQ(filter.getPreIOErrorString(), QString()) << "a second check collects afresh";
    EXPECT_EQ(filter.collectedMaterials().size(), 2);
    oxScene->clear();
}

namespace {

// A material class of its own type name, as a plug-in's material would be.
class CharacterTestMaterial : public OxDefaultMaterial {
    Q_OBJECT
public:
    // The name is optional because the written script creates the material with no arguments, as
    // in "new CharacterTestMaterial;".
    explicit CharacterTestMaterial(const QString& name = QString()) : OxDefaultMaterial(name) {}
    // Differs from the class name on purpose of the checks: the script uses this text as the label
    // of the type's case and the class name after "new", so a mix-up of the two would show.
    QString getMaterialName() const override { return QStringLiteral("Test Skin"); }
};

// A figure "Fig" with the bones hip > thigh, a morph "Smile" on the hip, a
// prop "Hat" parented to the figure, and two surfaces of the test material:
// "Skin" on the figure, "Lips" on the hip.
class CharacterFilterScene : public oxtest::FigurePresetTest {
protected:
    // Builds the scene only after the test material's class is known and the options, the choices
    // and the time are back at their starting values. The figure is added to the scene last, when
    // its bones, morph and surfaces are in place.
    void SetUp() override
    {
        oxtest::registerSaveFiltersClasses();
        // Static, because the application is given its address and may use it after this test has
        // ended. The static flag below makes the registration run once in the process, however
        // many tests use the fixture.
        static OxTClassFactory<CharacterTestMaterial> materialFactory(
            OxGUID::fromString(QStringLiteral("3C1F7A52-6B0E-4D8A-9F21-7E5B0C4D2A91")));
        static const bool registered = oxApp->registerClassFactory(&materialFactory);
        Q_UNUSED(registered);
        oxScene->clear();
        oxScene->setTime(0);
        // Choices left by an earlier test name nodes, materials and properties of a scene that has
        // just been cleared, so they are replaced as a whole.
        OxCharacterFilterChoices::shared() = OxCharacterFilterChoices();
        setCharacterOptions(false, false);
        m_figure = new OxSkeleton(QStringLiteral("Fig"));
        m_figure->setObject(new OxObject(QStringLiteral("fig")));
        m_hip = new OxBone(QStringLiteral("hip"));
        m_hip->setObject(new OxObject(QStringLiteral("hip")));
        m_thigh = new OxBone(QStringLiteral("thigh"));
        m_figure->addNodeChild(m_hip);
        m_hip->addNodeChild(m_thigh);
        m_hat = new OxNode(QStringLiteral("Hat"));
        m_figure->addNodeChild(m_hat);
        m_smile = new OxMorph(new OxMorphDeltas(QStringLiteral("Smile")));
        // Scripts address the morph by this name, as in setMorphProperty( "Smile", ... ), so it is
        // set on the morph itself as well as on its deltas.
        m_smile->setName(QStringLiteral("Smile"));
        m_hip->getObject()->addModifier(m_smile);
        m_skin = addSurface(m_figure, QStringLiteral("Body"), new CharacterTestMaterial(QStringLiteral("Skin")));
        m_lips = addSurface(m_hip, QStringLiteral("Mouth"), new CharacterTestMaterial(QStringLiteral("Lips")));
        oxScene->addNode(m_figure);
    }

    // Hangs a new shape with this one material on the node's object and returns the material for
    // the caller to keep. The node must already have an object; of the fixture's nodes only the
    // figure and the hip are given one.
    static OxDefaultMaterial* addSurface(OxNode* node, const QString& shapeName, OxDefaultMaterial* material)
    {
        auto* shape = new OxShape(shapeName);
        shape->addMaterial(material);
        node->getObject()->addShape(shape);
        return material;
    }

    // With an option off, the shared choices do not limit that part of the preset; with it on,
    // only chosen rows are written. The values go into the stored application settings, where a
    // filter created later finds them.
    static void setCharacterOptions(bool customPose, bool customMaterial)
    {
        OxAppSettings settings(QStringLiteral("CharacterFilter"));
        settings.setBoolValue(QStringLiteral("SaveCustomPose"), customPose);
        settings.setBoolValue(QStringLiteral("SaveCustomMaterial"), customMaterial);
    }

    // Checks and writes the preset of the selection; the result code and the file's text.
    unsigned writeCharacter(QString* text = nullptr)
    {
        OxCharacterFilter filter;
        // Called for the materials it collects. The message is dropped, so a failed check shows
        // only in the code returned by the write.
        filter.getPreIOErrorString();
        return writePreset(filter, "character.kya", text);
    }

    // The raw library text has CR LF line ends. Passing it through a script object gives it the
    // form that getCode returns, in which it can be looked up in a written preset.
    static QString libraryCode(const char* name)
    {
        OxScript library;
        library.addCode(presetScriptText(QLatin1String(name)));
        return library.getCode();
    }

    // The lines the filter writes between the libraries and after the second.
    static void characterParts(const QString& text, QStringList* typeCases, QStringList* tail)
    {
        // A preset is laid out as first library, type cases, second library, tail. The two
        // libraries are known texts, so finding them leaves the two parts that the filter itself
        // wrote.
        const QString first = libraryCode("characterfilterfunctions_1");
        const QString second = libraryCode("characterfilterfunctions_2");
        ASSERT_TRUE(text.startsWith(first));
        // The search starts behind the first library, so a match inside it is impossible.
        const int secondAt = text.indexOf(second, first.size());
        // A failed assertion leaves only this helper, with both lists as the caller passed them.
        // The character dropped in the next line is the line break before the second library,
        // which would otherwise add an empty last piece.
        ASSERT_GT(secondAt, 0);
        *typeCases = text.mid(first.size(), secondAt - first.size() - 1).split(QLatin1Char('\n'));
        *tail = text.mid(secondAt + second.size()).split(QLatin1Char('\n'));
    }

    // Returns whole lines, not just the matched part. The text is split first, so "^" in a pattern
    // means the start of a line, and the kind and number of leading blanks tell the sorts of case
    // apart.
    static QStringList characterCaseLines(const QString& text, const char* pattern)
    {
        return text.split(QLatin1Char('\n')).filter(QRegularExpression(QLatin1String(pattern)));
    }

    OxNode* m_hat = nullptr;
    // These two keep pointing at the materials made in the set-up. A test that replaces them on
    // the shapes has to fetch the current ones from there.
    OxDefaultMaterial* m_skin = nullptr;
    OxDefaultMaterial* m_lips = nullptr;
};

// The lines of a script, without the end of its last line.
QStringList characterLines(const OxScript& script)
{
    QStringList lines = script.getCode().split(QLatin1Char('\n'));
    // "a\nb\n" splits into a, b and an empty piece, which is dropped. An empty script splits into
    // one empty piece and so gives an empty list.
    if (lines.value(lines.size() - 1).isEmpty())
        lines.removeLast();
    return lines;
}

// What writeChannel gives for one property at indent 4.
QStringList characterChannelLines(OxProperty* property, bool node)
{
    // The expected lines come from the preset helper itself, so the tests check which channels the
    // filter writes and where, not how a channel is worded. The flag is true for a node's channel
    // and false for a material's.
    OxScript script;
    OxPresetHelper::writeChannel(script, property, 4, node, 0, 0, node);
    return characterLines(script);
}

} // namespace

// The first library stops right after the opening of a switch and the second starts with its
// closing brace. The filter writes the type cases between them, so an extra line or a missing
// brace at either edge would break the joined script.
TEST_F(CharacterFilterScene, theLibrariesEndWhereTheFilterContinues)
{
    const QString first = presetScriptText(QStringLiteral("characterfilterfunctions_1"));
    const QString second = presetScriptText(QStringLiteral("characterfilterfunctions_2"));
    EXPECT_TRUE(first.endsWith(QLatin1String("\t\tswitch( this.m_sMaterialName ){"))) << "no line break at the end";
    EXPECT_TRUE(second.startsWith(QLatin1String("        }\r\n")));
    // Finds a line feed that follows any character but a carriage return, that is, a line end that
    // is not CR LF.
    EXPECT_FALSE(first.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    EXPECT_FALSE(second.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    const QString pose = presetScriptText(QStringLiteral("posefilterfunctions"));
    for (const char* defined :
         {"var g_sTOOL_NAME = 'Character Preset';", "var g_sALL = 'All';", "var g_sABSOLUTE_MAPS = 'Replace';",
          "var g_sIGNORE_MAPS = 'Ignore';", "this.makeTab( 'Pose', 'PresetOptionTab' );",
          "this.makeTab( 'Materials', 'PresetOptionTab' );", "'cbSurfaces', 'PresetSurface' );",
          "'cbMapSettings', 'PresetSurfaceMap' );", "KyInterface.prototype.getSurfaces = function()",
          "KyInterface.prototype.getMapSettings = function()",
          "KyActions.prototype.processMaterials = function( oNode, aMaterials, bRecurse ){",
          "KyActions.prototype.prepareMaterial = function(){",
          "KyActions.prototype.buildMaterial = function( oShape, oMaterial ){"})
        EXPECT_TRUE(first.contains(QLatin1String(defined))) << defined;
    EXPECT_FALSE(first.contains(QLatin1String("m_bAskImage")));
    EXPECT_FALSE(first.contains(QLatin1String("prototype.begin")));
    for (const char* defined :
         {"oNewMaterial.copyFrom( oMaterial );", "oShape.replaceMaterial( oMaterial, oNewMaterial );",
          "KyActions.prototype.begin = function(){", "g_oPresetHelper.setMapSetting( OxPresetHelper.Ignore );",
          "acceptUndo( String( \"\\\"%1\\\"\" ).arg( g_sSCRIPT_NAME ) );"})
        EXPECT_TRUE(second.contains(QLatin1String(defined))) << defined;
    // The option dialog and the start of begin() are the pose library's.
    const int dialogAt = pose.indexOf(QLatin1String("KyInterface.prototype.helpText"));
    // The stretch from the help text up to the option tab has to occur unchanged in the first
    // library, so a change to the dialog in one library has to be repeated in the other.
    const int dialogEnd = pose.indexOf(QLatin1String("\tthis.m_wOptionTab"));
    EXPECT_TRUE(first.contains(pose.mid(dialogAt, dialogEnd - dialogAt)));
    const int beginAt = pose.indexOf(QLatin1String("KyActions.prototype.begin"));
    // The pose library ends inside begin(). Its last two characters are left out, so the second
    // library has to agree up to that point and may go on differently.
    EXPECT_TRUE(second.contains(pose.mid(beginAt, pose.size() - 2 - beginAt)));
}

TEST_F(CharacterFilterScene, aSelectedBoneSavesItsFigureMaterialsAndPose)
{
    // The pose, the morph and one surface get values of their own, so that the channels written
    // for them can be told from untouched ones.
    m_hip->getXRotControl()->setValue(15.0f);
    m_smile->getValueChannel()->setValue(0.5f);
    m_lips->setDiffuseStrength(0.25f);
    oxScene->selectNode(m_hip);
    QString text;
    ASSERT_EQ(writeCharacter(&text), 0u);

    QStringList typeCases, tail;
    characterParts(text, &typeCases, &tail);
    OxSettings attributes;
    attributes.setStringValue(QStringLiteral("AttributesMode"), QStringLiteral("Scripting"));
    // Both surfaces share one type case, and its settings are those of "Skin", the first
    // collected. The strength of 0.25 set on "Lips" therefore does not belong here but in the case
    // for "Lips" further down.
    m_skin->getAttributes(&attributes);
    OxScript settingsScript;
    attributes.toScript(QStringLiteral("oMatSettings"), settingsScript, 5, true);
    // The first library ends without a line break, so the part behind it begins with one and
    // splits into an empty first piece.
    const QStringList expectedTypeCases =
        QStringList{
            QString(),
            QStringLiteral("            case \"Test Skin\":"),
            QStringLiteral("            {"),
            QStringLiteral("                try{"),
            QStringLiteral("                    oNewMaterial = new CharacterTestMaterial;"),
        } +
        characterLines(settingsScript) +
        QStringList{
            QStringLiteral("                    var oCheckMaterial = oNewMaterial.setAttributes( oMatSettings );"),
            QStringLiteral("                    delete oMatSettings;"),
            QStringLiteral("                    if( oCheckMaterial != oNewMaterial ){"),
            QStringLiteral("                        delete oNewMaterial;"),
            QStringLiteral("                        oNewMaterial = oCheckMaterial;"),
            QStringLiteral("                    }"),
            QStringLiteral("                }catch( e ){ debug( e ); }"),
            QStringLiteral("            }"),
            QStringLiteral("            break;"),
        };
    // Joined into one text, a failure prints both versions in full instead of only a differing
    // list index.
    EXPECT_EQ(typeCases.join(QLatin1Char('\n')).toStdString(), expectedTypeCases.join(QLatin1Char('\n')).toStdString())
        << "two surfaces of one type give one case";

    QStringList expectedTail = {
        QString(),
        QStringLiteral("/*********************************************************************/"),
        QStringLiteral("KyActions.prototype.setMaterialProperties = function( oMaterial, oShape ){"),
        QStringLiteral("\tthis.m_oElement = oMaterial;"),
        QStringLiteral("\tvar sID = this.m_oElement.name;"),
        QStringLiteral("\tswitch( sID ){"),
    };
    // The casts give the list a single element type, which the loop needs to deduce it. The order
    // is that of collection: the figure's material, then the hip's.
    for (OxMaterial* material : {static_cast<OxMaterial*>(m_skin), static_cast<OxMaterial*>(m_lips)}) {
        expectedTail << QStringLiteral("\t\t\tcase \"%1\":").arg(material->getName())
                     << QStringLiteral("\t\t\t\tthis.m_sMaterialType = \"CharacterTestMaterial\";")
                     << QStringLiteral("\t\t\t\tthis.m_sMaterialName = \"Test Skin\";")
                     << QStringLiteral("\t\t\t\tthis.prepareMaterial();")
                     << QStringLiteral("\t\t\t\tg_oPresetHelper.setTargetElement( this.m_oElement );");
        // Each property of a material is expected in its case, in index order, whether or not its
        // value was changed.
        for (int i = 0; i < material->getNumProperties(); ++i) {
            const QStringList channel = characterChannelLines(material->getProperty(i), false);
            expectedTail << channel;
        }
        expectedTail << QStringLiteral("\t\t\t\tbreak;");
    }
    expectedTail << QStringLiteral("\t\tdefault:") << QStringLiteral("\t\t\tbreak;") << QStringLiteral("\t}")
                 << QStringLiteral("}") << QString()
                 << QStringLiteral("/*********************************************************************/")
                 << QStringLiteral("KyActions.prototype.setProperties = function( oSkeleton, oNode, bRecurse ){")
                 << QStringLiteral("\tvar sSkeleton = \"\";");
    // Only the start of the tail is compared line by line, up to the first line of setProperties.
    // The node cases after it are checked by the searches below.
    EXPECT_EQ(tail.mid(0, expectedTail.size()).join(QLatin1Char('\n')).toStdString(),
              expectedTail.join(QLatin1Char('\n')).toStdString());

    // The figure, then every bone; the prop parented to the figure has none.
    EXPECT_EQ(characterCaseLines(text, "^\t\tcase "),
              (QStringList{QStringLiteral("\t\tcase sSkeleton:"), QStringLiteral("\t\tcase \"hip\":"),
                           QStringLiteral("\t\tcase \"thigh\":")}));
    // Runs from the hip's label to the end of the script, so the thigh's case is included. The
    // channel's lines are joined before the search and have to occur as one unbroken run.
    const QString hipCase = text.mid(text.indexOf(QLatin1String("\t\tcase \"hip\":")));
    QStringList hipBody = characterChannelLines(m_hip->getXRotControl(), true);
    EXPECT_TRUE(hipCase.contains(hipBody.join(QLatin1Char('\n')))) << "channels at the current frame";
    EXPECT_TRUE(hipCase.contains(QLatin1String("                    g_oPresetHelper.setMorphProperty( \"Smile\", [ 0.5 ] );")));
    EXPECT_TRUE(text.endsWith(QLatin1String("}\n\ng_bCONTROL_PRESSED ? g_oGui.doDialog() : g_oGui.doNoDialog();\n")));
    EXPECT_FALSE(text.contains(QLatin1String("checkAnimationRange")));
    expectScriptParses(text);
}

TEST_F(CharacterFilterScene, chosenRowsDecideWhichCasesAreWritten)
{
    // A plain node: the node form with its one case.
    auto* box = new OxNode(QStringLiteral("Box"));
    // The box needs an object to carry a surface. It has no morphs, and none are asked for, as it
    // is not a bone.
    box->setObject(new OxObject(QStringLiteral("box")));
    addSurface(box, QStringLiteral("Side"), new OxDefaultMaterial(QStringLiteral("Paint")));
    oxScene->addNode(box);
    oxScene->selectNode(box);
    QString text;
    ASSERT_EQ(writeCharacter(&text), 0u);
    EXPECT_TRUE(text.contains(QLatin1String("/*********************************************************************/\n"
                                            "KyActions.prototype.setProperties = function( oSkeleton, oNode, bRecurse ){\n"
                                            "\tthis.m_oElement = oNode;\n")));
    EXPECT_EQ(characterCaseLines(text, "^\t\tcase "), QStringList(QStringLiteral("\t\tcase sSkeleton:")));
    // A plain default material gives "Paint" as the label of its type case as well as of its own
    // case. Indentation separates the two: twelve spaces for the type case, three tabs for the
    // material's.
    EXPECT_EQ(characterCaseLines(text, "^ *case \"Paint\":|^\t\t\tcase "),
              (QStringList{QStringLiteral("            case \"Paint\":"), QStringLiteral("\t\t\tcase \"Paint\":")}));
    expectScriptParses(text);

    // Record Custom with nothing chosen: the type cases stay, no material
    // case and no pose case is written.
    oxScene->selectNode(box, false);
    oxScene->selectNode(m_figure);
    setCharacterOptions(true, true);
    ASSERT_EQ(writeCharacter(&text), 0u);
    // One or two tabs catch the pose cases, spaces the type cases and exactly three tabs the
    // material cases, so the three checks together cover each sort of case once.
    EXPECT_TRUE(characterCaseLines(text, "^\t\t?case ").isEmpty());
    EXPECT_EQ(characterCaseLines(text, "^ +case "), QStringList(QStringLiteral("            case \"Test Skin\":")));
    EXPECT_TRUE(characterCaseLines(text, "^\t\t\tcase ").isEmpty());
    expectScriptParses(text);

    // Only a property of "Lips" chosen (its row partly on): its case with
    // only that channel. A chosen node without a chosen channel counts for nothing.
    OxCharacterFilterChoices& choices = OxCharacterFilterChoices::shared();
    // One channel of one material is enough to tell a filtered case from a full one, which would
    // list all properties of "Lips".
    OxProperty* lipsChannel = m_lips->getProperty(0);
    choices.customMaterials = {m_lips};
    choices.customProperties = {lipsChannel, m_thigh->getYRotControl()};
    // The hip is chosen without any of its channels, the thigh together with its Y rotation. Of
    // the two, only the thigh is therefore expected to get a case.
    choices.customNodes = {m_hip, m_thigh};
    ASSERT_EQ(writeCharacter(&text), 0u);
    EXPECT_EQ(characterCaseLines(text, "^\t\t\tcase "), QStringList(QStringLiteral("\t\t\tcase \"Lips\":")));
    const QString lipsCase = text.mid(text.indexOf(QLatin1String("\t\t\tcase \"Lips\":")));
    const QStringList lipsLines = lipsCase.left(lipsCase.indexOf(QLatin1String("\t\t\t\tbreak;"))).split(QLatin1Char('\n'));
    // Five lines come before the channels: the label, the type, the name, prepareMaterial and
    // setTargetElement. The last piece is empty, since the text was cut right before the break
    // line. With one channel line there are 7 pieces, and mid(5, 1) returns just that line.
    EXPECT_EQ(lipsLines.mid(5, lipsLines.size() - 6), characterChannelLines(lipsChannel, false));
    EXPECT_EQ(characterCaseLines(text, "^\t\tcase "), QStringList(QStringLiteral("\t\tcase \"thigh\":")));
    expectScriptParses(text);
}

TEST_F(CharacterFilterScene, theFrameShowsTheFigureAndItsMaterialsAndStoresTheChoices)
{
    // The two extra properties on the hat differ in the case of their path, "/Morphs" against
    // "/morphs", and so show whether the comparison of paths minds the case.
    auto* morphLike = new OxFloatProperty(QStringLiteral("MorphLike"), true);
    morphLike->setPath(QStringLiteral("/Morphs"));
    m_hat->addProperty(morphLike);
    auto* lowerMorph = new OxFloatProperty(QStringLiteral("lowerMorph"), true);
    lowerMorph->setPath(QStringLiteral("/morphs"));
    m_hat->addProperty(lowerMorph);
    // Has to happen before the frame is built, because the rows take their starting state from the
    // selection at that time.
    m_lips->select(true);
    oxScene->selectNode(m_thigh);
    // A leftover choice for the constructor to clear; without it the next check would pass on an
    // empty set.
    OxCharacterFilterChoices::shared().customNodes = {m_hat};
    OxCharacterFilterFrame frame;
    EXPECT_TRUE(OxCharacterFilterChoices::shared().customNodes.isEmpty()) << "a new frame forgets the old choices";
    // The checks below depend on this order: the pose tree is the first child found, the material
    // tree the second.
    const QList<QTreeWidget*> trees = frame.findChildren<QTreeWidget*>();
    ASSERT_EQ(trees.size(), 2);
    QTreeWidget* poseTree = trees[0];
    QTreeWidget* materialTree = trees[1];
    QStringList nodeRows, materialRows;
    for (QTreeWidgetItemIterator it(poseTree); *it; ++it) {
        // The tree mixes node rows with rows for groups and properties, so only the four known
        // names are counted. The selected thigh brings in the whole figure.
        if (QRegularExpression(QStringLiteral("^(Fig|hip|thigh|Hat)$")).match((*it)->text(0)).hasMatch())
            nodeRows << (*it)->text(0);
    }
    EXPECT_EQ(nodeRows.size(), 4) << "a prop parented to the figure gets a row";
    for (int i = 0; i < materialTree->topLevelItemCount(); ++i) {
        auto* row = static_cast<OxQ3CheckListItem*>(materialTree->topLevelItem(i));
        // The state is appended as 1 or 0, so one comparison covers both name and state. Sorting
        // afterwards keeps the order of rows in the tree out of the check.
        materialRows << QStringLiteral("%1:%2").arg(row->text(0)).arg(row->isOn());
    }
    materialRows.sort();
    EXPECT_EQ(materialRows, (QStringList{QStringLiteral("Lips:1"), QStringLiteral("Skin:0")})) << "a selected material starts on";

    // "/Morph" is compared as written.
    OxCharacterFilterFrame::applySelection(poseTree, 4);
    QStringList onRows;
    for (QTreeWidgetItemIterator it(poseTree); *it; ++it) {
        // Only property rows are listed, by the name in their second column. The morph "Smile" is
        // not among them, yet it is switched on too, as the check after applyChanges shows.
        if ((*it)->type() == OxSaveFilterPropertyListItem::Rtti && static_cast<OxQ3CheckListItem*>(*it)->isOn())
            onRows << (*it)->text(1);
    }
    EXPECT_EQ(onRows, QStringList(QStringLiteral("MorphLike")));

    // Radio buttons under one parent exclude each other by default, so turning on the custom one
    // is what moves the group. Only with that option do the rows count.
    for (QRadioButton* button : frame.findChildren<QRadioButton*>())
        button->setChecked(button->text() == QLatin1String("Record Custom"));
    // Until this call the row states live in the frame alone; it carries them into the shared
    // choices and the stored settings.
    frame.applyChanges();
    const OxCharacterFilterChoices& choices = OxCharacterFilterChoices::shared();
    // The hat's own row was never set directly; it counts as chosen through its property.
    EXPECT_TRUE(choices.isChosen(m_smile) && choices.isChosen(morphLike) && choices.isChosen(m_hat));
    EXPECT_FALSE(choices.isChosen(lowerMorph));
    EXPECT_TRUE(choices.isChosen(m_lips));
    EXPECT_FALSE(choices.isChosen(m_skin));
    // The material row started on because "Lips" was selected, and its properties are chosen along
    // with it.
    EXPECT_TRUE(choices.isChosen(m_lips->getProperty(0)));
    EXPECT_TRUE(OxAppSettings(QStringLiteral("CharacterFilter")).getBoolValue(QStringLiteral("SaveCustomMaterial")));
}

// The figure is posed and its surfaces given values, saved, reset and its
// materials replaced by default ones; the preset brings back the pose, the
// material class and the values in one undo step named after the file.
TEST_F(CharacterFilterScene, aCharacterPresetRebuildsTheMaterialsAndPosesInOneUndoStep)
{
    m_hip->getXRotControl()->setValue(20.0f);
    m_figure->getYPosControl()->setValue(3.5f);
    m_smile->getValueChannel()->setValue(0.75f);
    m_skin->setDiffuseStrength(0.3f);
    m_lips->setDiffuseStrength(0.6f);
    oxScene->selectNode(m_figure);
    ASSERT_EQ(writeCharacter(), 0u);

    // The pose is moved away from the saved values, so that finding them again later can only be
    // the work of the preset.
    m_hip->getXRotControl()->setValue(0.0f);
    m_figure->getYPosControl()->setValue(0.0f);
    m_smile->getValueChannel()->setValue(0.0f);
    for (OxNode* node : {static_cast<OxNode*>(m_figure), static_cast<OxNode*>(m_hip)}) {
        OxShape* shape = node->getObject()->getShape(0);
        OxMaterial* old = shape->getMaterial(0);
        // The replacement keeps the old name, because the preset picks the case for a surface by
        // the material's name. Under another name the switch would fall through to its default and
        // leave the surface alone.
        ASSERT_TRUE(shape->replaceMaterial(old, new OxDefaultMaterial(old->getName())));
    }
    // Taken after the resetting and replacing above, so that the difference counts only what the
    // preset adds.
    const int steps = oxUndoStack->count();
    OxScript preset;
    ASSERT_TRUE(preset.loadFromFile(m_path));
    ASSERT_TRUE(preset.execute()) << preset.getError().toStdString();

    EXPECT_FLOAT_EQ(m_hip->getXRotControl()->getValue(), 20.0f);
    EXPECT_FLOAT_EQ(m_figure->getYPosControl()->getValue(), 3.5f);
    EXPECT_FLOAT_EQ(m_smile->getValueChannel()->getValue(), 0.75f);
    // The table is used twice, after the run and after the undo. It holds nodes and not materials,
    // since the material on each shape changes both times.
    const struct {
        OxNode* node;
        const char* name;
        float strength;
    } surfaces[] = {{m_figure, "Skin", 0.3f}, {m_hip, "Lips", 0.6f}};
    for (const auto& surface : surfaces) {
        OxMaterial* material = surface.node->getObject()->getShape(0)->getMaterial(0);
        ASSERT_TRUE(material);
        EXPECT_STREQ(material->metaObject()->className(), "CharacterTestMaterial") << surface.name;
        EXPECT_EQ(material->getName(), QLatin1String(surface.name));
        // The strength is reached through the base class, which works both for the test material
        // here and for the default one after the undo.
        auto* rebuilt = qobject_cast<OxDefaultMaterial*>(material);
        ASSERT_TRUE(rebuilt);
        EXPECT_FLOAT_EQ(rebuilt->getDiffuseStrength(), surface.strength) << surface.name;
    }
    EXPECT_EQ(oxUndoStack->count(), steps + 1);
    // The caption is the preset's file name within quotation marks, both of them part of the text.
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("\"character.kya\""));
    // A single undo has to take back the pose, the morph and both materials, which the checks
    // after it confirm one by one.
    oxUndoStack->undo();
    EXPECT_EQ(m_hip->getXRotControl()->getValue(), 0.0f);
    EXPECT_EQ(m_figure->getYPosControl()->getValue(), 0.0f);
    EXPECT_EQ(m_smile->getValueChannel()->getValue(), 0.0f);
    for (const auto& surface : surfaces) {
        auto* material = qobject_cast<OxDefaultMaterial*>(surface.node->getObject()->getShape(0)->getMaterial(0));
        ASSERT_TRUE(material);
        EXPECT_STREQ(material->metaObject()->className(), "OxDefaultMaterial") << "the replaced material is back";
        // 1.0 is the strength of the untouched replacements, as opposed to the saved 0.3 and 0.6.
        EXPECT_FLOAT_EQ(material->getDiffuseStrength(), 1.0f) << surface.name;
    }
}

// The staged program runs a character preset onto a figure it builds with
// default materials: the pose, the morph and the surface values arrive.
TEST_F(CharacterFilterScene, theStagedProgramAppliesACharacterPreset)
{
    // The test material's class is registered in this process only. A preset naming it could not
    // create it in the separate program, so both surfaces change to the default class before
    // saving.
    for (OxNode* node : {static_cast<OxNode*>(m_figure), static_cast<OxNode*>(m_hip)}) {
        OxShape* shape = node->getObject()->getShape(0);
        OxMaterial* old = shape->getMaterial(0);
        ASSERT_TRUE(shape->replaceMaterial(old, new OxDefaultMaterial(old->getName())));
    }
    // Fetched from the shape again, because m_lips still points to the material that was just
    // replaced and a value set there would not be saved.
    auto* lips = qobject_cast<OxDefaultMaterial*>(m_hip->getObject()->getShape(0)->getMaterial(0));
    lips->setDiffuseStrength(0.4f);
    // -12.5 and 0.5 are exact in binary and print as written. 0.4 is not, which is why the loader
    // rounds the strength: times 1000 gives 400, divided again 0.4.
    m_hip->getZRotControl()->setValue(-12.5f);
    m_smile->getValueChannel()->setValue(0.5f);
    oxScene->selectNode(m_figure);
    ASSERT_EQ(writeCharacter(), 0u);

    const QString loaderPath = m_dir.filePath(QStringLiteral("load.kya"));
    // The loader gives its nodes, morph and surfaces the same names as the saved figure, since the
    // preset looks them up by name. It has no thigh and no hat, and the preset has to run without
    // them. The figure is selected before the preset is executed.
    ASSERT_TRUE(oxtest::writeScript(
        loaderPath, QStringLiteral("var figure = new OxSkeleton();\n"
                                   "figure.setName( \"Fig\" );\n"
                                   "figure.setObject( new OxObject() );\n"
                                   "var body = new OxShape();\n"
                                   "var skin = new OxDefaultMaterial();\n"
                                   "skin.setName( \"Skin\" );\n"
                                   "body.addMaterial( skin );\n"
                                   "figure.getObject().addShape( body );\n"
                                   "var hip = new OxBone();\n"
                                   "hip.setName( \"hip\" );\n"
                                   "hip.setObject( new OxObject() );\n"
                                   "var morph = new OxMorph();\n"
                                   "morph.setName( \"Smile\" );\n"
                                   "morph.setDeltas( new OxMorphDeltas() );\n"
                                   "hip.getObject().addModifier( morph );\n"
                                   "var mouth = new OxShape();\n"
                                   "var lips = new OxDefaultMaterial();\n"
                                   "lips.setName( \"Lips\" );\n"
                                   "mouth.addMaterial( lips );\n"
                                   "hip.getObject().addShape( mouth );\n"
                                   "figure.addNodeChild( hip );\n"
                                   "Scene.addNode( figure );\n"
                                   "Scene.selectNode( figure );\n"
                                   "var oScript = new OxScript();\n"
                                   "print( oScript.loadFromFile( \"%1\" ), oScript.execute() );\n"
                                   "var oLips = hip.getObject().getShape( 0 ).getMaterial( 0 );\n"
                                   "print( hip.getZRotControl().getValue(), morph.getValueChannel().getValue(),\n"
                                   "       Math.round( oLips.getDiffuseStrength() * 1000 ) / 1000, oLips.className() );\n")
                        .arg(m_path)
                        .toUtf8()));
    // The program gets a data folder inside the test's own directory, so its settings stay apart
    // from those of this process.
    const oxtest::ProcessResult result = oxtest::runHeadlessScript(loaderPath, m_dir.filePath(QStringLiteral("appdata")));
    ASSERT_EQ(result.exitCode, 0) << result.error.toStdString();
    // "true true" means that the preset was both loaded and executed; the second line holds the
    // hip's rotation, the morph's value, the strength of "Lips" and its class.
    EXPECT_EQ(result.output.toStdString(), "true true\n-12.5 0.5 0.4 OxDefaultMaterial\n") << result.error.toStdString();
}

#include "characterfilter_test.moc"
