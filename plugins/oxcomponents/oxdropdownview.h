#pragma once

#include <QAbstractItemView>
#include <QList>

class OxDropDownItem;
class QVBoxLayout;

// A tree model shown as a cascade of combo boxes, one per level: choosing an
// entry opens the next level with its children. Every choice is announced
// with activated() carrying the deepest index chosen (or, for the prompt,
// the level's own parent).
class OxDropDownView : public QAbstractItemView {
    Q_OBJECT
public:
    explicit OxDropDownView(QWidget* parent = nullptr);
    ~OxDropDownView() override;

    int getNumLevels() const { return m_items.size(); }
    OxDropDownItem* getLevel(int index) const { return m_items.value(index); }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

public Q_SLOTS:
    void doItemsLayout() override;
    virtual void madeChoice(int itemIndex, int choiceIndex);

protected:
    // Rebuilds the cascade below level `itemIndex` (-1: from the root) for
    // the choice of child `row` of that level (-1: its prompt).
    virtual void showLevel(int itemIndex, int row, const QString& prompt);

    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;

private:
    int metric(int offset) const;
    void fitHeight();

    QList<OxDropDownItem*> m_items;
    QVBoxLayout* m_comboLayout;
};
