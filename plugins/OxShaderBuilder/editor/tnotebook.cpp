/*
 * Builds tabs from TNotebookPage widgets and passes Qt's page changes on to onPageChange.
 */
#include "tnotebook.h"

#include "tnotebookpage.h"

TNotebook::TNotebook(QWidget* parent, const char* name, Qt::WindowFlags flags) : QTabWidget(parent)
{
    setWindowFlags(flags);
    if (name)
        setObjectName(QLatin1String(name));
    connect(this, &QTabWidget::currentChanged, this, [this](int index) { docurrentChanged(widget(index)); });
}

TNotebookPage* TNotebook::addPage(const QString& title)
{
    auto* page = new TNotebookPage;
    // The first tab added becomes current, so the page-change handler can already run inside this
    // call.
    addTab(page, title);
    return page;
}

void TNotebook::docurrentChanged(QWidget*)
{
    onPageChange(this);
}
