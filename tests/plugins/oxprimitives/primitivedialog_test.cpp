// The dialog without a window: names, units, the stored options and the
// options it refuses.
#include "oxappsettings.h"
#include "oxdefaultmaterial.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxprimitivedlg.h"
#include "oxprimitivepane.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxunitsbox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

// Drives the dialog without showing it. Scene, recorded questions and stored options are shared by
// the whole program, so they are cleared before each test; a fresh dialog then shows its defaults.
class PrimitiveDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        OxQuestions::reset();
        QSettings settings(OxAppSettings::settingsFilePath(), QSettings::IniFormat);
        // Removes the whole group with the panes' values. The last chosen type is a key of its own
        // outside the group and has to be removed separately.
        settings.remove(QStringLiteral("Primitives"));
        settings.remove(QStringLiteral("PrimitiveType"));
    }
    void TearDown() override { oxScene->clear(); }

    // Finds an input by its place among the pane's line edits, so adding or moving one shifts the
    // rows. A cone has height, diameter, segments and sides as rows 0 to 3. A row past the end
    // gives null.
    static QLineEdit* field(OxPrimitivePane* pane, int row) { return pane->findChildren<QLineEdit*>().value(row); }
    // Counts only the rows that have a unit, so this index can differ from the one field() takes.
    static OxUnitsBox* units(OxPrimitivePane* pane, int length) { return pane->findChildren<OxUnitsBox*>().value(length); }
    // The stored keys of the dialog and its panes.
    static QStringList primitiveKeys()
    {
        // The pattern catches both the keys under "Primitives/" and the key "PrimitiveType".
        return QSettings(OxAppSettings::settingsFilePath(), QSettings::IniFormat)
            .allKeys()
            .filter(QRegularExpression(QStringLiteral("^Primitive")));
    }
    // Gives null if the node, its object or a mesh in its first shape is missing, so callers check
    // the result before using it.
    static OxPolyMesh* meshOf(OxNode* node)
    {
        auto* shape = node && node->getObject() ? qobject_cast<OxPolyShape*>(node->getObject()->getShape(0)) : nullptr;
        return shape ? qobject_cast<OxPolyMesh*>(shape->getGeometry()) : nullptr;
    }
    // Chooses `type` as a user does and confirms; whether the dialog closed.
    static bool confirm(OxPrimitiveDlg& dialog, int type)
    {
        dialog.getTypeBox()->setCurrentIndex(type);
        // Called directly because Qt sends activated() only for a choice made by the user, not for
        // an index set in code.
        dialog.updateType(type);
        dialog.accept();
        // A refused accept() leaves the result at its initial value, which is not Accepted.
        return dialog.result() == QDialog::Accepted;
    }
};

TEST_F(PrimitiveDialog, EachTypeWithItsDefaultsAddsANodeNamedAfterItWithTheEncodedObjectName)
{
    // The counts follow from the default divisions. The cylinder with 12 sides and 1 segment has 2
    // + 12 * 2 = 26 vertices and 12 * (1 + 2) = 36 facets; the sphere with 24 and 12 has 2 + 24 *
    // 11 = 266 vertices and 24 * 12 = 288 facets.
    const struct {
        int type;
        const char* node;
        const char* object;
        int vertices;
        int facets;
    } cases[] = {
        {OxPrimitiveDlg::Cube, "Cube", "pCube(11cg000)1", 8, 6},
        {OxPrimitiveDlg::Cylinder, "Cylinder", "pCylinder(11cg000_11cg000)12_1", 26, 36},
        {OxPrimitiveDlg::Cone, "Cone", "pCone(11cg000_11cg000)12_1", 26, 36},
        {OxPrimitiveDlg::Sphere, "Sphere", "pSphere(11cg000)24_12", 266, 288},
        {OxPrimitiveDlg::Torus, "Torus", "pTorus(11cg000_10v0000)12_24", 288, 288},
        {OxPrimitiveDlg::Plane, "Plane", "pPlane(11cg000)1", 4, 1},
    };
    // The scene is not cleared between the rows. Each type has its own node name, so no number is
    // appended.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.node);
        OxPrimitiveDlg dialog;
        ASSERT_TRUE(confirm(dialog, row.type));
        OxNode* node = oxScene->findNode(QLatin1String(row.node));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getObject()->getName(), QLatin1String(row.object));
        OxPolyMesh* mesh = meshOf(node);
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->getNumVertices(), row.vertices);
        EXPECT_EQ(mesh->getNumFacets(), row.facets);
        EXPECT_TRUE(mesh->isValid());
        auto* material = qobject_cast<OxDefaultMaterial*>(node->getObject()->getShape(0)->getMaterial(0));
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->getName(), QStringLiteral("Default"));
    }
    // Defaults must pass their own limits, so none of the types may warn.
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());
}

