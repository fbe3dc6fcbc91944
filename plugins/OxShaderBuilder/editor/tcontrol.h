#pragma once

#include <QWidget>

// The plain control of the editor's windows: a widget taking focus by click.
class TControl : public QWidget {
    Q_OBJECT
public:
    explicit TControl(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
};
