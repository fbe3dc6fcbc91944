#pragma once

#include <QLatin1String>
#include <QStringList>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QWidget;

// Small steps the editor's forms share.
namespace editorforms {
// Refills `box` with `entries`, keeping the current row.
void setEntries(QComboBox* box, const QStringList& entries);

// Fills `owner` with `group`, whose `grid` gets the style's margins and spacing.
void fillWithGroup(QWidget* owner, QGroupBox* group, QGridLayout* grid);

// Gives a form's widget or layout the object name it is found by.
template <typename Object> Object* named(Object* object, const char* name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}
} // namespace editorforms
