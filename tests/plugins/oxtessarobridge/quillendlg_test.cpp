/*
 * Drives the "Quillen Pro" dialog without a main window, calling accept() directly. In the
 * standard form the first accept runs the listed sources and leaves the log on view, and the
 * second closes with a result that depends on the run. With a mesh passed in, the dialog takes its
 * bridge form, where an action that makes no morph closes it on the first accept. The last test
 * writes an OBJ file from a prop's own vertices and runs it through the staged importer. The
 * chosen scope is kept in the "Nodes" setting, which outlives a dialog, so the fixture removes it
 * before each test.
 */
#include "answeredtest.h"
#include "oxmorphfileitem.h"
#include "oxmorphmeshitem.h"
#include "oxmorphsourcelist.h"
#include "oxquillendlg.h"
#include "quillentestrows.h"

#include "oxappsettings.h"
#include "oxbridgetestprop.h"
#include "oxdefaultmaterial.h"
#include "oxmorph.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxstagedplugin.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"
#include "oxtsharedpointer.h"
#include "oxvertexmesh.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// The order matters as well as the texts, since the tests choose entries by index.
QStringList entries(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

class QuillenDlgTest : public AnsweredTest {
protected:
    void SetUp() override
    {
        AnsweredTest::SetUp();
        // An accepted dialog stores its scope here, and the next one would start with it.
        OxAppSettings(QStringLiteral("QuillenPro")).removeValue(QStringLiteral("Nodes"));
    }
};

} // namespace

