/*
 * Creates an editor window, choosing modality and buttons by the Control key as it is at the call.
 */
#include "luopenrendereditor.h"

#include "luedittexturedlg.h"
#include "oxapp.h"
#include "oxmainwindow.h"

LuEditTextureDlg* openRenderEditor(QImage* image, int albumIndex)
{
    // Without an application the editor gets no parent.
    QWidget* parent = oxApp ? oxApp->getInterface() : nullptr;
    LuEditTextureDlg* editor = nullptr;
    if (OxApp::modifierKeyState() & Qt::ControlModifier) {
        editor = new LuEditTextureDlg(parent, image, albumIndex, Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
        editor->setModal(false);
    } else {
        editor = new LuEditTextureDlg(parent, image, albumIndex, Qt::WindowFlags());
        // Set before show, since Qt ignores a modality change on a visible window.
        editor->setModal(true);
    }
    editor->show();
    return editor;
}
