#include "namedialogsize.h"

#include <QDialog>

void fixNameDialogSize(QDialog* dialog)
{
    const QSize hint = dialog->minimumSizeHint();
    const QSize size(qMax(400, hint.width()), hint.height());
    dialog->resize(size);
    dialog->setMinimumSize(size);
    dialog->setMaximumSize(size);
}
