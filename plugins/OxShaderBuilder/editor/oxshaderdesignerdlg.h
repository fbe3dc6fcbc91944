#pragma once

#include "oxbasicdialog.h"

#include <memory>

class OxShaderDesignerUI;

// The designer as a dialog of its own, with a preview viewport; it stays open
// while unsaved changes could not be saved and compiled.
class OxShaderDesignerDlg : public OxBasicDialog {
    Q_OBJECT
public:
    explicit OxShaderDesignerDlg(QWidget* parent = nullptr);
    ~OxShaderDesignerDlg() override;

    OxShaderDesignerUI* designer() const { return ui.get(); }

public slots:
    void doAccept();
    void doReject();
    // Every way of closing passes here: a refused save prompt keeps the dialog open.
    void done(int result) override;

private:
    std::unique_ptr<OxShaderDesignerUI> ui;
};
