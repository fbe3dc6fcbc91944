#pragma once

#include "oxvariableinputaction.h"

// "Add input...": asks for a label and adds an input so labelled to the brick
// (its slot addInput(QString)).
class OxAddInputAction : public OxVariableInputAction {
    Q_OBJECT
public:
    // The label the dialog proposes, from the target's parameter count.
    QString suggestedLabel() const;

public Q_SLOTS:
    void doTrigger() override;

protected:
    explicit OxAddInputAction(const char* brickClass);
};
