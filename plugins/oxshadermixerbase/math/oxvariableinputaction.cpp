/*
 * Binds a menu entry to the brick on show, choosing the target anew whenever the options frame is
 * set.
 */
#include "oxvariableinputaction.h"

#include "oxapp.h"
#include "oxbrickoptionsframe.h"
#include "oxmainwindow.h"
#include "oxshaderbrick.h"

OxVariableInputAction::OxVariableInputAction(const QString& text, const char* brickClass) : m_brickClass(brickClass)
{
    setText(text);
}

void OxVariableInputAction::setBrickOptionsFrame(OxBrickOptionsFrame* frame)
{
    OxBrickAction::setBrickOptionsFrame(frame);
    OxShaderBrick* brick = frame ? frame->getBrick() : nullptr;
    m_target = brick && brick->inherits(m_brickClass) ? brick : nullptr;
    // The frame may be set many times; without the unique connection one click would run doTrigger
    // once for each time.
    if (m_target)
        connect(this, &QAction::triggered, this, &OxVariableInputAction::doTrigger, Qt::UniqueConnection);
}

QWidget* OxVariableInputAction::dialogParent() const
{
    if (!m_target || !oxApp)
        return nullptr;
    return oxApp->getInterface();
}