TEST_F(QuillenDlgTest, theStandardFormOffersTheScopesAndTheButtons)
{
    // Written before the dialog is built, because the combo box is checked right after
    // construction. The value 1 differs from the first entry, so a dialog that ignored the setting
    // would fail.
    OxAppSettings(QStringLiteral("QuillenPro")).setIntValue(QStringLiteral("Nodes"), 1);
    OxQuillenDlg dialog(nullptr, true, nullptr, nullptr);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("Quillen"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Quillen Pro"));
    for (const char* name : {"QuillenBrowseBtn", "QuillenLoadConfigurationBtn", "QuillenSaveConfigurationBtn", "QuillenClearBtn",
                             "QuillenRemoveBtn", "QuillenMoveUpBtn", "QuillenMoveDownBtn"})
        EXPECT_TRUE(dialog.findChild<QPushButton*>(QLatin1String(name))) << name;
    EXPECT_FALSE(dialog.findChild<QComboBox*>(QStringLiteral("TessaroBridgehAction")));
    auto* scope = dialog.findChild<QComboBox*>(QStringLiteral("QuillenNodes"));
    ASSERT_TRUE(scope);
    EXPECT_EQ(entries(scope), (QStringList{"All Group / Bone Matches in Figure", "Group / Bone Matches for Selected Nodes",
                                           "Primary Selection (Vertex Only)"}));
    EXPECT_EQ(scope->currentIndex(), 1) << "the stored scope";
    EXPECT_TRUE(scope->isEnabled());
    EXPECT_EQ(dialog.sourceList()->objectName(), QStringLiteral("QuillenSourceList"));

    // With false and no mesh the scope is a fixed text in a disabled combo box.
    OxQuillenDlg fixed(nullptr, false, nullptr, nullptr);
    auto* fixedScope = fixed.findChild<QComboBox*>(QStringLiteral("QuillenNodes"));
    EXPECT_EQ(fixedScope->currentText(), QStringLiteral("Selected Node (Vertex Only)"));
    EXPECT_FALSE(fixedScope->isEnabled());

    // The list buttons work on the list.
    dialog.sourceList()->addFiles({QStringLiteral("/m/a.obj"), QStringLiteral("/m/b.obj")});
    // The last file added is on top, so the rows are b.obj, a.obj and row 1 is a.obj. Moving it up
    // gives a.obj, b.obj.
    dialog.sourceList()->topLevelItem(1)->setSelected(true);
    dialog.findChild<QPushButton*>(QStringLiteral("QuillenMoveUpBtn"))->click();
    EXPECT_EQ(dialog.sourceList()->topLevelItem(0)->text(0), QStringLiteral("a.obj"));
    // The moved row is still selected, so a.obj goes and b.obj stays.
    dialog.findChild<QPushButton*>(QStringLiteral("QuillenRemoveBtn"))->click();
    EXPECT_EQ(dialog.sourceList()->topLevelItemCount(), 1);
    dialog.findChild<QPushButton*>(QStringLiteral("QuillenClearBtn"))->click();
    EXPECT_EQ(dialog.sourceList()->topLevelItemCount(), 0);
}

TEST_F(QuillenDlgTest, theFirstAcceptRunsAndShowsTheLogTheSecondClosesByTheRun)
{
    // A run with nothing to do logs no error and counts as accepted; a source that cannot be
    // loaded turns the result into rejected.
    const struct {
        const char* what;
        QStringList files;
        int result;
    } cases[] = {
        {"an empty list", {}, QDialog::Accepted},
        {"a file that does not load", {QStringLiteral("/missing/smile.obj")}, QDialog::Rejected},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        OxQuillenDlg dialog(nullptr, true, nullptr, nullptr);
        dialog.sourceList()->addFiles(entry.files);
        // Index 2 is not the starting scope, so finding 2 in the settings below shows that the
        // first accept stored it.
        dialog.findChild<QComboBox*>(QStringLiteral("QuillenNodes"))->setCurrentIndex(2);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.accept();
        EXPECT_TRUE(finished.isEmpty()) << "the dialog stays open on the log";
        EXPECT_EQ(dialog.getAcceptButton()->text(), QStringLiteral("Ok"));
        EXPECT_FALSE(dialog.getCancelButton()->isEnabled());
        // The dialog is never shown here, so isVisible() would be false for both panes. isHidden()
        // tells which one was put away.
        EXPECT_TRUE(dialog.sourceList()->parentWidget()->isHidden());
        auto* log = dialog.findChild<QTextBrowser*>();
        ASSERT_TRUE(log);
        EXPECT_FALSE(log->parentWidget()->isHidden());
        // Compares two truths: the message must be there for the missing file and absent for the
        // empty list.
        EXPECT_EQ(log->toPlainText().contains(QLatin1String("Could not load")), !entry.files.isEmpty());
        EXPECT_EQ(OxAppSettings(QStringLiteral("QuillenPro")).getIntValue(QStringLiteral("Nodes")), 2);
        dialog.accept();
        ASSERT_EQ(finished.size(), 1);
        EXPECT_EQ(finished[0][0].toInt(), entry.result);
    }
}

TEST_F(QuillenDlgTest, theBridgeFormHoldsTheMeshAndClosesAtOnceForANonMorphAction)
{
    // Declared before the dialog, which gets a plain pointer, so the mesh outlives it.
    const OxTSharedPointer<OxVertexMesh> mesh(new OxVertexMesh);
    OxQuillenDlg dialog(nullptr, false, mesh.get(), nullptr);
    EXPECT_FALSE(dialog.findChild<QComboBox*>(QStringLiteral("QuillenNodes")));
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("QuillenClearBtn")));
    auto* action = dialog.findChild<QComboBox*>(QStringLiteral("TessaroBridgehAction"));
    ASSERT_TRUE(action);
    EXPECT_EQ(entries(action), (QStringList{"Create Morph", "Create Prop", "Create Morph And Copy Materials", "Copy Materials"}));
    EXPECT_EQ(dialog.getAction(), QStringLiteral("Create Morph"));
    ASSERT_EQ(dialog.sourceList()->topLevelItemCount(), 1);
    // The row must refer to the very mesh passed in and not to a copy.
    EXPECT_EQ(static_cast<OxMorphMeshItem*>(dialog.sourceList()->topLevelItem(0))->geometry(), mesh.get());

    // Of these three, just index 2, "Create Morph And Copy Materials", makes a morph, so the
    // source list is enabled for it alone.
    for (int index : {1, 2, 3}) {
        action->setCurrentIndex(index);
        // QComboBox does not emit activated() for a change made in code, so the slot is called by
        // hand.
        dialog.actionChanged(action->currentText());
        EXPECT_EQ(dialog.getAction(), action->currentText());
        EXPECT_EQ(dialog.sourceList()->isEnabled(), index == 2) << index;
    }
    QSignalSpy finished(&dialog, &QDialog::finished);
    // The loop has left index 3, "Copy Materials", selected.
    dialog.accept();
    ASSERT_EQ(finished.size(), 1) << "no run for \"Copy Materials\"";
    EXPECT_EQ(finished[0][0].toInt(), int(QDialog::Accepted));
}

