// Analytical shapes of geometries: read from the "analytical" and "LODs"
// extras, written there and read back.
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "farchivesax.h"
#include "fasreportlog.h"
#include "fastestimport.h"
#include "fcdgeometry.h"
#include "fcdgeometrybox.h"
#include "fcdgeometrycapsule.h"
#include "fcdgeometrycylinder.h"
#include "fcdgeometryplane.h"
#include "fcdgeometrysphere.h"
#include "fcdgeometrytaperedcapsule.h"
#include "fcdgeometrytaperedcylinder.h"
#include "fcdocument.h"
#include "fustringconversion.h"

namespace {

using Entry = FASReportLog::Entry;

// The kind and values of a shape as one text, so cases compare in one line.
std::string AnalyticalValuesText(const FCDGeometryAnalytical* shape)
{
    // A level without a shape gives "none", so a missing shape shows up as a text mismatch instead
    // of a null dereference.
    if (shape == nullptr)
        return "none";
    // The kind is printed as the enumerator's number, so the expected texts below depend on the
    // enum's order: a box with material "steel" starts as "0 [steel]", and an empty semantic gives
    // "[]".
    std::string text = std::to_string(int(shape->GetAnalyticalType())) + " [" + shape->GetMaterialSemantic() + "]";
    // Generic because the values differ in type, single floats as well as vectors. Each value
    // brings its own leading space, so nothing has to be trimmed.
    const auto add = [&text](const auto& value) { text += " " + FUStringConversion::ToString(value); };
    // There is no default branch: a kind without a case here yields only its number and material,
    // and its values would go uncompared.
    switch (shape->GetAnalyticalType()) {
    case FCDGeometryAnalytical::BOX:
        add(static_cast<const FCDGeometryBox*>(shape)->GetHalfExtents());
        break;
    case FCDGeometryAnalytical::PLANE:
        add(static_cast<const FCDGeometryPlane*>(shape)->GetNormal());
        add(static_cast<const FCDGeometryPlane*>(shape)->GetD());
        break;
    case FCDGeometryAnalytical::SPHERE:
        add(static_cast<const FCDGeometrySphere*>(shape)->GetRadius());
        break;
    case FCDGeometryAnalytical::CYLINDER:
        add(static_cast<const FCDGeometryCylinder*>(shape)->GetHeight());
        add(static_cast<const FCDGeometryCylinder*>(shape)->GetRadius());
        break;
    // Height and first radius are read through the untapered type, which relies on the tapered
    // class deriving from it. Only the second radius needs the tapered type.
    case FCDGeometryAnalytical::TAPERED_CYLINDER:
        add(static_cast<const FCDGeometryCylinder*>(shape)->GetHeight());
        add(static_cast<const FCDGeometryCylinder*>(shape)->GetRadius());
        add(static_cast<const FCDGeometryTaperedCylinder*>(shape)->GetRadius2());
        break;
    case FCDGeometryAnalytical::CAPSULE:
        add(static_cast<const FCDGeometryCapsule*>(shape)->GetHeight());
        add(static_cast<const FCDGeometryCapsule*>(shape)->GetRadius());
        break;
    case FCDGeometryAnalytical::TAPERED_CAPSULE:
        add(static_cast<const FCDGeometryCapsule*>(shape)->GetHeight());
        add(static_cast<const FCDGeometryCapsule*>(shape)->GetRadius());
        add(static_cast<const FCDGeometryTaperedCapsule*>(shape)->GetRadius2());
        break;
    }
    return text;
}

bool ImportAnalyticalGeometry(FCDocument& document, const std::string& content)
{
    return ImportText(document, LibraryText("library_geometries", "<geometry id=\"g\">" + content + "</geometry>"));
}

TEST(FASAnalyticalTest, EachKindReadsItsOwnValues)
{
    struct Case {
        std::string shape;
        std::string values;
    };
    // Several rows carry an element of another kind to show it is ignored: the box drops its
    // radius, the cylinder its radius1. The tapered cylinder takes "1 1" from radius1 and not "8
    // 8" from radius. The equation "0 0 1 4" splits into normal 0 0 1 and D 4, and a plane without
    // one reads as zeros.
    const std::vector<Case> cases = {
        {"<box material=\"steel\"><half_extents>1 2 3</half_extents><radius>9</radius></box>", "0 [steel] 1 2 3"},
        {"<plane><equation>0 0 1 4</equation></plane>", "1 [] 0 0 1 4"},
        {"<plane material=\"\"/>", "1 [] 0 0 0 0"},
        {"<sphere><radius>2.5</radius></sphere>", "2 [] 2.5"},
        {"<cylinder><height>3</height><radius>1 2</radius><radius1>7 7</radius1></cylinder>", "3 [] 3 1 2"},
        {"<capsule><height>4</height><radius>0.5 0.25</radius></capsule>", "4 [] 4 0.5 0.25"},
        {"<tapered_cylinder><height>2</height><radius>8 8</radius><radius1>1 1</radius1><radius2>3 4</radius2>"
         "</tapered_cylinder>",
         "5 [] 2 1 1 3 4"},
        {"<tapered_capsule><height>6</height><radius1>1 2</radius1><radius2>3 5</radius2></tapered_capsule>", "6 [] 6 1 2 3 5"},
    };
    for (const Case& c : cases) {
        // Log and document are made anew for each row and the log before the import, so the
        // entries compared below belong to that row alone.
        FASReportLog log;
        FCDocument document;
        ASSERT_TRUE(ImportAnalyticalGeometry(document, "<extra type=\"analytical\"><technique profile=\"FCOLLADA\">" + c.shape +
                                                           "</technique></extra>"))
            << c.shape;
        const FCDGeometry* geometry = document.GetGeometryLibrary()->GetEntity(0);
        EXPECT_EQ(geometry->GetLevelCount(), 1u) << c.shape;
        EXPECT_EQ(AnalyticalValuesText(geometry->GetAnalytical(0)), c.values) << c.shape;
        EXPECT_EQ(log.Entries(), (std::vector<Entry>{{0, 199, 0}})) << c.shape;
    }
}

TEST(FASAnalyticalTest, ShapesOutsideTheKitTechniqueOrOfNoKindAreSkipped)
{
    FASReportLog log;
    FCDocument document;
    // Neither technique may give a shape: the first holds a known element under a foreign profile,
    // the second an unknown element under the right one. Skipping them must stay silent, so the
    // log is expected to match that of a good import.
    ASSERT_TRUE(ImportAnalyticalGeometry(document, "<extra type=\"analytical\"><technique profile=\"OTHER\"><box/></technique>"
                                                   "<technique profile=\"FCOLLADA\"><cone/></technique></extra>"));
    EXPECT_FALSE(document.GetGeometryLibrary()->GetEntity(0)->IsAnalytical(0));
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{0, 199, 0}}));
}

