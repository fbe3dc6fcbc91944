// A level of detail added to an imported prop, as a user meets it in the window.
#include "ox3dviewport.h"
#include "oxapplicationtest.h"

#include "oxenumproperty.h"
#include "oxenumpropertywgt.h"
#include "oxenumslider.h"
#include "oxmainwindow.h"
#include "oxmrmshape.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxtestfolder.h"

#include <QFile>
#include <QTextStream>

namespace {

using DynLodInTheWindow = oxtest::ApplicationTest;

// The sample figure's mesh without the faces of its head.
bool writeHeadlessMan(const QString& path)
{
    // The source is opened first: if that fails, the || stops there and no target file is created.
    QFile source(QStringLiteral(NUVORA_SOURCE_DIR "/examples/sample/Runtime/Geometries/sample/blockman.obj"));
    QFile target(path);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text) || !target.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream in(&source), out(&target);
    bool head = false;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // A group line switches the flag on or off for the faces after it: "g head" sets it, the
        // next group of another name clears it. Vertex lines are still copied, since OBJ faces
        // refer to vertices by position and dropping some would shift the indices of the remaining
        // groups.
        if (line.startsWith(QLatin1String("g ")))
            head = line == QLatin1String("g head");
        if (!(head && line.startsWith(QLatin1String("f "))))
            out << line << '\n';
    }
    return true;
}

// The slider of the visible row of the choice `property` in `pane`; null
// when it has none.
const OxEnumSlider* choiceRowOf(const QWidget* pane, OxProperty* property)
{
    // A null pane gives an empty list, so the loop does not run and the result is null.
    for (OxEnumPropertyWgt* row : pane ? pane->findChildren<OxEnumPropertyWgt*>() : QList<OxEnumPropertyWgt*>())
        if (row->isVisible() && row->getProperties().contains(property))
            return row->getEnumSlider();
    return nullptr;
}

// The share of pixels of `a` and `b` that differ.
double difference(const QImage& a, const QImage& b)
{
    // Pictures of unequal size count as wholly different. Two null images have equal sizes, so the
    // null check is needed too; it also keeps the division below from dividing by zero.
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    // With 50 differing pixels in a 200 by 100 picture this is 50 / 20000 = 0.0025, above the
    // 0.001 that the test takes as a visible change.
    return double(differing) / (a.width() * a.height());
}

TEST_F(DynLodInTheWindow, aCoarserMeshBecomesALevelOfThePropThatThePictureFollows)
{
    OxTestFolder folder;
    const QString coarser = folder.filePath("headless.obj");
    ASSERT_TRUE(writeHeadlessMan(coarser));
    importFile(QStringLiteral(NUVORA_SOURCE_DIR "/examples/sample/Runtime/Geometries/sample/blockman.obj"));
    // The prop is taken to be the last node of the scene, right after its import.
    OxNode* prop = oxScene->getNode(oxScene->getNumNodes() - 1);
    ASSERT_TRUE(prop && prop->getObject()) << "the imported prop";
    oxScene->selectOnly(prop);
    // The camera is framed before the base picture and not moved by the test afterwards, so the
    // later pictures can be compared with it pixel by pixel.
    viewport()->frameCamera();
    settle();
    QImage base;
    oxtest::grabWindowOnceDrawn(window, viewport(), &base, [](const QImage& shown) { return !shown.isNull(); });

    OxQuestions::reset();
    // The answers are queued before the menu is triggered: the mesh file, then the name, which
    // comes back below as the new level's item.
    OxQuestions::queueFile(coarser);
    OxQuestions::queueText(QStringLiteral("Low"));
    triggerMenu(QStringLiteral("Edit/Add Level of Detail..."));
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
    auto* shape = qobject_cast<OxMRMShape*>(prop->getObject()->getCurrentShape());
    ASSERT_NE(shape, nullptr);
    OxEnumProperty* levels = shape->getMRMControl();
    // Adding the level also makes it the current one, without a choice by the user.
    EXPECT_EQ(levels->getStringValue(), QStringLiteral("Low"));

    ASSERT_EQ(levels->getNumItems(), 2);
    EXPECT_EQ(levels->getItem(0), QStringLiteral("Base"));
    // The pane's row is checked apart from the property, as it could show a stale list or index
    // while the property is right.
    const OxEnumSlider* row = choiceRowOf(showPane(QStringLiteral("Parameters")), levels);
    ASSERT_NE(row, nullptr) << "the Parameters pane shows the prop's level control";
    EXPECT_EQ(row->getNumValues(), 2);
    EXPECT_EQ(row->getItem(0), QStringLiteral("Base"));
    EXPECT_EQ(row->getItem(1), QStringLiteral("Low"));
    EXPECT_EQ(row->getIndex(), 1);
    // The grab is given the same threshold as the expectation after it, so a picture still showing
    // the base mesh is not taken as the drawn one.
    QImage low;
    oxtest::grabWindowOnceDrawn(window, viewport(), &low,
                                [&base](const QImage& shown) { return difference(shown, base) > 0.001; });
    screenshot(QStringLiteral("low"));
    EXPECT_GT(difference(low, base), 0.001) << "the head is gone at the level Low";

    // Going back to index 0 shows that the base mesh was kept beside the coarser one.
    typeInParameters(levels, QStringLiteral("Base"));
    EXPECT_EQ(levels->getValue(), 0) << "Base chosen in the Parameters pane";
    QImage again;
    oxtest::grabWindowOnceDrawn(window, viewport(), &again,
                                [&base](const QImage& shown) { return difference(shown, base) < 0.001; });
    EXPECT_LT(difference(again, base), 0.001) << "Base shows the whole prop again";
    screenshot(QStringLiteral("base"));
}

} // namespace
