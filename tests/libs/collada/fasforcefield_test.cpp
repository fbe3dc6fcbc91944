// Force fields: the five kinds of force read from the kit's technique,
// techniques of other profiles kept beside it, and every kind written as
// valid COLLADA and read back.
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "farchivesax.h"
#include "fasreportlog.h"
#include "fcdanimated.h"
#include "fcdanimation.h"
#include "fcdanimationchannel.h"
#include "fcdanimationcurve.h"
#include "fcdanimationkey.h"
#include "fcdenode.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdforcedeflector.h"
#include "fcdforcedrag.h"
#include "fcdforcefield.h"
#include "fcdforcegravity.h"
#include "fcdforcepbomb.h"
#include "fcdforcewind.h"
#include "fcdocument.h"
#include "fustringconversion.h"
#include "oxcolladatools.h"

namespace {

using Entry = FASReportLog::Entry;

// The mark says only that a value is animated, not by which keys, so two values with different
// curves but the same number give the same text.
std::string ForceValueText(FCDParameterAnimatableFloat& value)
{
    return FUStringConversion::ToString(value.Get()) + (value.IsAnimated() ? "~" : "");
}

// A force as one line: kind, form, flags and every value ("~" marks an animated one).
std::string DescribeForce(FCDForceTyped* force)
{
    if (force == nullptr)
        return "none";
    // Kind and form are printed as numbers: the expected texts begin with 0 for a deflector, 1 for
    // a drag, 2 for gravity, 3 for a bomb and 4 for a wind.
    std::string line = FUStringConversion::ToString(int32_t(force->GetForceType())) + " form " +
                       FUStringConversion::ToString(int32_t(force->GetForm())) + ":";
    // The three damping vectors are read with Get() alone, so an animated one carries no mark. In
    // "1 form 0: 0 1 unlimited 0 0 0 1 1 1 0 0 0" the last nine numbers are the factor, the range
    // and the falloff, three each.
    if (auto* drag = dynamic_cast<FCDForceDrag*>(force))
        line += " " + ForceValueText(drag->GetStartTime()) + " " + ForceValueText(drag->GetEndTime()) +
                (drag->IsUnlimitedRange() ? " unlimited" : "") + " " +
                FUStringConversion::ToString(drag->GetDampingFactor().Get()) + " " +
                FUStringConversion::ToString(drag->GetDampingRange().Get()) + " " +
                FUStringConversion::ToString(drag->GetDampingFalloff().Get());
    if (auto* gravity = dynamic_cast<FCDForceGravity*>(force))
        line += " " + ForceValueText(gravity->GetStrength()) + " " + ForceValueText(gravity->GetDecay());
    if (auto* bomb = dynamic_cast<FCDForcePBomb*>(force))
        line += " " + ForceValueText(bomb->GetStrength()) + " " + ForceValueText(bomb->GetDecay()) + " " +
                ForceValueText(bomb->GetStartTime()) + " " + ForceValueText(bomb->GetDuration());
    if (auto* wind = dynamic_cast<FCDForceWind*>(force))
        line += " " + ForceValueText(wind->GetStrength()) + " " + ForceValueText(wind->GetDecay()) + " " +
                ForceValueText(wind->GetTurbulence()) + " " + ForceValueText(wind->GetFrequency());
    // Diameter, width and length are all printed whatever the form, so defaults show up too: the
    // planar case expects "0.5 1 2 3", where the 1 is the diameter its text does not give.
    if (auto* deflector = dynamic_cast<FCDForceDeflector*>(force))
        line += " " + ForceValueText(deflector->GetBounce()) + " " + ForceValueText(deflector->GetDiameter()) + " " +
                ForceValueText(deflector->GetWidth()) + " " + ForceValueText(deflector->GetLength());
    return line;
}

// The import runs in the constructor, so one statement gives a test the document, the reports and
// the result. The log is declared before the document, so it is built first and destroyed last and
// is there for the document's whole life.
struct ForceFieldImport {
    explicit ForceFieldImport(const std::string& content)
    {
        const std::string text = "<COLLADA><library_force_fields>\n<force_field id=\"f\">" + content +
                                 "</force_field></library_force_fields><library_cameras/></COLLADA>";
        result = FArchiveSAX().ImportFileFromMemory("in.dae", &document, text.data(), text.size());
    }
    FCDForceField* Field() { return document.GetForceFieldLibrary()->GetEntity(0); }

