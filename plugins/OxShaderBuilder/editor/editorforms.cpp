#include "editorforms.h"

#include "oxstyle.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace editorforms {

void setEntries(QComboBox* box, const QStringList& entries)
{
    const int current = box->currentIndex();
    box->clear();
    box->addItems(entries);
    box->setCurrentIndex(qMax(0, current));
}

void fillWithGroup(QWidget* owner, QGroupBox* group, QGridLayout* grid)
{
    auto* outer = new QVBoxLayout(owner);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(group);
    const int metric = OxStyle::customMetric(OxStyle::MarginMetric);
    grid->setContentsMargins(metric, metric, metric, metric);
    grid->setSpacing(metric);
}

} // namespace editorforms
