// Manual baking as a user runs it in the window: the sample figure's chest
// clicked, Window > Shader, the "Shader Baker" tab, a folder chosen with the
// folder button, Bake in each bake mode: the textures of the chest's
// materials lie in that folder, each a TIFF with the figure's shading in it.
#include "oxapplicationtest.h"

#include "oxapp.h"
#include "oximagemgr.h"
#include "oxmaterial.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"

#include "oxbone.h"
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Bakes the chest's materials through the pane's own controls and compares the files with the
// material names. The bone is selected before the tab is opened; the folder and resolution are
// then set once and carry over from bake to bake, while the mode changes. Each pass starts with an
// empty folder and looks only at the status lines and log text that its own bake added. A last
// bake goes to a folder typed by hand.
class ShaderBakerInTheWindow : public oxtest::ApplicationTest {
protected:
    // The "Shader Baker" tab of the Shader pane, shown.
    QWidget* bakerTab()
    {
        QWidget* pane = showPane(QStringLiteral("Shader"));
        auto* tabs = pane ? pane->findChild<QTabWidget*>() : nullptr;
        // The loop is skipped when the pane or its tabs are missing, and null is returned. The '&'
        // that marks a keyboard shortcut is removed first, so "Shader &Baker" matches too.
        for (int i = 0; tabs && i < tabs->count(); ++i)
            if (tabs->tabText(i).remove(QLatin1Char('&')) == QStringLiteral("Shader Baker")) {
                tabs->setCurrentIndex(i);
                settle();
                return tabs->widget(i);
            }
        return nullptr;
    }
    // Finds a control by object name and type together; a wrong name or a wrong type both give
    // null.
    template <typename T> static T* control(QWidget* tab, const char* name) { return tab->findChild<T*>(QLatin1String(name)); }
    // Distinct colours of the image, up to `enough`.
    static int distinctColours(const QImage& image, int enough)
    {
        // Both loops stop once `enough` colours are found, so the result is a count up to that
        // limit and a large picture need not be read to the end.
        QSet<QRgb> seen;
        for (int y = 0; y < image.height() && seen.size() < enough; ++y)
            for (int x = 0; x < image.width() && seen.size() < enough; ++x)
                seen.insert(image.pixel(x, y));
        return seen.size();
    }
};

TEST_F(ShaderBakerInTheWindow, BakeInEachModeWritesAShadedTiffPerMaterialIntoTheChosenFolder)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr);
    OxBone* chest = figure->findBone(QStringLiteral("chest"));
    ASSERT_NE(chest, nullptr);
    click(viewportPoint(chest->getWSBoundingBox().getCenter()));
    ASSERT_EQ(oxScene->getPrimarySelection(), chest) << "a click on the chest selects it";
    const OxShape* shape = chest->getObject() ? chest->getObject()->getCurrentShape() : nullptr;
    ASSERT_TRUE(shape && shape->getNumMaterials() > 0);
    // Kept in the shape's order, because the single texture is named after the first entry.
    QStringList materials;
    for (int i = 0; i < shape->getNumMaterials(); ++i)
        materials << shape->getMaterial(i)->getName();

    QWidget* tab = bakerTab();
    ASSERT_NE(tab, nullptr) << "the Shader pane has no Shader Baker tab";
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("My Textures"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    OxQuestions::queueFile(chosen);
    control<QPushButton>(tab, "folderButton")->click();
    // The field shows the chosen folder with a slash added at the end.
    EXPECT_EQ(control<QLineEdit>(tab, "folder")->text(), chosen + QLatin1Char('/'));
    auto* resolution = control<QLineEdit>(tab, "resolution");
    // Selected first so that typing replaces the old number; otherwise 64 would be added to it.
    resolution->selectAll();
    QTest::keyClicks(resolution, QStringLiteral("64"));

    const struct {
        const char* mode;
        int index;
        // The textures the mode writes: one texture is named after the first material.
        bool oneTexture;
    } cases[] = {{"Default", 0, false}, {"Bake as One Texture", 1, true}, {"Bake Surfaces Simultaneously", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // The modes write files of the same names, so leftovers from the previous pass could hide
        // a bake that wrote nothing.
        QDir(chosen).removeRecursively();
        QDir().mkpath(chosen);
        auto* mode = control<QComboBox>(tab, "bakeMode");
        // Ties the index to its label, so that reordering the modes fails here and not as a
        // puzzling list of files.
        ASSERT_EQ(mode->itemText(c.index), QLatin1String(c.mode));
        mode->setCurrentIndex(c.index);
        // Made anew for each mode, so it holds just the messages sent from here on.
        QSignalSpy status(oxApp, &OxApp::statusLineChanged);
        const qint64 logStart = QFileInfo(oxApp->getLogFilePath()).size();
        control<QPushButton>(tab, "bakeButton")->click();
        settle();

        // mid(0, 1) keeps the first name as a list of one, so both cases go through the same
        // comparison.
        const QStringList expected = c.oneTexture ? materials.mid(0, 1) : materials;
        QStringList written = QDir(chosen).entryList(QDir::Files, QDir::Name);
        QStringList wanted;
        for (const QString& name : expected)
            wanted << name + QStringLiteral(".tif");
        // The folder listing comes sorted by name while the materials come in shape order, so the
        // wanted names are sorted as well.
        wanted.sort();
        EXPECT_EQ(written, wanted);
        for (const QString& file : qAsConst(written)) {
            QImage image;
            ASSERT_EQ(OxImageMgr::loadImage(QDir(chosen).filePath(file), image), OxImageMgr::Ok) << file.toStdString();
            EXPECT_EQ(image.size(), QSize(64, 64)) << file.toStdString();
            // Counting stops at 8, and at least 5 colours are needed to pass; a flat picture gives
            // 1.
            EXPECT_GT(distinctColours(image, 8), 4) << file.toStdString() << " is one flat colour";
        }
        const QString log = oxtest::readLog().mid(int(logStart));
        EXPECT_FALSE(log.contains(QStringLiteral("Debug: "))) << "no debug line reaches the log of a normal run";
        // Nothing went wrong, so nothing is reported.
        for (const QList<QVariant>& line : qAsConst(status))
            EXPECT_FALSE(line.at(0).toString().contains(QStringLiteral("was not made")) ||
                         line.at(0).toString().contains(QStringLiteral("texture coordinates")))
                << line.at(0).toString().toStdString();
    }
    screenshot(QStringLiteral("baked"));

    // A folder typed into the field, missing until the bake makes it.
    const QString typed = folder.filePath(QStringLiteral("Typed Folder"));
    auto* path = control<QLineEdit>(tab, "folder");
    ASSERT_TRUE(path->isEnabled() && !path->isReadOnly()) << "the image path takes typing";
    path->selectAll();
    QTest::keyClicks(path, typed);
    // Index 1 is the mode with a single texture, so exactly one file is expected.
    control<QComboBox>(tab, "bakeMode")->setCurrentIndex(1);
    control<QPushButton>(tab, "bakeButton")->click();
    settle();
    // The path was typed without a slash at the end, yet the file has to lie in the folder and not
    // beside it.
    EXPECT_EQ(QDir(typed).entryList(QDir::Files), QStringList{materials.first() + QStringLiteral(".tif")});
    // Covers the whole test: neither the bakes nor the missing folder may have raised a question.
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

} // namespace
