#pragma once

#include "oxstartupquestiondlg.h"

// Announces new tutorials; Yes shows the tutorials folder in the library pane.
class OxStartupNewContentQuestionDlg : public OxStartupQuestionDlg {
public:
    explicit OxStartupNewContentQuestionDlg(QWidget* parent);

protected:
    void onYes() override;
};
