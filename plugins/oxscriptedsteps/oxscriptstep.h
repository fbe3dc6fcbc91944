#pragma once

#include <QString>

class OxStepButton;

// One step of the Steps pane: its button's label, what it runs and how.
struct OxScriptStep {
    QString label;
    // A script file name, script code or an action name, by `type`.
    QString source;
    // Made when the page is first built after the step was added.
    OxStepButton* button = nullptr;
    // An OxScriptedStepsPane::SourceType value.
    int type = 0;
    bool seperatorBefore = false;
};
