#include "oxbinaryoptable.h"

namespace OxBinaryOpTable {

namespace {
constexpr int F = 1, C = 2, P = 3, V = 4, N = 5;
} // namespace

// clang-format off
const Operation operations[kOperationCount] = {
    {"Add", {F, C, P, V, N}, "%1= %2 + %3;", "%1= %2 + %3;", "%1= %2 + %3;"},
    {"Subtract", {F, C, P, V, N}, "%1= %2 - %3;", "%1= %2 - %3;", "%1= %2 - %3;"},
    {"Multiply", {F, C, P, V, N}, "%1= %2 * %3;", "%1= %2 * %3;", "%1= %2 * %3;"},
    {"Divide", {F, C, P, V, N},
     "%1= %2 / ((%3 == 0)? 0.0001 : %3);",
     "%1= %2 / ((%3 == 0)? 0.0001 : %3);",
     "%1= %2 / ((%3 == 0)? 0.0001 : %3);"},
    {"Min", {F, C, P, V, N}, "%1 = min(%2,%3);", "%1 = min(%2,%3);", "%1 = min(%2,%3);"},
    {"Max", {F, C, P, V, N}, "%1 = max(%2,%3);", "%1 = max(%2,%3);", "%1 = max(%2,%3);"},
    {"Dot Product", {F, F, F, F, F},
     "%1= point(%2) . point(%3);",
     "%1= point(%2) . point(%3);",
     "%1= %2 . %3;"},
    {"Cross Product", {V, C, P, V, N},
     "%1= vector(%2) ^ vector(%3);",
     "%1= color (vector(%2) ^ vector(%3));",
     "%1= %2 ^ %3;"},
    {"Mod", {F, C, P, V, N},
     "%1 = mod(%2,%3);",
     "%1 = color(mod(comp(%2,0),comp(%3,0)),mod(comp(%2,1),comp(%3,1)),mod(comp(%2,2),comp(%3,2)));",
     "%1 = %type(mod(xcomp(%2),xcomp(%3)),mod(ycomp(%2),ycomp(%3)),mod(zcomp(%2),zcomp(%3)));"},
    {"Gain", {F, C, P, V, N},
     "%1 = oxBinaryOpGain(%2,%3);",
     "%1 = color(oxBinaryOpGain(comp(%2,0),comp(%3,0)),oxBinaryOpGain(comp(%2,1),comp(%3,1)),oxBinaryOpGain(comp(%2,2),comp(%3,2)));",
     "%1 = %type(oxBinaryOpGain(xcomp(%2),xcomp(%3)),oxBinaryOpGain(ycomp(%2),ycomp(%3)),oxBinaryOpGain(zcomp(%2),zcomp(%3)));"},
    {"Step", {F, C, P, V, N},
     "%1 = step(%2,%3);",
     "%1 = color(step(comp(%2,0),comp(%3,0)),step(comp(%2,1),comp(%3,1)),step(comp(%2,2),comp(%3,2)));",
     "%1 = %type(step(xcomp(%2),xcomp(%3)),step(ycomp(%2),ycomp(%3)),step(zcomp(%2),zcomp(%3)));"},
    {"Smooth Step", {F, C, P, V, N},
     "%1 = smoothstep(%2,1,%3);",
     "%1 = color(smoothstep(comp(%2,0),1,comp(%3,0)),smoothstep(comp(%2,1),1,comp(%3,1)),smoothstep(comp(%2,2),1,comp(%3,2)));",
     "%1 = %type(smoothstep(xcomp(%2),1,xcomp(%3)),smoothstep(ycomp(%2),1,ycomp(%3)),smoothstep(zcomp(%2),1,zcomp(%3)));"},
    {"Filter Step", {F, C, P, V, N},
     "%1 = filterstep(%2,%3);",
     "%1 = color(filterstep(comp(%2,0),comp(%3,0)),filterstep(comp(%2,1),comp(%3,1)),filterstep(comp(%2,2),comp(%3,2)));",
     "%1 = %type(filterstep(xcomp(%2),xcomp(%3)),filterstep(ycomp(%2),ycomp(%3)),filterstep(zcomp(%2),zcomp(%3)));"},
    {"Pow", {F, C, P, V, N},
     "%1 = pow(%2,%3);",
     "%1 = color( pow( comp(%2,0),comp(%3,0) ),pow( comp(%2,1),comp(%3,1) ),pow( comp(%2,2),comp(%3,2) ) );",
     "%1 = %type( pow( xcomp(%2),xcomp(%3) ),pow( ycomp(%2),ycomp(%3) ),pow( zcomp(%2),zcomp(%3) ) );"},
    {"Gain", {F, C, P, V, N},
     "%1 = oxBinaryOpGain(%2,%3);",
     "%1 = color(oxBinaryOpGain(comp(%2,0),comp(%3,0)),oxBinaryOpGain(comp(%2,1),comp(%3,1)),oxBinaryOpGain(comp(%2,2),comp(%3,2)));",
     "%1 = %type(oxBinaryOpGain(xcomp(%2),xcomp(%3)),oxBinaryOpGain(ycomp(%2),ycomp(%3)),oxBinaryOpGain(zcomp(%2),zcomp(%3)));"},
    {"Bias", {F, C, P, V, N},
     "%1 = oxBinaryOpBias(%2,%3);",
     "%1 = color(oxBinaryOpBias(comp(%2,0),comp(%3,0)),oxBinaryOpBias(comp(%2,1),comp(%3,1)),oxBinaryOpBias(comp(%2,2),comp(%3,2)));",
     "%1 = %type(oxBinaryOpBias(xcomp(%2),xcomp(%3)),oxBinaryOpBias(ycomp(%2),ycomp(%3)),oxBinaryOpBias(zcomp(%2),zcomp(%3)));"},
};
// clang-format on

const char* codeTemplate(int op, int valueType)
{
    const Operation& operation = operations[op];
    switch (valueType) {
    case 0:
        return operation.floatCode;
    case 1:
        return operation.colorCode;
    default:
        return operation.tripleCode;
    }
}

} // namespace OxBinaryOpTable
