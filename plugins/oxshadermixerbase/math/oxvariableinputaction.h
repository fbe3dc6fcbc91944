#pragma once

#include "oxbrickaction.h"
#include "oxshaderbrick.h"

#include <QPointer>

// A menu entry of a brick with a variable number of inputs. It keeps the
// shown brick as its target only when the brick is of `brickClass`, and
// triggers only then; without a main window it does nothing.
class OxVariableInputAction : public OxBrickAction {
    Q_OBJECT
public:
    OxShaderBrick* getTarget() const { return m_target; }

public Q_SLOTS:
    void setBrickOptionsFrame(OxBrickOptionsFrame* frame) override;
    virtual void doTrigger() = 0;

protected:
    OxVariableInputAction(const QString& text, const char* brickClass);
    // The main window to ask on, or null when there is no target or no window.
    QWidget* dialogParent() const;

private:
    const char* const m_brickClass;
    QPointer<OxShaderBrick> m_target;
};
