// File > Export... as a user meets it a second time: the dialog opens in the
// folder of the last export, on its type.
#include "modaldialoganswer.h"
#include "oxapplicationtest.h"

#include "oxappsettings.h"
#include "oxquestions.h"
#include "oxskeleton.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

namespace {

// A first export through exportTo sets the remembered folder and type; the test then opens the
// real file dialog from the menu, reads both from it and cancels.
class ExportDialogInTheWindow : public oxtest::ApplicationTest {};

TEST_F(ExportDialogInTheWindow, opensInTheFolderAndOnTheTypeOfTheLastExport)
{
    ASSERT_NE(importSampleFigure(), nullptr);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("figure.obj"));
    // A fatal failure inside exportTo would leave only that helper; the wrapper ends this test as
    // well.
    ASSERT_NO_FATAL_FAILURE(exportTo(path));

    QString openedIn;
    QString openedOn;
    // The real dialog is wanted only for this one call. The mode is set back before the ASSERT
    // below, which would leave the test early on a failure.
    OxQuestions::setUnattended(false);
    const bool asked = oxtest::answerModalDialog([](QWidget* dialog) { return qobject_cast<QFileDialog*>(dialog) != nullptr; },
                                                 [&](QWidget* dialog) {
                                                     auto* files = qobject_cast<QFileDialog*>(dialog);
                                                     openedIn = files->directory().absolutePath();
                                                     openedOn = files->selectedNameFilter();
                                                     screenshot(QStringLiteral("second-export"));
                                                     // Rejecting the dialog ends the menu call without a
                                                     // second export.
                                                     files->reject();
                                                 },
                                                 [this] { triggerMenu(QStringLiteral("File/Export...")); });
    OxQuestions::setUnattended(true);
    ASSERT_TRUE(asked) << "File > Export... shows the file dialog";
    EXPECT_EQ(openedIn, QDir(folder.path()).absolutePath());
    EXPECT_TRUE(openedOn.contains(QStringLiteral("*.obj"))) << openedOn.toStdString();
    // The remembered folder is deleted with the test, so both settings are removed rather than
    // left for a later dialog.
    OxAppSettings(QStringLiteral("Export")).removeValue(QStringLiteral("LastFolder"));
    OxAppSettings(QStringLiteral("Export")).removeValue(QStringLiteral("LastType"));
}

} // namespace