TEST_F(PrimitiveDialog, ThreeCubesAreNamedCubeCube2AndCube3EachAOneMetreBox)
{
    for (int i = 0; i < 3; ++i) {
        OxPrimitiveDlg dialog;
        ASSERT_TRUE(confirm(dialog, OxPrimitiveDlg::Cube));
    }
    // The first node keeps the plain name and numbering starts at 2, with a space before the
    // number.
    for (const char* name : {"Cube", "Cube 2", "Cube 3"}) {
        SCOPED_TRACE(name);
        OxPolyMesh* mesh = meshOf(oxScene->findNode(QLatin1String(name)));
        ASSERT_NE(mesh, nullptr);
        const OxBox3 box = mesh->getBoundingBox();
        // A size of 1 m is 100 scene units, as these are centimetres.
        EXPECT_FLOAT_EQ(box.getMax().x - box.getMin().x, 100.0f);
        // The top at 100 with a height of 100 means that the cube stands on the floor and is not
        // centred on it.
        EXPECT_FLOAT_EQ(box.getMax().y, 100.0f);
        EXPECT_EQ(mesh->getNumQuads(), 6);
    }
    EXPECT_EQ(oxScene->findNode(QStringLiteral("Cube 4")), nullptr);
}

TEST_F(PrimitiveDialog, ACubeTypedInInchesFeetOrYardsIsBuiltInCentimetres)
{
    // The units are indexes into the box: 1 is centimetres, 2 yards, 3 feet and 4 inches. So 10
    // with unit 4 gives 10 * 2.54 = 25.4.
    const struct {
        int unit;
        const char* size;
        float centimetres;
    } cases[] = {{4, "10", 25.4f}, {3, "1", 30.48f}, {2, "1", 91.44f}, {1, "12.5", 12.5f}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.size);
        oxScene->clear();
        OxPrimitiveDlg dialog;
        OxPrimitivePane* cube = dialog.getPane(OxPrimitiveDlg::Cube);
        field(cube, 0)->setText(QLatin1String(row.size));
        // Choosing a unit does not convert the number already typed: 10 stays 10 and now means
        // inches.
        units(cube, 0)->setCurrentIndex(row.unit);
        ASSERT_TRUE(confirm(dialog, OxPrimitiveDlg::Cube));
        OxPolyMesh* mesh = meshOf(oxScene->findNode(QStringLiteral("Cube")));
        ASSERT_NE(mesh, nullptr);
        const OxBox3 box = mesh->getBoundingBox();
        EXPECT_FLOAT_EQ(box.getMax().y - box.getMin().y, row.centimetres);
        EXPECT_FLOAT_EQ(box.getMax().x - box.getMin().x, row.centimetres);
        // The value is stored as typed, with its unit.
        const OxAppSettings settings(QStringLiteral("Primitives"));
        EXPECT_EQ(settings.getFloatValue(QStringLiteral("CubeSize")), QString::fromLatin1(row.size).toFloat());
        EXPECT_EQ(settings.getIntValue(QStringLiteral("CubeUnits")), row.unit);
    }
}

