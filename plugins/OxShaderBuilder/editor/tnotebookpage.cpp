/*
 * The constructor just hands the parent on to TControl.
 */
#include "tnotebookpage.h"

TNotebookPage::TNotebookPage(QWidget* parent) : TControl(parent) {}
