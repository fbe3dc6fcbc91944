/*
 * Sends the dialog's modal run through OxQuestions and returns its result.
 */
#include "oxdialog.h"

#include "oxquestions.h"

int OxDialog::exec()
{
    return OxQuestions::execDialog(this);
}
