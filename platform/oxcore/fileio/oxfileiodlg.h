#pragma once

#include "oxbasicdialog.h"
#include "oxcore_export.h"

class OxFileIOFrame;

// The options dialog of an import or export: the importer's or exporter's
// options frame above OK and Cancel, titled like the frame.
class OXCORE_EXPORT OxFileIODlg : public OxBasicDialog {
    Q_OBJECT
public:
    // Takes ownership of `frame`.
    explicit OxFileIODlg(OxFileIOFrame* frame, QWidget* parent = nullptr);
    ~OxFileIODlg() override;

    OxFileIOFrame* getFrame() const { return m_frame; }

private:
    OxFileIOFrame* m_frame;
};
