#pragma once

#include "oxbasicdialog.h"
#include "oxcore_export.h"

class OxFileIOFrame;

// The options dialog of an import, export or preset save: the options frame
// above OK and Cancel, titled like the frame. OK stores the frame's choices
// (applyChanges) unless the frame refuses them (applyValid), which keeps the
// dialog open.
class OXCORE_EXPORT OxFileIODlg : public OxBasicDialog {
    Q_OBJECT
public:
    // Takes ownership of `frame`.
    explicit OxFileIODlg(OxFileIOFrame* frame, QWidget* parent = nullptr);
    ~OxFileIODlg() override;

    OxFileIOFrame* getFrame() const { return m_frame; }

public Q_SLOTS:
    void accept() override;

protected:
    void apply() override;

private:
    OxFileIOFrame* m_frame;
};