    FASReportLog log;
    FCDocument document;
    bool result = false;
};

// Only a force inside this profile becomes the field's force. With a MAYA technique alone the
// field has none, as the last case of the first table shows.
std::string KitTechnique(const std::string& force)
{
    return "<technique profile=\"FCOLLADA\">" + force + "</technique>";
}

TEST(FASForceFieldTest, ForcesAreReadWithTheirFormsAndFlags)
{
    struct Case {
        const char* what;
        std::string content;
        std::string description;
        std::vector<Entry> reports;
    };
    // Values a case leaves out appear as defaults: 1 0 for gravity and 1 0 0 1 for a wind. A form
    // the kind does not know, or one in other letter case, leaves form 0: gravity with CYLINDRICAL
    // gives "2 form 0: 1 0", although the same word gives a bomb form 2. Unknown elements cost
    // only a report, so the strength 2 after gust is still read. Of two forces the second replaces
    // the first.
    const std::vector<Case> cases = {
        {"a spherical gravity",
         KitTechnique("<force_gravity><form>SPHERICAL</form><strength>9.8</strength><decay>1</decay>"
                      "</force_gravity>"),
         "2 form 1: 9.8 1",
         {}},
        {"gravity knows no cylinder",
         KitTechnique("<force_gravity><form>CYLINDRICAL</form></force_gravity>"),
         "2 form 0: 1 0",
         {}},
        {"a cylindrical bomb",
         KitTechnique("<force_pbomb><form>CYLINDRICAL</form><strength>5</strength><decay>2</decay><start_time>1</start_time>"
                      "<duration>0.5</duration></force_pbomb>"),
         "3 form 2: 5 2 1 0.5",
         {}},
        {"forms are compared exactly",
         KitTechnique("<force_wind><form>spherical</form><turbulence>3</turbulence></force_wind>"),
         "4 form 0: 1 0 3 1",
         {}},
        {"a planar deflector",
         KitTechnique("<force_deflector><form>PLANAR</form><bounce>0.5</bounce><width>2</width><length>3</length>"
                      "</force_deflector>"),
         "0 form 0: 0.5 1 2 3",
         {}},
        {"a drag without unlimited range",
         KitTechnique("<force_drag><start_time>1</start_time><end_time>2</end_time><damping_percent>1 2 3</damping_percent>"
                      "<damping_range>4 5 6</damping_range><damping_falloff>7 8 9</damping_falloff></force_drag>"),
         "1 form 0: 1 2 1 2 3 4 5 6 7 8 9",
         {}},
        {"a drag of unlimited range",
         KitTechnique("<force_drag><unlimited_range>1</unlimited_range></force_drag>"),
         "1 form 0: 0 1 unlimited 0 0 0 1 1 1 0 0 0",
         {}},
        {"unknown children of the technique and of a force are reported",
         KitTechnique("<force_vortex/><force_wind><gust>1</gust><strength>2</strength></force_wind>"),
         "4 form 0: 2 0 0 1",
         {{1, 5, 2}, {1, 5, 2}}},
        {"the last force given wins", KitTechnique("<force_gravity/><force_drag/>"), "1 form 0: 0 1 0 0 0 1 1 1 0 0 0", {}},
        {"no kit technique, no force", "<technique profile=\"MAYA\"/>", "none", {}},
    };
    for (const Case& c : cases) {
        ForceFieldImport import(c.content);
        EXPECT_TRUE(import.result) << c.what;
        std::vector<Entry> reports = import.log.Entries();
        // Relies on the import having left at least one entry, since pop_back needs a vector that
        // is not empty.
        reports.pop_back(); // the closing report
        EXPECT_EQ(reports, c.reports) << c.what;
        EXPECT_EQ(DescribeForce(import.Field()->GetForce()), c.description) << c.what;
    }
}

TEST(FASForceFieldTest, TechniquesOfOtherProfilesAreKeptAsExtraTechniques)
{
    ForceFieldImport import(
        KitTechnique("<force_wind><strength>4</strength></force_wind>") +
        "<technique profile=\"MAYA\"><inherit>1</inherit></technique><extra><technique profile=\"X\"/></extra>");
    ASSERT_TRUE(import.result);
    EXPECT_EQ(DescribeForce(import.Field()->GetForce()), "4 form 0: 4 0 0 1");
    FCDEType* information = import.Field()->GetInformation()->FindType(std::string());
    ASSERT_NE(information, nullptr);
    // Exactly one shows that the kit's technique is not kept a second time beside the force made
    // from it.
    ASSERT_EQ(information->GetTechniqueCount(), 1u);
    FCDETechnique* maya = information->GetTechnique(0);
    EXPECT_EQ(maya->GetProfile(), "MAYA");
    ASSERT_EQ(maya->GetChildNodeCount(), 1u);
    EXPECT_EQ(maya->GetChildNode(0)->GetName(), "inherit");
    EXPECT_EQ(maya->GetChildNode(0)->GetContent(), "1");
    // The entity's own extra is apart from the information.
    EXPECT_NE(import.Field()->GetExtra()->FindType(std::string()), nullptr);
}

// The misnamed element fails the import as a whole, yet it is not skipped: it becomes an entity
// with its force, and reading goes on to the elements after it.
TEST(FASForceFieldTest, AnElementOfAnotherNameFailsTheImport)
{
    FASReportLog log;
    FCDocument document;
    const std::string text = "<COLLADA><library_force_fields>\n<field id=\"odd\">" + KitTechnique("<force_wind/>") +
                             "</field>\n<force_field id=\"f\"/></library_force_fields><library_cameras/></COLLADA>";
    EXPECT_FALSE(FArchiveSAX().ImportFileFromMemory("in.dae", &document, text.data(), text.size()));
    // No entry is removed here, so the closing one is compared as well: this failed import ends
    // with {2, 1, 0}, while the successful read-back further down ends with {0, 199, 0}.
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{1, 164, 2}, {2, 1, 0}}));
    ASSERT_EQ(document.GetForceFieldLibrary()->GetEntityCount(), 2u);
    EXPECT_EQ(DescribeForce(document.GetForceFieldLibrary()->GetEntity(0)->GetForce()), "4 form 0: 1 0 0 1");
    EXPECT_EQ(document.GetForceFieldLibrary()->GetEntity(1)->GetDaeId(), "f");
    EXPECT_TRUE(log.assertions.empty());
}

