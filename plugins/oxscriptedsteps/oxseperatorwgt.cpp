/*
 * Draws a sunken horizontal rule in a strip six pixels high.
 */
#include "oxseperatorwgt.h"

OxSeperatorWgt::OxSeperatorWgt(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::HLine | QFrame::Sunken);
    setLineWidth(1);
    setFixedHeight(6);
}
