/*
 * Connector positions follow from a parameter's row and the layout direction; updateConnections
 * tells listeners to ask for them again after a change.
 */
#include "oxbrickoptionsframe.h"

#include "oxbrickparam.h"
#include "oxshaderbrick.h"

namespace {
const int kRowHeight = 20;
}

OxBrickOptionsFrame::OxBrickOptionsFrame(QWidget* parent) : QFrame(parent) {}

void OxBrickOptionsFrame::setBrick(OxShaderBrick* brick)
{
    m_brick = brick;
    emit updateConnections();
}

QPoint OxBrickOptionsFrame::getParamPosition(OxBrickParam* param) const
{
    // An output goes left when the layout runs right to left, an input when it does not; a null
    // parameter gets the right edge.
    const bool leftSide = param && (param->isOutput() == m_rightToLeft);
    return QPoint(leftSide ? 0 : width(), getParamCenterY(param));
}

int OxBrickOptionsFrame::getParamCenterY(OxBrickParam* param) const
{
    if (!m_brick || !param)
        return 0;
    const int row = m_brick->findParameterIndex(param);
    // Row 2 has its centre at 2 * 20 + 10 = 50; a parameter the brick does not list gives 0.
    return row < 0 ? 0 : row * kRowHeight + kRowHeight / 2;
}

void OxBrickOptionsFrame::setIsRightToLeft(bool rightToLeft)
{
    if (rightToLeft == m_rightToLeft)
        return;
    m_rightToLeft = rightToLeft;
    emit updateConnections();
}

void OxBrickOptionsFrame::setHideAdvanced(bool hide)
{
    if (hide == m_hideAdvanced)
        return;
    m_hideAdvanced = hide;
    emit hideAdvancedChanged();
    emit updateConnections();
}