// One force field of each kind, the bomb's start time animated.
void FillForceFields(FCDocument& document)
{
    // The order of the calls fixes each field's index in the library: deflector 0, drag 1, gravity
    // 2, bomb 3, wind 4. Later lines reach the fields by these numbers. The force comes back as
    // its base type, so each static_cast must name the class that belongs to the kind passed;
    // nothing checks it at run time.
    const auto add = [&document](const char* id, int kind) {
        FCDForceField* field = document.GetForceFieldLibrary()->AddEntity();
        field->SetDaeId(id);
        return field->CreateForce(kind);
    };
    auto* deflector = static_cast<FCDForceDeflector*>(add("deflector", FCDForceTyped::DEFLECTOR));
    // Width and length stay unset: a spherical deflector is written with its diameter only, so
    // other values would be lost in the file and the read-back comparison would fail.
    deflector->SetForm(1);
    deflector->GetBounce().Set(0.5f);
    deflector->GetDiameter().Set(2);
    auto* drag = static_cast<FCDForceDrag*>(add("drag", FCDForceTyped::DRAG));
    drag->GetStartTime().Set(1);
    drag->GetEndTime().Set(4);
    drag->SetUnlimitedRange(true);
    drag->GetDampingFactor().Set(FMVector3(0.1f, 0.2f, 0.3f));
    drag->GetDampingRange().Set(FMVector3(1, 2, 3));
    drag->GetDampingFalloff().Set(FMVector3(4, 5, 6));
    auto* gravity = static_cast<FCDForceGravity*>(add("gravity", FCDForceTyped::GRAVITY));
    gravity->SetForm(1);
    gravity->GetStrength().Set(9.8f);
    gravity->GetDecay().Set(2);
    auto* bomb = static_cast<FCDForcePBomb*>(add("bomb", FCDForceTyped::PBOMB));
    bomb->SetForm(2);
    bomb->GetStrength().Set(50);
    bomb->GetDecay().Set(1);
    bomb->GetStartTime().Set(0.5f);
    bomb->GetDuration().Set(0.25f);
    auto* wind = static_cast<FCDForceWind*>(add("wind", FCDForceTyped::WIND));
    wind->GetStrength().Set(3);
    wind->GetDecay().Set(0.5f);
    wind->GetTurbulence().Set(0.25f);
    wind->GetFrequency().Set(2);
    document.GetForceFieldLibrary()->GetEntity(4)->GetInformation()->GetDefaultType()->AddTechnique("MAYA")->AddParameter(
        "inherit", "1");

    // The keys are not compared after reading; the test looks only at whether the start time is
    // still animated.
    FCDAnimationCurve* curve = document.GetAnimationLibrary()->AddEntity()->AddChannel()->AddCurve();
    for (float input : {0.0f, 1.0f}) {
        FCDAnimationKey* key = curve->AddKey(FUDaeInterpolation::LINEAR);
        key->input = input;
        key->output = input;
    }
    // A float has a single component, hence index 0. From here on the start time is described as
    // "0.5~": the number set above with the mark added.
    bomb->GetStartTime().GetOrCreateAnimated()->AddCurve(0, curve);
}

