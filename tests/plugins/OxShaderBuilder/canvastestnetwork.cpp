/*
 * Builds small shader networks for the canvas tests: makeBlock() makes loose blocks, and a Canvas
 * wires a definition, an owner and a visible client together, takes over such blocks through
 * add(), and takes the client down first.
 */
#include "canvastestnetwork.h"

#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderoutput.h"
#include "vdlightdef.h"
#include "vdmaterialdef.h"
#include "vdshaderdef.h"

#include <QTest>
#include <gtest/gtest.h>

namespace canvastest {

TShaderBlock* makeBlock(const QString& name, int x, int y, const QList<qint32>& inputTypes, const QList<qint32>& outputTypes,
                        qint32 kind)
{
    auto* block = new TShaderBlock(name, x, y, kind, name, false);
    for (int i = 0; i < inputTypes.size(); ++i)
        block->addInput(QStringLiteral("in%1").arg(i), inputTypes[i], 0);
    for (int i = 0; i < outputTypes.size(); ++i)
        block->addOutput(0, QStringLiteral("out%1").arg(i), outputTypes[i], 0, QString());
    return block;
}

Canvas::Canvas(qint32 definitionType)
{
    const QString name = QStringLiteral("Test");
    if (definitionType == VDShaderDef::Light)
        definition = std::make_unique<VDLightDef>(name, name, QString());
    else
        definition = std::make_unique<VDMaterialDef>(name, name, QString(), definitionType);
    editor = std::make_unique<TestEditor>(definition.get());
    canvas = std::make_unique<TShaderEditorClient>(nullptr, editor.get());
    canvas->resize(800, 600);
    canvas->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(canvas.get()));
}

Canvas::~Canvas()
{
    // The client holds raw pointers to the editor and the definition, so it has to go while both
    // are still alive.
    canvas.reset();
}

void Canvas::add(const QList<TShaderBlock*>& added)
{
    for (TShaderBlock* block : added)
        canvas->addBlock(block);
    canvas->grab();
    // Adding blocks must not count as an edit, so a test sees only the changes it makes itself
    // afterwards.
    canvas->modified = false;
}

void clearBlockClipboard()
{
    // Copying from a canvas without blocks replaces whatever an earlier test had copied.
    TShaderEditorClient canvas(nullptr, nullptr);
    canvas.copyBlocks();
}

} // namespace canvastest
