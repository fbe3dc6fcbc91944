#pragma once

#include "oxstartupquestiondlg.h"

// Asks whether to list the installed tutorials; Yes shows the list.
class OxStartupViewContentQuestionDlg : public OxStartupQuestionDlg {
public:
    explicit OxStartupViewContentQuestionDlg(QWidget* parent);

protected:
    void onYes() override;
};
