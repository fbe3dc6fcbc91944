/*
 * Wraps an options frame in a dialog that OK closes only when the frame's applyValid() agrees.
 */
#include "oxfileiodlg.h"

#include "oxfileioframe.h"

OxFileIODlg::OxFileIODlg(OxFileIOFrame* frame, QWidget* parent)
    : OxBasicDialog(parent, QStringLiteral("OxFileIODlg")), m_frame(frame)
{
    // A frame without a window title lends its label instead.
    setWindowTitle(frame->windowTitle().isEmpty() ? frame->getLabel() : frame->windowTitle());
    addWidget(frame, 1);
}

OxFileIODlg::~OxFileIODlg() = default;

void OxFileIODlg::accept()
{
    // The frame tells the user why it refuses.
    if (m_frame->applyValid())
        OxBasicDialog::accept();
}

void OxFileIODlg::apply()
{
    m_frame->applyChanges();
}
