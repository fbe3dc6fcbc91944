#pragma once

#include "teventhandler.h"

#include <QTabWidget>

class TNotebookPage;

// A tab widget that reports each change of the current page to its
// page-change handler.
class TNotebook : public QTabWidget {
    Q_OBJECT
public:
    explicit TNotebook(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // A new page added as a tab with that title.
    TNotebookPage* addPage(const QString& title);

    TEventHandler<TNotebook> onPageChange;

public slots:
    void docurrentChanged(QWidget* tab);
};