TEST_F(PrimitiveDialog, StoredValuesShowAsTypedButLengthsNotAboveZeroShowTheirDefault)
{
    // The values must be stored before the dialog is made, because its fields are filled from them
    // when it is built.
    OxAppSettings settings(QStringLiteral("Primitives"));
    settings.setFloatValue(QStringLiteral("ConeHeight"), -5.0f);
    settings.setFloatValue(QStringLiteral("ConeDiameter"), 0.125f);
    settings.setIntValue(QStringLiteral("ConeSides"), 2);
    settings.setFloatValue(QStringLiteral("TorusMinor"), 0.0f);
    settings.setIntValue(QStringLiteral("TorusMinUnits"), 3);
    OxPrimitiveDlg dialog;
    OxPrimitivePane* cone = dialog.getPane(OxPrimitiveDlg::Cone);
    // The stored -5 is no usable length, so the default 1 appears.
    EXPECT_EQ(field(cone, 0)->text(), QStringLiteral("1"));
    // 0.125 is exact in a float, so the text shows no rounding digits.
    EXPECT_EQ(field(cone, 1)->text(), QStringLiteral("0.125"));
    EXPECT_EQ(field(cone, 2)->text(), QStringLiteral("1"));
    // Counts are shown as stored even outside their range: 2 sides appear here and are refused
    // only on confirming.
    EXPECT_EQ(field(cone, 3)->text(), QStringLiteral("2"));
    OxPrimitivePane* torus = dialog.getPane(OxPrimitiveDlg::Torus);
    // Only the number falls back to its default; the stored unit is kept beside it.
    EXPECT_EQ(field(torus, 1)->text(), QStringLiteral("30"));
    EXPECT_EQ(units(torus, 1)->currentText(), QStringLiteral("ft"));
    EXPECT_EQ(units(torus, 0)->currentText(), QStringLiteral("m"));
}

// Refused options add no node, store nothing and keep the dialog open, with
// a warning that names the field and its limit.
TEST_F(PrimitiveDialog, RefusedOptionsWarnAndAddAndStoreNothing)
{
    // Each row stores one value out of range and leaves the rest at their defaults, so exactly one
    // warning is due. For the plane, 10000 divisions make 10001 * 10001 = 100020001 vertices,
    // above the limit of 16777216.
    const struct {
        int type;
        const char* key;
        int value;
        const char* warning;
    } cases[] = {
        {OxPrimitiveDlg::Cone, "ConeSides", 2, "Sides must be at least 3."},
        {OxPrimitiveDlg::Cone, "ConeSides", 10001, "Sides must be at most 10000."},
        {OxPrimitiveDlg::Cylinder, "CylSegments", 0, "Segments must be at least 1."},
        {OxPrimitiveDlg::Sphere, "SphereSegments", 2, "Segments must be at least 3."},
        {OxPrimitiveDlg::Torus, "TorusSegments", -4, "Segments must be at least 3."},
        {OxPrimitiveDlg::Plane, "PlaneDivisions", 0, "Divisions must be at least 1."},
        // 10000 x 10000 is within each count's cap but not within the mesh's budget.
        {OxPrimitiveDlg::Plane, "PlaneDivisions", 10000,
         "These options make 100020001 vertices; a primitive may have at most 16777216."},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.key);
        // Called again by hand to clear the options and questions of the row before; otherwise its
        // stored bad value would still be there.
        SetUp();
        OxAppSettings(QStringLiteral("Primitives")).setIntValue(QLatin1String(row.key), row.value);
        OxPrimitiveDlg dialog;
        EXPECT_FALSE(confirm(dialog, row.type)) << "the dialog stays open";
        EXPECT_TRUE(oxScene->getNodeList().isEmpty());
        EXPECT_EQ(OxQuestions::askedQuestions(),
                  QStringList(QStringLiteral("Create New Primitive: ") + QLatin1String(row.warning)));
        // The key the test wrote itself must be the only one. Any other would show that a refused
        // dialog had stored its values or its type.
        EXPECT_EQ(primitiveKeys(), QStringList(QStringLiteral("Primitives/") + QLatin1String(row.key)));
    }
}

