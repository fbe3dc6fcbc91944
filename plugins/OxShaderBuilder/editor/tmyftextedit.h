#pragma once

#include <QTextEdit>

class TShaderBlock;

// The code editor of the block editors: its context menu inserts the marker
// ("%3%") of a port of `m_block`.
class TMyFTextEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit TMyFTextEdit(QWidget* parent = nullptr);

    // The standard menu with "Insert Input" and, with more than the result
    // output, "Insert Output"; each entry carries insertVariable's parameter.
    QMenu* createPortMenu();

    TShaderBlock* m_block = nullptr;

public Q_SLOTS:
    // `parameter` is an input's index, or n + i for output i (n inputs).
    void insertVariable(int parameter);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};
