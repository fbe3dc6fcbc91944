#pragma once

#include "tblocklist.h"
#include "userblocklibrary.h"

#include <QString>
#include <QtGlobal>

class TParameterBlock;
class TRootBlock;
class TShaderBlock;
class TShaderInput;
class TShaderOutput;

// A small network built by a test, generated from one of its roots. It owns its blocks.
class GenerationNetwork {
public:
    GenerationNetwork() = default;
    ~GenerationNetwork();
    GenerationNetwork(const GenerationNetwork&) = delete;
    GenerationNetwork& operator=(const GenerationNetwork&) = delete;

    // Takes ownership of a block made by the test.
    template <class Block> Block* add(Block* block)
    {
        blocks.append(block);
        return block;
    }
    TRootBlock* root(qint32 rootKind, const QString& caption = QStringLiteral("Checked"));
    // A root whose required inputs are fed by the globals of their names.
    TRootBlock* fedRoot(qint32 rootKind, const QString& caption);
    TShaderBlock* block(const QString& name, qint32 kind, const QString& evaluateCode);
    // The variable block of a global such as "Cs" or "P".
    TShaderOutput* global(const QString& variable, qint32 type);
    // An output of the network's user-parameter block, made on first use.
    TShaderOutput* parameter(const QString& variable, qint32 type, const QString& defaultValue);
    // A binary operator with inputs a and b required, c and d optional, all variants.
    TShaderBlock* binaryOperator(const QString& name, const QString& operatorText);
    // A surface root fed by the operator "First", which "Second" feeds and which feeds "Second".
    TRootBlock* cyclicRoot();
    static void connect(TShaderOutput* output, TShaderInput* input);

    // Hands the blocks over to the caller, who then owns them.
    TBlockList takeBlocks()
    {
        TBlockList taken = blocks;
        blocks.clear();
        return taken;
    }

    // Resets every block and generates the shader of `root`.
    QString generate(TRootBlock* root, const TUserBlockList* userBlocks = nullptr);
    // The message of the failure generating `root`, empty when it succeeds.
    QString failure(TRootBlock* root);

    TBlockList blocks;

private:
    TParameterBlock* parameters = nullptr;
};
