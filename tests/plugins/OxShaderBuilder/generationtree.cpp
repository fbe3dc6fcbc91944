/*
 * Builds a tree of counting operators under a surface root, laid out like a binary heap.
 */
#include "generationtree.h"

#include "trootblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

CountingOperator::CountingOperator(int index)
    : TShaderBlock(QStringLiteral("add%1").arg(index), 0, 0, BlockKind::BinaryOperator, QStringLiteral(" + "), false)
{
    // Both inputs start with a constant, so operators at the bottom need no feeding block.
    addInput(QStringLiteral("a"), RslType::Color, PortFlag::Required)->constant = QStringLiteral("Cs");
    addInput(QStringLiteral("b"), RslType::Color, PortFlag::Required)->constant = QStringLiteral("Cs");
    addOutput(0, QStringLiteral("Result"), RslType::Color, 0, QString());
}

void CountingOperator::GenShaderCode(QString& shaderText)
{
    ++codeRuns;
    TShaderBlock::GenShaderCode(shaderText);
}

// Needs at least one operator; the caller owns the returned blocks. With 7 operators and one
// shared, operator 6 feeds operator 2 and also input b of operator 5.
TBlockList buildGenerationTree(int operatorCount, int sharedCount)
{
    TBlockList blocks;
    auto* root = new TRootBlock(QStringLiteral("Tree"), QStringLiteral("Root"), 0, 0, RootKind::Surface);
    blocks.append(root);
    QList<CountingOperator*> operators;
    for (int i = 0; i < operatorCount; ++i)
        operators.append(new CountingOperator(i));
    for (CountingOperator* each : qAsConst(operators))
        blocks.append(each);
    operators.first()->outputs[0]->connectInput(root->inputs[0]);
    // Operator i feeds operator (i - 1) / 2: 1 and 2 feed inputs a and b of 0, and 5 feeds a of 2.
    for (int i = 1; i < operatorCount; ++i)
        operators[i]->outputs[0]->connectInput(operators[(i - 1) / 2]->inputs[(i - 1) % 2]);
    // The last operators have constant inputs; some of them take a result used elsewhere too.
    for (int k = 0; k < sharedCount; ++k)
        operators[operatorCount - 1 - 2 * k]->outputs[0]->connectInput(operators[operatorCount - 2 - 2 * k]->inputs[1]);
    return blocks;
}
