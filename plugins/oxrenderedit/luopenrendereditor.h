#pragma once

class LuEditTextureDlg;
class QImage;

// Opens a new render editor on the main window with the album picture at
// `albumIndex` (-1 for none) in its Primary layer: non-modal with minimize
// and maximize buttons while Control is held, modal otherwise. It is shown,
// not run, so the call returns at once; the editor deletes itself when
// closed.
LuEditTextureDlg* openRenderEditor(QImage* image, int albumIndex);