TEST(FASForceFieldTest, EveryKindIsWrittenAsValidColladaAndReadBackEqual)
{
    FCDocument written;
    FillForceFields(written);
    QTemporaryDir folder;
    const QString path = folder.filePath("fields.dae");
    ASSERT_TRUE(FArchiveSAX().ExportFile(path.toStdString().c_str(), &written));
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(path);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();

    // The other profile's technique stands beside the kit's.
    const QJsonArray fields =
        OxColladaTools::elementTree(path).value("children").toArray().at(1).toObject().value("children").toArray();
    ASSERT_EQ(fields.size(), 5);
    const QJsonArray windChildren = fields.at(4).toObject().value("children").toArray();
    ASSERT_EQ(windChildren.size(), 2);
    EXPECT_EQ(windChildren.at(1).toObject().value("attributes").toArray().at(0), (QJsonArray{"profile", "MAYA"}));

    // Created only after the export, so the single entry expected below, the closing one, comes
    // from the import.
    FASReportLog log;
    FCDocument read;
    ASSERT_TRUE(FArchiveSAX().ImportFile(path.toStdString().c_str(), &read));
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{0, 199, 0}}));
    ASSERT_EQ(read.GetForceFieldLibrary()->GetEntityCount(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(DescribeForce(read.GetForceFieldLibrary()->GetEntity(i)->GetForce()),
                  DescribeForce(written.GetForceFieldLibrary()->GetEntity(i)->GetForce()))
            << i;
    // The loop compares two descriptions with each other and would not notice something missing
    // from both. This fixed text shows that the bomb's values and the mark of its animated start
    // time survived.
    EXPECT_EQ(DescribeForce(read.GetForceFieldLibrary()->GetEntity(3)->GetForce()), "3 form 2: 50 1 0.5~ 0.25");
    FCDETechnique* maya = read.GetForceFieldLibrary()->GetEntity(4)->GetInformation()->GetDefaultType()->FindTechnique("MAYA");
    ASSERT_NE(maya, nullptr);
    EXPECT_EQ(maya->GetChildNode(0)->GetContent(), "1");
}

TEST(FASForceFieldTest, FormsDecideWhatIsWritten)
{
    struct Case {
        const char* what;
        int kind;
        int form;
        QStringList tags;
        QString formText;
    };
    // An unknown form falls back to a known one, and the fallback depends on the kind: a bomb of
    // form 7 becomes CYLINDRICAL, gravity of form 5 and a deflector of form 2 become PLANAR. The
    // deflector's size follows the stored number, not the written text, so form 2 says PLANAR yet
    // has neither diameter nor width and length. The drag is given form 1, which leaves no trace
    // in its tags.
    const std::vector<Case> cases = {
        {"a spherical deflector has a diameter", FCDForceTyped::DEFLECTOR, 1, {"form", "bounce", "diameter"}, "SPHERICAL"},
        {"a planar deflector has a size", FCDForceTyped::DEFLECTOR, 0, {"form", "bounce", "width", "length"}, "PLANAR"},
        {"a deflector of another form is planar without a size", FCDForceTyped::DEFLECTOR, 2, {"form", "bounce"}, "PLANAR"},
        {"gravity of another form is planar", FCDForceTyped::GRAVITY, 5, {"form", "strength", "decay"}, "PLANAR"},
        {"a bomb of another form is cylindrical",
         FCDForceTyped::PBOMB,
         7,
         {"form", "strength", "decay", "start_time", "duration"},
         "CYLINDRICAL"},
        {"a wind of the spherical form",
         FCDForceTyped::WIND,
         1,
         {"form", "strength", "decay", "turbulence", "frequency"},
         "SPHERICAL"},
        {"a drag has no form",
         FCDForceTyped::DRAG,
         1,
         {"start_time", "end_time", "unlimited_range", "damping_percent", "damping_range", "damping_falloff"},
         ""},
    };
    for (const Case& c : cases) {
        FCDocument document;
        FCDForceField* field = document.GetForceFieldLibrary()->AddEntity();
        field->SetDaeId("f");
        field->CreateForce(c.kind)->SetForm(c.form);
        QTemporaryDir folder;
        const QString path = folder.filePath("form.dae");
        ASSERT_TRUE(FArchiveSAX().ExportFile(path.toStdString().c_str(), &document));
        // The path down is the root's second child, its first force field, that field's first
        // technique and the force inside it. A step that finds nothing yields an empty object
        // instead of stopping, so a missing element shows as an empty tag list below.
        const QJsonObject force = OxColladaTools::elementTree(path)
                                      .value("children")
                                      .toArray()
                                      .at(1)
                                      .toObject()
                                      .value("children")
                                      .toArray()
                                      .at(0)
                                      .toObject()
                                      .value("children")
                                      .toArray()
                                      .at(0)
                                      .toObject()
                                      .value("children")
                                      .toArray()
                                      .at(0)
                                      .toObject();
        QStringList tags;
        // Stays null when there is no form element, which compares equal to the empty text
        // expected for the drag.
        QString formText;
        for (const QJsonValue& child : force.value("children").toArray()) {
            tags << child.toObject().value("tag").toString();
            if (tags.last() == "form")
                formText = child.toObject().value("text").toString();
        }
        EXPECT_EQ(tags, c.tags) << c.what;
        EXPECT_EQ(formText, c.formText) << c.what;
    }
}

} // namespace
