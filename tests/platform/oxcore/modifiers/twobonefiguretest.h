#pragma once

#include "oxbone.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QString>
#include <gtest/gtest.h>

// A fixture for a figure of two bones of one length stacked up the Y axis:
// the lower bone turns at the upper bone's end. A test's SetUp gives the
// bones their objects and modifiers, then adds the figure to the scene.
class TwoBoneFigureTest : public ::testing::Test {
protected:
    void buildFigure(float boneLength)
    {
        m_figure = new OxSkeleton(QStringLiteral("figure"));
        m_upper = new OxBone(QStringLiteral("upper"));
        m_lower = new OxBone(QStringLiteral("lower"));
        m_figure->addNodeChild(m_upper);
        m_upper->addNodeChild(m_lower);
        m_upper->setEndPoint(OxVec3(0, boneLength, 0));
        m_lower->setOrigin(OxVec3(0, boneLength, 0));
        m_lower->setEndPoint(OxVec3(0, 2 * boneLength, 0));
    }

    OxScene m_scene;
    OxSkeleton* m_figure = nullptr;
    OxBone* m_upper = nullptr;
    OxBone* m_lower = nullptr;
};
