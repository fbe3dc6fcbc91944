#pragma once

#include "oxcore_export.h"

#include <QToolButton>

class QMenu;

// A button that opens a menu of items and shows the item chosen, cut short
// with "…" when the button is too narrow for it.
class OXCORE_EXPORT OxMenuButton : public QToolButton {
    Q_OBJECT
public:
    // Any other style shows the text with the menu arrow.
    enum ButtonStyle { TextOnly = 0, IconOnly = 1, TextBesideIcon = 2, TextWithArrow = 3 };

    OxMenuButton(QWidget* parent = nullptr, const QString& name = QString(), const QString& text = QString());

    void setButtonStyle(int style);
    // Inserts an item at `index` (-1 appends); `id` is given back by getItemId.
    void insertItem(const QString& text, int id = -1, int index = -1);
    void removeItemAt(int index);
    void clear();
    int count() const;
    int getItemId(int index) const;
    QString getItemText(int index) const;
    int getCurrentIndex() const { return m_current; }
    // Selects an item as if chosen, without emitting menuIndexSelected.
    void selectItemAt(int index);

Q_SIGNALS:
    void menuIndexSelected(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private Q_SLOTS:
    void chosen(QAction* action);

private:
    QMenu* m_menu;
    int m_current = -1;
    QString m_emptyText;
};
