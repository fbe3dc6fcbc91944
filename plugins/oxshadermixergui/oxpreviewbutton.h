#pragma once

#include <QPushButton>
#include <QScopedPointer>

class OxPreviewNode;

// The square button that shows a brick preview: a click renders it, the
// context menu chooses the image size and, for a brick, the output shown.
class OxPreviewButton : public QPushButton {
    Q_OBJECT
public:
    explicit OxPreviewButton(QWidget* parent = nullptr);
    ~OxPreviewButton() override;

Q_SIGNALS:
    void sizeChanged();

public Q_SLOTS:
    OxPreviewNode* getPreviewNode() const;
    void setSize(int size);
    void clearIcon();
    void render();
    void sizeClicked();
    void argChanged();
    int getItemSize() const;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void addOutputMenu(QMenu* menu);

    struct Data;
    QScopedPointer<Data> d;
};
