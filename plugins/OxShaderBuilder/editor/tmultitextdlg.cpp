/*
 * Hands the parent to the annotation dialog and adds nothing else.
 */
#include "tmultitextdlg.h"

TMultiTextDlg::TMultiTextDlg(QWidget* parent) : VDAnnotateDlg(parent) {}
