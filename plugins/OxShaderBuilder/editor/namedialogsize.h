#pragma once

class QDialog;

// Fixes a name dialog at 400 pixels wide, or its minimum size hint where that
// is more, so that it cannot be resized.
void fixNameDialogSize(QDialog* dialog);
