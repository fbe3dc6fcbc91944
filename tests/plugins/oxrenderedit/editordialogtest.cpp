/*
 * Prepares an empty album pane in a main window for each test and removes the editors and pictures
 * afterwards. Editors made by newEditor() are kept in a list that TearDown empties, so a test
 * never deletes them itself. The lookup helpers find buttons and menus through the editor's object
 * tree and return null when nothing matches. sourceButton() builds on menu(), which in turn uses
 * comparePage() for the compare menus.
 */
#include "editordialogtest.h"

#include "luedittexturedlg.h"
#include "lurendalbumpane.h"
#include "oxapp.h"
#include "oxguid.h"
#include "oxmainwindow.h"
#include "oxpanemgr.h"
#include "oxq3popupmenu.h"
#include "oxquestions.h"
#include "oxtclassfactory.h"

#include <QLayout>
#include <QPushButton>
#include <QRadioButton>

namespace oxtest {

void EditorDialogTest::SetUp()
{
    // The album pane, known to the core as the plug-in makes it known.
    static OxTClassFactory<LuRendAlbumPane> factory(OxGUID::fromString(QStringLiteral("{5d1e0c9a-7c1b-4a6e-9a51-3f0b8e2d4c17}")));
    // Both statics live for the whole process: the class is registered once, and the factory whose
    // address was handed over stays valid.
    static const bool registered = oxApp->registerClassFactory(&factory);
    ASSERT_TRUE(registered);
    MainWindowTest::SetUp();
    pane = qobject_cast<LuRendAlbumPane*>(window->getPaneMgr()->findPane(QStringLiteral("LuRendAlbumPane")));
    ASSERT_NE(pane, nullptr);
    pane->clearImages();
    pane->setIconSize(91, 91);
    OxQuestions::reset();
}

// Editors go first, while the window and the pane still exist. The pane can be null, because
// TearDown also runs after a failed SetUp.
void EditorDialogTest::TearDown()
{
    for (LuEditTextureDlg* editor : editors)
        delete editor;
    editors.clear();
    if (pane)
        pane->clearImages();
    MainWindowTest::TearDown();
}

int EditorDialogTest::addPicture(const QString& name, const QColor& colour, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QString named = name;
    return pane->addImage(&image, named);
}

LuEditTextureDlg* EditorDialogTest::newEditor(int albumIndex)
{
    auto* editor = new LuEditTextureDlg(window, nullptr, albumIndex);
    // Otherwise closing an editor would delete it while the list still holds its pointer.
    editor->setAttribute(Qt::WA_DeleteOnClose, false);
    editors << editor;
    return editor;
}

QPushButton* EditorDialogTest::sourceButton(LuEditTextureDlg* editor, int side)
{
    for (QPushButton* button : editor->findChildren<QPushButton*>())
        if (button->menu() == menu(editor, side))
            return button;
    return nullptr;
}

OxQ3PopupMenu* EditorDialogTest::menu(LuEditTextureDlg* editor, int index)
{
    // Menus 0 and 1 are direct children of the editor; 2 and 3 become 0 and 1 on the Compare page.
    if (index < 2)
        return editor->findChildren<OxQ3PopupMenu*>(QString(), Qt::FindDirectChildrenOnly).value(index);
    // The compare menus sit on the first two buttons of the Compare page.
    QWidget* page = comparePage(editor);
    QList<OxQ3PopupMenu*> menus;
    for (QPushButton* button : page ? page->findChildren<QPushButton*>() : QList<QPushButton*>())
        if (auto* own = qobject_cast<OxQ3PopupMenu*>(button->menu()))
            menus << own;
    return menus.value(index - 2);
}

QWidget* EditorDialogTest::comparePage(LuEditTextureDlg* editor)
{
    auto* layout = editor->findChild<QLayout*>(QStringLiteral("CompareTabLayout"));
    return layout ? layout->parentWidget() : nullptr;
}

QRadioButton* EditorDialogTest::radio(LuEditTextureDlg* editor, const QString& text)
{
    for (QRadioButton* button : editor->findChildren<QRadioButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

QStringList EditorDialogTest::entries(const OxQ3PopupMenu* menu)
{
    QStringList result;
    for (const QAction* action : menu->actions())
        result << (action->isSeparator() ? QStringLiteral("-")
                                         : QStringLiteral("%1=%2").arg(action->text()).arg(action->data().toInt()));
    return result;
}

} // namespace oxtest
