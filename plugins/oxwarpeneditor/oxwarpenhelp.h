#pragma once

#include <QString>

class QWidget;

// Registers the editor's widgets with the application's online help.
class OxWarpenHelp {
public:
    static void set(QWidget* widget, const QString& title, const QString& whatsThis);
};
