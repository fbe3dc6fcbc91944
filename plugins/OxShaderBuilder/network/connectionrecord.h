#pragma once

class TShaderInput;
class TShaderOutput;

// One connection of a written block; the file writers turn the pair into
// block and port indices.
struct ConnectionRecord {
    TShaderOutput* output;
    TShaderInput* input;
};