TEST_F(QuillenDlgTest, aRunOnTheSelectedPropClosesAcceptedOnlyWhenTheFileMatched)
{
    QString module;
    // Static, so the plugin is loaded once in the process however often the test is repeated.
    static OxPlugin* const importers = oxtest::loadStagedPlugin(QStringLiteral("oxpz3importer.so"), &module);
    ASSERT_TRUE(importers) << "the staged OBJ importer";
    for (const quillentest::RunCase& entry : quillentest::runCases) {
        SCOPED_TRACE(entry.what);
        // Each pass gets a fresh prop, without the morph that the pass before it made.
        oxScene->clear();
        OxNode* prop =
            oxtest::makeBridgeTestProp(new OxDefaultMaterial(QStringLiteral("A")), new OxDefaultMaterial(QStringLiteral("B")));
        oxScene->addNode(prop);
        oxScene->selectOnly(prop);
        // A copy, so moving a vertex leaves the prop's own mesh as it is. Vertex 3 moves up by 2,
        // which gives the morph something to hold.
        QVector<OxVec3> vertices = prop->getObject()->getGeometry()->getVertices();
        vertices[3] += OxVec3(0, 2, 0);
        for (int i = 0; i < entry.extraVertices; ++i)
            vertices << OxVec3(9, 9, float(i));
        QByteArray obj = "g prop\n";
        // Nine significant digits bring a float back unchanged, so the unmoved vertices show no
        // false difference.
        for (const OxVec3& v : vertices)
            obj += "v " + QByteArray::number(v.x, 'g', 9) + ' ' + QByteArray::number(v.y, 'g', 9) + ' ' +
                   QByteArray::number(v.z, 'g', 9) + '\n';
        // A fan around vertex 1, as OBJ counts from 1. Four vertices give "f 1 2 3" and "f 1 3 4";
        // an extra vertex gets a face too.
        for (int i = 2; i < vertices.size(); ++i)
            obj += "f 1 " + QByteArray::number(i) + ' ' + QByteArray::number(i + 1) + '\n';
        OxTestFolder folder;
        const QString path = folder.write(QStringLiteral("smile.obj"), obj);

        OxQuillenDlg dialog(nullptr, true, nullptr, nullptr);
        dialog.sourceList()->addFile(path);
        dialog.findChild<QComboBox*>(QStringLiteral("QuillenNodes"))->setCurrentIndex(1);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.accept();
        ASSERT_TRUE(finished.isEmpty());
        const QString log = dialog.findChild<QTextBrowser*>()->toPlainText();
        EXPECT_TRUE(log.contains(QLatin1String(entry.logged))) << log.toStdString();
        const bool made = entry.result == QDialog::Accepted;
        // Checked before the second accept, because the first one already does the work. The morph
        // takes the file's base name.
        EXPECT_EQ(prop->getObject()->findModifier(QStringLiteral("smile")) != nullptr, made);
        dialog.accept();
        ASSERT_EQ(finished.size(), 1);
        EXPECT_EQ(finished[0][0].toInt(), entry.result);
    }
}
