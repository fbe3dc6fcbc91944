#pragma once

#include <QString>

class TShaderBlock;

// Why code generation stopped: either the block that failed, its error text
// set, or a message of its own for faults inside the generator.
class ShaderGenerationError {
public:
    explicit ShaderGenerationError(TShaderBlock* block) : failedBlock(block) {}
    explicit ShaderGenerationError(const QString& message) : ownMessage(message) {}

    // The failing block, null for a message of the generator's own.
    TShaderBlock* block() const { return failedBlock; }
    // The block's error text, else the message.
    QString message() const;

private:
    TShaderBlock* failedBlock = nullptr;
    QString ownMessage;
};
