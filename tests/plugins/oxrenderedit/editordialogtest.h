#pragma once

#include "oxmainwindowtest.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

class LuEditTextureDlg;
class LuRendAlbumPane;
class OxQ3PopupMenu;
class QPushButton;
class QRadioButton;

namespace oxtest {

// A shown main window whose pane manager holds an empty render album, and
// render editors that go with the test.
class EditorDialogTest : public MainWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds a solid picture to the album; its index.
    int addPicture(const QString& name, const QColor& colour, const QSize& size = QSize(40, 30));
    LuEditTextureDlg* newEditor(int albumIndex = -1);
    // The menu buttons of the Primary and Secondary sources.
    static QPushButton* sourceButton(LuEditTextureDlg* editor, int side);
    // The source menus (0, 1) and the compare menus (2, 3).
    static OxQ3PopupMenu* menu(LuEditTextureDlg* editor, int index);
    // A display scaler that always fails, as for lack of memory.
    static QImage failingScaler(const QImage&, const QSize&) { return QImage(); }
    // The page whose layout is "CompareTabLayout".
    static QWidget* comparePage(LuEditTextureDlg* editor);
    static QRadioButton* radio(LuEditTextureDlg* editor, const QString& text);
    // (text, id) of a menu's entries, "-" for a separator.
    static QStringList entries(const OxQ3PopupMenu* menu);

    LuRendAlbumPane* pane = nullptr;
    QList<LuEditTextureDlg*> editors;
};

} // namespace oxtest
