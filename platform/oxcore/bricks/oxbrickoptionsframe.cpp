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
    const bool leftSide = param && (param->isOutput() == m_rightToLeft);
    return QPoint(leftSide ? 0 : width(), getParamCenterY(param));
}

int OxBrickOptionsFrame::getParamCenterY(OxBrickParam* param) const
{
    if (!m_brick || !param)
        return 0;
    int row = 0;
    for (int i = 0; i < m_brick->getNumParameters(); ++i) {
        const OxBrickParam* shown = m_brick->getParameter(i);
        if (shown == param)
            return row * kRowHeight + kRowHeight / 2;
        if (!(m_hideAdvanced && shown->getIsAdvanced()))
            ++row;
    }
    return 0;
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
