// Create > New Primitive... as a user meets it: the real dialog answered with
// a torus, the torus in the viewport, and File > Export... as COLLADA read by
// assimp with the torus's vertices and faces.
#include "oxapplicationtest.h"

#include "modaldialoganswer.h"
#include "ox3dviewport.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxstyle.h"
#include "oxtesthelpers.h"
#include "oxvertexmesh.h"

#include "oxmainwindow.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVector>

namespace {

// Both helpers are static and keep nothing between calls: one reads a count out of assimp's
// printed text, the other measures a grabbed picture.
class PrimitivesInTheWindow : public oxtest::ApplicationTest {
protected:
    // Returns the number after `key` and a colon at the start of a line, so a line "Faces: 288"
    // gives 288 for "Faces". Without a match it returns -1, which no expected count equals, so a
    // missing line can't pass for a real zero. MultilineOption lets the ^ match at every line
    // start and not just at the start of the output. The key goes into the pattern unescaped, so
    // it has to be plain text.
    static int assimpInfoCount(const QString& output, const char* key)
    {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^%1:\\s*(\\d+)").arg(QLatin1String(key)), QRegularExpression::MultilineOption)
                .match(output);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }
    // The share of the picture in near-white.
    static double brightShare(const QImage& image)
    {
        int bright = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The comparison adds 0 or 1. All three channels must be above 200, so 201, 201,
                // 201 counts and 255, 255, 200 does not.
                bright += c.red() > 200 && c.green() > 200 && c.blue() > 200;
            }
        // A null image gives 0.0 instead of a division by zero. The cast comes before the
        // division, as two integers would give 0 for any partly bright picture: 250 bright pixels
        // of 100 by 50 give 0.05.
        return image.isNull() ? 0.0 : double(bright) / (image.width() * image.height());
    }
};

