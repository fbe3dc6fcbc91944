#pragma once

#include "vdannotatedlg.h"

// The annotation dialog as the canvas opens it.
class TMultiTextDlg : public VDAnnotateDlg {
    Q_OBJECT
public:
    explicit TMultiTextDlg(QWidget* parent = nullptr);
};
