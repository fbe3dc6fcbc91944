#pragma once

#include <QString>

// One template of a set: the text of the pane's tab while it is shown and
// the name of its template file.
struct CTemplateData {
    QString label;
    QString file;
};
