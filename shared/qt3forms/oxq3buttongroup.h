#pragma once

#include <QGroupBox>

class QAbstractButton;
class QButtonGroup;

// A titled box of buttons known by ids, laid out in a column (vertical) or a
// row, as Qt 3's button groups were: ids are given in the order buttons are
// added unless the caller names one, checkedId() is -1 until a button is
// checked, and idClicked carries the id of a clicked button.
class OxQ3ButtonGroup : public QGroupBox {
    Q_OBJECT
public:
    OxQ3ButtonGroup(const QString& title, Qt::Orientation orientation, QWidget* parent = nullptr);

    // Adds `button` to the box; returns its id (`id`, or the next one when -1).
    int addButton(QAbstractButton* button, int id = -1);
    QAbstractButton* button(int id) const;
    int checkedId() const;
    // Checks the button with `id`; any other id changes nothing.
    void setCheckedId(int id);

Q_SIGNALS:
    void idClicked(int id);

private:
    QButtonGroup* m_group;
    int m_nextId = 0;
};