TEST_F(PrimitiveDialog, LengthsNotAboveZeroAreRefusedButAConeMayHaveNoDiameter)
{
    OxPrimitiveDlg dialog;
    OxPrimitivePane* cylinder = dialog.getPane(OxPrimitiveDlg::Cylinder);
    // Row 1 is the diameter. The height and the counts stay valid, so the warning can only be
    // about this field.
    field(cylinder, 1)->setText(QStringLiteral("0"));
    EXPECT_FALSE(confirm(dialog, OxPrimitiveDlg::Cylinder));
    EXPECT_EQ(OxQuestions::askedQuestions(),
              QStringList(QStringLiteral("Create New Primitive: Diameter must be greater than 0.")));
    // The same dialog goes on after the refusal, which shows that it stays usable. The cylinder's
    // bad value does not matter, as only the chosen type is checked.
    OxPrimitivePane* cone = dialog.getPane(OxPrimitiveDlg::Cone);
    field(cone, 1)->setText(QStringLiteral("0"));
    ASSERT_TRUE(confirm(dialog, OxPrimitiveDlg::Cone));
    OxPolyMesh* mesh = meshOf(oxScene->findNode(QStringLiteral("Cone")));
    ASSERT_NE(mesh, nullptr);
    // The first two vertices come before the rings, vertex 1 being the apex. With no diameter all
    // the ring vertices fall on the axis.
    for (int v = 2; v < mesh->getNumVertices(); ++v) {
        EXPECT_EQ(mesh->getVertex(v).x, 0.0f);
        EXPECT_EQ(mesh->getVertex(v).z, 0.0f);
    }
}

TEST_F(PrimitiveDialog, ReopeningShowsTheLastTypeAndItsLastAcceptedValues)
{
    {
        // The block destroys this dialog before the next is built, so values can reach the later
        // ones only through the stored settings.
        OxPrimitiveDlg dialog;
        OxPrimitivePane* torus = dialog.getPane(OxPrimitiveDlg::Torus);
        field(torus, 0)->setText(QStringLiteral("2.5"));
        units(torus, 0)->setCurrentIndex(3);
        field(torus, 3)->setText(QStringLiteral("16"));
        ASSERT_TRUE(confirm(dialog, OxPrimitiveDlg::Torus));
    }
    {
        // Refused values of another type are not kept, and the type stays the last accepted one.
        OxPrimitiveDlg dialog;
        field(dialog.getPane(OxPrimitiveDlg::Sphere), 0)->setText(QStringLiteral("7"));
        // 1 is below the lower limit of this count, so the sphere is refused as a whole, and the
        // valid size 7 is not kept either.
        field(dialog.getPane(OxPrimitiveDlg::Sphere), 1)->setText(QStringLiteral("1"));
        EXPECT_FALSE(confirm(dialog, OxPrimitiveDlg::Sphere));
    }
    OxPrimitiveDlg dialog;
    // The sphere was chosen later but refused, so the torus is still the last accepted type.
    EXPECT_EQ(dialog.getTypeBox()->currentIndex(), int(OxPrimitiveDlg::Torus));
    OxPrimitivePane* torus = dialog.getPane(OxPrimitiveDlg::Torus);
    EXPECT_FALSE(torus->isHidden());
    EXPECT_TRUE(dialog.getPane(OxPrimitiveDlg::Cube)->isHidden());
    EXPECT_EQ(field(torus, 0)->text(), QStringLiteral("2.5"));
    EXPECT_EQ(units(torus, 0)->currentText(), QStringLiteral("ft"));
    EXPECT_EQ(field(torus, 3)->text(), QStringLiteral("16"));
    // The default size, not the 7 from the refused dialog.
    EXPECT_EQ(field(dialog.getPane(OxPrimitiveDlg::Sphere), 0)->text(), QStringLiteral("1"));
}

} // namespace
