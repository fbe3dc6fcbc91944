#pragma once

#include "tblocklist.h"
#include "tshaderblock.h"

class TRootBlock;

// A binary operator that counts how often its code is made.
class CountingOperator : public TShaderBlock {
public:
    explicit CountingOperator(int index);
    void GenShaderCode(QString& shaderText) override;
    int codeRuns = 0;
};

// A surface whose Ci is fed by a complete binary tree of `operatorCount`
// colour additions over Cs; the results of `sharedCount` operators at the
// bottom also feed an input of another operator. The first block is the root.
TBlockList buildGenerationTree(int operatorCount, int sharedCount);
