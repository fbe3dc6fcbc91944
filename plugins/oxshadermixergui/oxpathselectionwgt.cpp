/*
 * Stacks two labelled rows, the combo box of defaults above the line edit, and takes the answer
 * from the line edit alone. Text typed there does not change the combo box.
 */
#include "oxpathselectionwgt.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const int kPathLabelWidth = 80;

// One row: a fixed-width label before its field.
void addPathSelectionRow(QVBoxLayout* column, QWidget* owner, const QString& label, QWidget* field)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    auto* caption = new QLabel(label, owner);
    caption->setFixedWidth(kPathLabelWidth);
    row->addWidget(caption);
    row->addWidget(field);
    column->addLayout(row);
}

} // namespace

OxPathSelectionWgt::OxPathSelectionWgt(QWidget* parent, const QString& textLabel, const QString& defaultsLabel,
                                       const QString& name)
    : QWidget(parent), m_defaults(new QComboBox(this)), m_text(new QLineEdit(this))
{
    setObjectName(name);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(5, 5, 5, 5);
    m_defaults->setMinimumWidth(300);
    addPathSelectionRow(column, this, defaultsLabel, m_defaults);
    addPathSelectionRow(column, this, textLabel, m_text);
    // The signal comes only from a user's choice, even of the entry already current, so choosing
    // it again restores an edited text. Selecting by code does not emit it, hence setDefaults()
    // copies the first entry itself.
    connect(m_defaults, QOverload<const QString&>::of(&QComboBox::activated), m_text, &QLineEdit::setText);
}

void OxPathSelectionWgt::setDefaults(const QStringList& defaults)
{
    m_defaults->clear();
    m_defaults->insertItems(0, defaults);
    // An empty list leaves the combo box empty and the text as it was.
    if (defaults.isEmpty())
        return;
    m_defaults->setCurrentIndex(0);
    m_text->setText(defaults.first());
}

void OxPathSelectionWgt::setText(const QString& text)
{
    m_text->setText(text);
    m_text->selectAll();
}

QString OxPathSelectionWgt::getText() const
{
    return m_text->text();
}
