#pragma once

#include "oxcore_export.h"

#include <QFrame>
#include <QPointer>

class OxBrickParam;
class OxShaderBrick;

// The widget that edits one brick inside its frame on the mixer's canvas.
// It tells the canvas where each parameter's connector goes: outputs on the
// side the layout flows to (the left when right to left), inputs opposite.
class OXCORE_EXPORT OxBrickOptionsFrame : public QFrame {
    Q_OBJECT
public:
    explicit OxBrickOptionsFrame(QWidget* parent = nullptr);

public Q_SLOTS:
    void setBrickFrame(QWidget* frame) { m_brickFrame = frame; }
    QWidget* getBrickFrame() const { return m_brickFrame; }
    virtual void setBrick(OxShaderBrick* brick);
    OxShaderBrick* getBrick() const { return m_brick; }
    // The connector centre of `param` in this widget's coordinates.
    virtual QPoint getParamPosition(OxBrickParam* param) const;
    // The height of the middle of the row that shows `param`; by default the
    // parameters stand in rows of equal height, in order, each with its
    // connector (hiding advanced parameters hides only their editors).
    virtual int getParamCenterY(OxBrickParam* param) const;
    virtual int getConnectorSize() const { return 10; }
    bool isRightToLeft() const { return m_rightToLeft; }
    virtual void setIsRightToLeft(bool rightToLeft);
    bool hidesAdvanced() const { return m_hideAdvanced; }
    virtual void setHideAdvanced(bool hide);

Q_SIGNALS:
    void hideAdvancedChanged();
    void updateConnections();

private:
    QPointer<QWidget> m_brickFrame;
    QPointer<OxShaderBrick> m_brick;
    bool m_rightToLeft = true;
    bool m_hideAdvanced = false;
};