TEST(FASAnalyticalTest, ShapesOfSeveralLevelsAreWrittenAndReadBack)
{
    FCDocument written;
    FCDGeometry* geometry = written.GetGeometryLibrary()->AddEntity();
    geometry->SetDaeId("body");
    // CreateAnalytical returns the base type, so the kind passed in and the type cast to must
    // agree; here and below they are changed together.
    auto* capsule = static_cast<FCDGeometryCapsule*>(geometry->CreateAnalytical(FCDGeometryAnalytical::CAPSULE, 0));
    capsule->SetHeight(1.5f);
    capsule->SetRadius(FMVector2(0.25f, 0.5f));
    capsule->SetMaterialSemantic("skin");
    auto* box = static_cast<FCDGeometryBox*>(geometry->CreateAnalytical(FCDGeometryAnalytical::BOX, 1));
    box->SetHalfExtents(FMVector3(0.5f, 1, 2));
    auto* plane = static_cast<FCDGeometryPlane*>(geometry->CreateAnalytical(FCDGeometryAnalytical::PLANE, 2));
    plane->SetNormal(FMVector3(1, 0, 0));
    // The numbers set above, such as 0.25 and -3, are exact in binary floating point, so rounding
    // cannot blur the comparison after the trip through text.
    plane->SetD(-3);

    // The folder is deleted when this object goes out of scope, so it has to outlive both the
    // export and the import.
    QTemporaryDir folder;
    const std::string path = folder.filePath("shapes.dae").toStdString();
    ASSERT_TRUE(FArchiveSAX().ExportFile(path.c_str(), &written));
    FASReportLog log;
    FCDocument read;
    ASSERT_TRUE(FArchiveSAX().ImportFile(path.c_str(), &read));
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{0, 199, 0}}));
    const FCDGeometry* back = read.GetGeometryLibrary()->GetEntity(0);
    // Stops the test on a wrong count, because the loop below asks for levels 0 to 2.
    ASSERT_EQ(back->GetLevelCount(), 3u);
    for (size_t level = 0; level < 3; ++level)
        EXPECT_EQ(AnalyticalValuesText(back->GetAnalytical(level)), AnalyticalValuesText(geometry->GetAnalytical(level)))
            << level;
}

} // namespace
