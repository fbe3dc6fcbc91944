#pragma once

#include <QScrollArea>

// The scroll view of the editor's results and comparison, panned by dragging.
class LuLayerResultView : public QScrollArea {
    Q_OBJECT
public:
    explicit LuLayerResultView(QWidget* parent = nullptr, const QString& name = QString());
};
