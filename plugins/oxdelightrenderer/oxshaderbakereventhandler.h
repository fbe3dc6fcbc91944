#pragma once

#include <QObject>

// Handles bake events on the GUI thread: the one instance lives there.
class OxShaderBakerEventHandler : public QObject {
    Q_OBJECT
public:
    static OxShaderBakerEventHandler* instance();
    bool event(QEvent* e) override;
};