TEST_F(PrimitivesInTheWindow, ANewTorusShowsInTheViewportAndExportsAsCollada)
{
    const auto isPrimitiveDialog = [](QWidget* widget) {
        return widget->objectName() == QLatin1String("Primitives") && qobject_cast<QDialog*>(widget);
    };
    // A failed ASSERT returns from this lambda alone and not from the test, and it needs the
    // lambda to return void.
    const auto chooseTorus = [](QWidget* dialog) {
        auto* type = dialog->findChild<QComboBox*>(QStringLiteral("PrimitiveType"));
        ASSERT_NE(type, nullptr);
        const int torus = type->findText(QStringLiteral("Torus"));
        // findText gives -1 for a missing entry, so this checks both that the torus is offered and
        // that it is the fifth entry.
        ASSERT_EQ(torus, 4);
        for (int entry = 0; entry < type->count(); ++entry)
            EXPECT_FALSE(type->itemIcon(entry).isNull()) << type->itemText(entry).toStdString() << " has no icon";
        EXPECT_TRUE(OxStyle::generatedPixmaps().isEmpty()) << "a shape's icon is a generated placeholder";
        // The opened list draws each shape's icon: its rows change when the icons are taken away.
        type->showPopup();
        // Pending events are handled first, so that the list has taken in the latest icon changes
        // before its picture is taken.
        const auto listShown = [type] {
            QCoreApplication::processEvents();
            return type->view()->viewport()->grab().toImage();
        };
        const QImage list = listShown();
        // The icons are kept here because setItemIcon replaces them; the next loop but one puts
        // them back before the torus is chosen.
        QVector<QIcon> icons;
        for (int entry = 0; entry < type->count(); ++entry) {
            icons << type->itemIcon(entry);
            type->setItemIcon(entry, QIcon());
        }
        const QImage plain = listShown();
        for (int entry = 0; entry < type->count(); ++entry) {
            type->setItemIcon(entry, icons.at(entry));
            // The row's rectangle is in the coordinates of the view's viewport, which is also what
            // was grabbed, so it can cut the same row out of both pictures. Both were taken before
            // this loop, so restoring icons here doesn't affect the comparison.
            const QRect row = type->view()->visualRect(type->model()->index(entry, 0)) & list.rect();
            EXPECT_NE(list.copy(row), plain.copy(row)) << type->itemText(entry).toStdString() << " shows no icon in the list";
        }
        oxtest::saveArtefact(list, QStringLiteral("PrimitivesInTheWindow.type-list.png"));
        type->hidePopup();
        type->setCurrentIndex(torus);
        // Setting the index in code doesn't send activated, which Qt keeps for a choice made by
        // the user, so it is sent by hand for whatever listens to it.
        emit type->activated(torus);
        oxtest::saveArtefact(dialog->grab().toImage(), QStringLiteral("PrimitivesInTheWindow.torus-chosen.png"));
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
    // A modal dialog holds up the call that opens it, so the menu command is handed over as a
    // callback along with the test for the right dialog and the answer to give.
    const bool answered = oxtest::answerModalDialog(isPrimitiveDialog, chooseTorus,
                                                    [&] { triggerMenu(QStringLiteral("Create/New Primitive...")); });
    ASSERT_TRUE(answered) << "no primitive dialog";
    OxNode* torus = oxScene->findNode(QStringLiteral("Torus"));
    ASSERT_NE(torus, nullptr);
    ASSERT_NE(torus->getObject(), nullptr);
    EXPECT_EQ(torus->getObject()->getName(), QStringLiteral("pTorus(11cg000_10v0000)12_24"));
    const OxVertexMesh* mesh = torus->getObject()->getShape(0)->getGeometry();
    ASSERT_NE(mesh, nullptr);
    // 12 x 24 = 288: the surface closes on itself both ways, so no row of vertices is repeated at
    // a seam.
    ASSERT_EQ(mesh->getNumVertices(), 288);

    // The torus is drawn in its white default material over the grey ground.
    viewport()->frameCamera();
    settle();
    QImage shown;
    // The grab waits for the same share of bright pixels that the next check demands; that check,
    // not this call's result, decides whether the test passes.
    oxtest::grabWindowOnceDrawn(window, viewport(), &shown, [](const QImage& image) { return brightShare(image) > 0.05; });
    EXPECT_GT(brightShare(shown), 0.05) << "the torus shows in the viewport";
    screenshot(QStringLiteral("torus"));

    const QString assimp = QStandardPaths::findExecutable(QStringLiteral("assimp"));
    ASSERT_FALSE(assimp.isEmpty()) << "assimp-utils is missing (scripts/deps installs it)";
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("torus.dae"));
    OxQuestions::reset();
    OxQuestions::queueFile(path);
    // Other programs read the standard profile, without the application's extras in the faces' lists.
    const auto isExportOptions = [](QWidget* widget) {
        // The options dialog is recognised by a button it contains. The answer below looks up the
        // same button, so it can use the result without a null check.
        return widget->findChild<QRadioButton*>(QStringLiteral("OXACOLLADAStandardColladaProfileRadioButton")) != nullptr;
    };
    const auto chooseStandard = [](QWidget* dialog) {
        dialog->findChild<QRadioButton*>(QStringLiteral("OXACOLLADAStandardColladaProfileRadioButton"))->click();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
    ASSERT_TRUE(oxtest::answerModalDialog(isExportOptions, chooseStandard, [&] {
        triggerMenu(QStringLiteral("File/Export..."));
    })) << "no export options";
    ASSERT_TRUE(QFile::exists(path)) << OxQuestions::askedQuestions().join(QLatin1Char('\n')).toStdString();
    // Raw, assimp keeps the file's faces as they are and one vertex per face corner.
    const oxtest::ProcessResult info = oxtest::runProgram(assimp, {QStringLiteral("info"), path, QStringLiteral("-r")});
    // The exit code is checked before the counts, so a failed run is reported with its own output
    // and not as a count of -1.
    ASSERT_EQ(info.exitCode, 0) << info.error.toStdString() << info.output.toStdString();
    EXPECT_EQ(assimpInfoCount(info.output, "Faces"), 288) << info.output.toStdString();
    // Each of the 288 quads brings its own four corners: 4 x 288 = 1152.
    EXPECT_EQ(assimpInfoCount(info.output, "Vertices"), 4 * 288) << info.output.toStdString();

    // Processed, it joins corners with equal position and UV: the 288 vertices and the seams' 12 + 24 + 1
    // extra UVs, and splits each quad in two.
    const oxtest::ProcessResult joined = oxtest::runProgram(assimp, {QStringLiteral("info"), path});
    ASSERT_EQ(joined.exitCode, 0) << joined.error.toStdString();
    // The sum is 325, which is also (12 + 1) x (24 + 1): the UV grid has one row and one column
    // more than the ring of vertices, because positions on a seam carry two different UVs.
    EXPECT_EQ(assimpInfoCount(joined.output, "Vertices"), 288 + 12 + 24 + 1) << joined.output.toStdString();
    EXPECT_EQ(assimpInfoCount(joined.output, "Faces"), 2 * 288) << joined.output.toStdString();
}

} // namespace
