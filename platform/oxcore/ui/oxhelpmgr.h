#pragma once

#include "oxcore_export.h"

#include <QObject>
#include <QString>

class OxAction;
class QWidget;

// Gives actions and widgets their online help: tool tip, status tip and the
// "What's This?" text.
class OXCORE_EXPORT OxHelpMgr : public QObject {
    Q_OBJECT
public:
    explicit OxHelpMgr(QObject* parent = nullptr);

    // Help from the action's text and description.
    void setOnlineHelp(OxAction* action);
    void setOnlineHelp(QWidget* widget, const QString& title, const QString& whatsThis, const QString& statusTip = QString(),
                       const QString& toolTip = QString());
    // The widget's help through the application's help manager; nothing
    // happens in a run without one.
    static void setWidgetHelp(QWidget* widget, const QString& title, const QString& whatsThis);

    // The help text stored under `key` ("PresetPoseNode" ...); empty for a
    // key without one. Scripts show it as what's-this help.
    Q_INVOKABLE QString getHelpString(const QString& key) const;

    // The "What's This?" text built from a title and a body.
    static QString whatsThisText(const QString& title, const QString& text);
};
