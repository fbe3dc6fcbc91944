/*
 * Stacks a tool bar over one replaceable content widget, without margins, and defers filling the
 * tool bar until prepare is called.
 */
#include "oxview.h"

#include "oxviewtoolbar.h"

#include <QVBoxLayout>

OxView::OxView(const QString& name, QWidget* parent) : QWidget(parent), m_toolBar(new OxViewToolBar(this))
{
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
}

OxView::~OxView() = default;

void OxView::setContent(QWidget* content)
{
    // Setting the same widget again must stop here, or the delete below would destroy it.
    if (content == m_content)
        return;
    delete m_content;
    m_content = content;
    if (content)
        static_cast<QVBoxLayout*>(layout())->addWidget(content, 1);
}

QString OxView::getLabel() const
{
    return objectName();
}

QPixmap OxView::getPixmap() const
{
    return QPixmap();
}

void OxView::setupToolBar() {}

void OxView::prepare()
{
    if (m_prepared)
        return;
    // Set before the call, so a nested prepare does not fill the tool bar twice.
    m_prepared = true;
    setupToolBar();
}
