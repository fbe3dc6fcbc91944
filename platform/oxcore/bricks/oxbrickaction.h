#pragma once

#include "oxcore_export.h"

#include <QAction>

class OxBrickOptionsFrame;

// An entry of a brick's context menu, made by class name from the brick's
// action list and handed the brick's options frame and the text after "::".
class OXCORE_EXPORT OxBrickAction : public QAction {
    Q_OBJECT
public:
    explicit OxBrickAction(QObject* parent = nullptr);

    // The same call under the name the options frame uses.
    void setOptionsFrame(OxBrickOptionsFrame* frame) { setBrickOptionsFrame(frame); }
    OxBrickOptionsFrame* getBrickOptionsFrame() const { return m_frame; }
    QString getArgs() const { return m_args; }

public Q_SLOTS:
    virtual void setBrickOptionsFrame(OxBrickOptionsFrame* frame);
    virtual void setArgs(const QString& args);

private:
    OxBrickOptionsFrame* m_frame = nullptr;
    QString m_args;
};
