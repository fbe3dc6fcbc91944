#pragma once

#include "brickwidgettest.h"
#include "oxbrickmaterial.h"
#include "oxbrickparam.h"
#include "oxbrickuserscene.h"
#include "oxundostack.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsView>
#include <QPointF>
#include <QString>
#include <gtest/gtest.h>
#include <memory>

namespace oxtest {

// Bricks of a material on a canvas; each brick has the parameters it is given.
template <typename Material = OxBrickMaterial> struct BrickCanvasFixture {
    BrickCanvasFixture()
    {
        registerBrickWidgetTestClasses();
        oxUndoStack->clear();
    }
    ~BrickCanvasFixture() { oxUndoStack->clear(); }
    // A brick with `inputs` float inputs ("in0" ...) then one float output "out", at pos.
    template <typename Brick = OxWidgetTestBrick> Brick* insert(QPointF pos, int inputs)
    {
        auto* brick = new Brick;
        for (int i = 0; i < inputs; ++i)
            brick->addDefaultInParameter(1, QString("in%1").arg(i), QString("In %1").arg(i), "0");
        brick->addOutParameter(1, "out", "Out", false);
        scene->insertBrick(brick, pos);
        settle();
        return brick;
    }
    // Lets the bricks build and place their connectors.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static OxBrickParam* output(OxShaderBrick* brick) { return brick->getParameter(brick->getNumParameters() - 1); }
    static void link(OxShaderBrick* to, int input, OxShaderBrick* from)
    {
        ASSERT_TRUE(to->getParameter(input)->addConnection(output(from)));
        settle();
    }

    Material material;
    QGraphicsView view;
    std::unique_ptr<OxBrickUserScene> scene = std::make_unique<OxBrickUserScene>(&material, &view, nullptr);
};

} // namespace oxtest
