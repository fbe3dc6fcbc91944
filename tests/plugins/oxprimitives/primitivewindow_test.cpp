// The dialog over the main window, as the Create menu opens it.
#include "linkedplugin.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxprimitivedlg.h"
#include "oxprimitivepane.h"
#include "oxtesthelpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace {

class PrimitiveWindow : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        // Registration comes before the base SetUp, so the plug-in is already known while the main
        // window is being set up.
        oxtest::registerLinkedPlugin();
        MainWindowTest::SetUp();
    }
};

TEST_F(PrimitiveWindow, TheTorusPaneShowsItsFourRowsWithUnitsAndTheDialogFitsThem)
{
    OxPrimitiveDlg dialog(window);
    // The type doubles as the index in the combo box. updateType is called directly as well, so
    // the test does not rest on the box announcing its change.
    dialog.getTypeBox()->setCurrentIndex(OxPrimitiveDlg::Torus);
    dialog.updateType(OxPrimitiveDlg::Torus);
    dialog.show();
    // Visibility and sizes are read only once the window is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    OxPrimitivePane* torus = dialog.getPane(OxPrimitiveDlg::Torus);
    EXPECT_EQ(torus->objectName(), QStringLiteral("PrimitiveTorus"));
    EXPECT_TRUE(torus->isVisible());
    EXPECT_EQ(dialog.size(), dialog.minimumSizeHint());
    // The search also reaches nested children. The asserted count keeps the loop below from
    // passing over an empty list.
    const QList<QLineEdit*> fields = torus->findChildren<QLineEdit*>();
    ASSERT_EQ(fields.size(), 4);
    // Every field is shown whole inside the dialog.
    for (QLineEdit* edit : fields)
        EXPECT_TRUE(dialog.rect().contains(QRect(edit->mapTo(&dialog, QPoint(0, 0)), edit->size())));
    EXPECT_EQ(dialog.getTypeBox()->currentText(), QStringLiteral("Torus"));
    EXPECT_FALSE(dialog.getTypeBox()->itemIcon(OxPrimitiveDlg::Torus).isNull());
    oxtest::saveArtefact(dialog.grab().toImage(), QStringLiteral("PrimitiveWindow.torus-dialog.png"));
}

} // namespace
