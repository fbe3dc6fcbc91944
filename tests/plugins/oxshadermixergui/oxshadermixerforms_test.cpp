// The mixer's forms: what each sets up on the widget it is given.
#include "oxbrickyardprefsdlg.h"
#include "oxbrikcuserprefdlgui.h"
#include "oxchooserdialog.h"
#include "oxshadermixerbrickuserwindow.h"
#include "oxshadermixermainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The name only labels failure messages. The labels must be listed in sorted order, since the
// check sorts the ones it finds.
struct FormsDialogCase {
    const char* name;
    QSize size;
    const char* title;
    QStringList labels;
};

// The forms are reached only through the members they have in common by name, setupUi() and
// buttonBox, which is why this is a template.
template <typename Form> void formsCheckDialog(const FormsDialogCase& c)
{
    QDialog dialog;
    Form form;
    form.setupUi(&dialog);
    // Checked before the dialog is first opened, because showing it could let the layout or the
    // window system change the size.
    EXPECT_EQ(dialog.size(), c.size) << c.name;
    EXPECT_EQ(dialog.windowTitle(), c.title) << c.name;
    QStringList labels;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    // Sorting makes the check independent of the order in which the form creates its labels.
    labels.sort();
    EXPECT_EQ(labels, c.labels) << c.name;
    // OK accepts and Cancel rejects.
    dialog.open();
    // open() returns at once, unlike exec(), so the test can click the button itself.
    form.buttonBox->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << c.name;
    // Cancel has closed the dialog, so it is opened again before the Ok click.
    dialog.open();
    form.buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.name;
}

} // namespace

TEST(ShaderMixerForms, dialogsHaveTheirSizesTitlesLabelsAndButtons)
{
    formsCheckDialog<OxChooserDialog>({"chooser", {231, 93}, "New...", {"Name:", "Type:"}});
    formsCheckDialog<OxBrikcUserPrefDlgUi>({"user preferences", {240, 63}, "Dialog", {"Name:", "Outputs Left:"}});
    formsCheckDialog<OxBrickYardPrefsDlg>(
        {"general preferences", {163, 55}, "Dialog", {"BrickYard Left", "Outputs Left on Open"}});
}

TEST(ShaderMixerForms, userPreferenceRowsSitWhereTheDialogExpectsThem)
{
    QDialog dialog;
    OxBrikcUserPrefDlgUi form;
    form.setupUi(&dialog);
    // getWidgetPosition() reports a widget outside the layout as row -1, so a missing widget fails
    // the row check.
    int row = -1;
    QFormLayout::ItemRole role;
    form.formLayout->getWidgetPosition(form.orientationCheck, &row, &role);
    // Rows count from 0: the check box is in the fifth row, in the column beside the labels, and
    // the name is in the third.
    EXPECT_EQ(row, 4);
    EXPECT_EQ(role, QFormLayout::FieldRole);
    form.formLayout->getWidgetPosition(form.nameEdit, &row, &role);
    EXPECT_EQ(row, 2);
}

TEST(ShaderMixerForms, brickUserWindowHasTheCanvasAndZoomSettings)
{
    QDockWidget window;
    OxShaderMixerBrickUserWindow form;
    form.setupUi(&window);
    // The window had no name, so the form gives it one. The main window test below covers the
    // other case, a name set beforehand.
    EXPECT_EQ(window.objectName(), "OxShaderMixerBrickUserWindow");
    EXPECT_EQ(window.windowTitle(), "MyMaterial");
    // Closable alone means that the user can neither move nor float the window.
    EXPECT_EQ(window.features(), QDockWidget::DockWidgetClosable);
    EXPECT_EQ(form.graphicsView->sceneRect(), QRectF(0, 0, 5000, 5000));
    EXPECT_EQ(form.graphicsView->dragMode(), QGraphicsView::RubberBandDrag);
    EXPECT_TRUE(form.graphicsView->acceptDrops());
    // The zoom is a percentage and cannot reach 0, which would collapse the view: the lowest
    // value, 1, is a scale of 0.01. The starting value of 100 is the unscaled view.
    EXPECT_EQ(form.zoomSpin->minimum(), 1.0);
    EXPECT_EQ(form.zoomSpin->maximum(), 500.0);
    EXPECT_EQ(form.zoomSpin->singleStep(), 10.0);
    EXPECT_EQ(form.zoomSpin->value(), 100.0);
    EXPECT_EQ(form.zoomSpin->suffix(), "%");
    EXPECT_EQ(form.applyButton->text(), "Apply");
}

TEST(ShaderMixerForms, mainWindowFormHasBothTabWidgetsAndTheTree)
{
    QMainWindow window;
    // Set before setupUi(), to show that the form leaves an existing name alone.
    window.setObjectName("Kept");
    OxShaderMixerMainWindow form;
    form.setupUi(&window);
    EXPECT_EQ(window.objectName(), "Kept");
    EXPECT_EQ(window.size(), QSize(399, 631));
    EXPECT_EQ(form.lefttabs->count(), 2);
    EXPECT_EQ(form.righttabs->tabText(0), "Tab 1");
    EXPECT_EQ(form.brickTree->headerItem()->text(0), "Bricks");
    ASSERT_EQ(form.brickTree->topLevelItemCount(), 1);
    // The one top-level entry and its two children come from the form itself, before any code
    // fills the tree.
    EXPECT_EQ(form.brickTree->topLevelItem(0)->text(0), "!All Bricks");
    EXPECT_EQ(form.brickTree->topLevelItem(0)->childCount(), 2);
    // The ampersand marks the keyboard mnemonic and is part of the stored text.
    EXPECT_EQ(form.actionFromScene->text(), "From &Scene...");
    EXPECT_EQ(form.imageFrame->minimumSize(), QSize(64, 8));
}
