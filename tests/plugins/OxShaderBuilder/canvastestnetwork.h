#pragma once

#include "tshadereditor.h"
#include "tshadereditorclient.h"

#include <QList>
#include <memory>

class TShaderBlock;
class VDShaderDef;

namespace canvastest {

// The owner of a canvas in the tests: the definition, the repository, and
// counts of what the canvas asked of it.
class TestEditor : public TShaderEditor {
public:
    explicit TestEditor(VDShaderDef* definition) : definition(definition) {}
    bool generateShaderSource(QString&, qint32) override { return false; }
    VDShaderDef* getShaderDef() const override { return definition; }
    TUserBlockList* getUserBlocks() const override { return const_cast<TUserBlockList*>(&repository); }
    void updateScrollRanges() override { ++scrollRangeUpdates; }
    void newUserVariable(TShaderEditorClient*) override { ++userVariableRequests; }

    VDShaderDef* definition;
    TUserBlockList repository;
    int scrollRangeUpdates = 0;
    int userVariableRequests = 0;
};

// A function block with inputs and outputs of the given types, named in0,
// in1 ... and out0, out1 ...
TShaderBlock* makeBlock(const QString& name, int x, int y, const QList<qint32>& inputTypes, const QList<qint32>& outputTypes,
                        qint32 kind = 2);

// A shown canvas of 800 x 600 on a definition of the given type (named
// "Test"), the owner's and the definition's lifetimes tied to it.
struct Canvas {
    explicit Canvas(qint32 definitionType = 1);
    ~Canvas();
    // Adds the blocks and measures them as painting does.
    void add(const QList<TShaderBlock*>& added);

    std::unique_ptr<VDShaderDef> definition;
    std::unique_ptr<TestEditor> editor;
    std::unique_ptr<TShaderEditorClient> canvas;
};

// Empties the process-wide block clipboard.
void clearBlockClipboard();

} // namespace canvastest
