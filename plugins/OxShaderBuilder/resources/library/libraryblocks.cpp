/*
 * Carries the built-in user blocks as shading-language text and turns them into block files. Each
 * file comes from a temporary function or macro object whose prototype is filled in and then
 * saved. The skin macro is also made as a bare block for a canvas; both forms take their code and
 * inputs from the same constants, so a change reaches both.
 */
#include "libraryblocks.h"

#include "tfunction.h"
#include "tmacro.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"

#include <QDir>
#include <vector>

namespace {

struct BlockInput {
    const char* name;
    qint32 type;
};

struct LibraryFunction {
    // Becomes the base name of the block file, while `name` is the block's name and the name of
    // the function that `body` defines.
    const char* key;
    const char* name;
    qint32 resultType;
    // These repeat the parameter list written in `body`, in the same order and with the same
    // types; a change to one needs the same change in the other.
    std::vector<BlockInput> inputs;
    const char* body;
};

// In oxClamp the maximum wins when the limits are crossed: Value 5, Min 8, Max 3 gives max 8, then
// min 3. The weights in oxColorVal add up to 1, so a gray keeps its value. With an empty map name
// oxEnvironment gives black, but oxTexture gives the tint.
const LibraryFunction libraryFunctions[] = {
    {"OXCLAMP_FUNC",
     "oxClamp",
     RslType::Float,
     {{"Value", RslType::Float}, {"Min", RslType::Float}, {"Max", RslType::Float}},
     "float oxClamp( float Value; float Min; float Max )\n{\n\treturn min( max( Value, Min ), Max );\n}\n"},
    {"OXCOLORVAL_FUNC",
     "oxColorVal",
     RslType::Float,
     {{"Color", RslType::Color}},
     "float oxColorVal( color Color )\n{\n\treturn 0.299 * comp( Color, 0 ) + 0.587 * comp( Color, 1 ) + 0.114 * comp( Color, 2 "
     ");\n}\n"},
    {"OXENVIRONMENT_FUNC",
     "oxEnvironment",
     RslType::Color,
     {{"EnvMap", RslType::String}, {"Strength", RslType::Float}, {"Nn", RslType::Normal}, {"In", RslType::Vector}},
     "color oxEnvironment( string EnvMap; float Strength; normal Nn; vector In )\n{\n\tcolor C = 0;\n\tif( EnvMap != \"\" )\n"
     "\t\tC = Strength * color environment( EnvMap, reflect( In, Nn ) );\n\treturn C;\n}\n"},
    {"OXFLOATTOCOLOR_FUNC",
     "oxFloatToColor",
     RslType::Color,
     {{"Value", RslType::Float}},
     "color oxFloatToColor( float Value )\n{\n\treturn color( Value, Value, Value );\n}\n"},
    {"OXNORMAL_FUNC",
     "oxNormal",
     RslType::Normal,
     {{"Nn", RslType::Normal}, {"In", RslType::Vector}},
     "normal oxNormal( normal Nn; vector In )\n{\n\treturn faceforward( normalize( Nn ), In );\n}\n"},
    {"OXTEXTURE_FUNC",
     "oxTexture",
     RslType::Color,
     {{"Map", RslType::String}, {"S", RslType::Float}, {"T", RslType::Float}, {"Tint", RslType::Color}},
     "color oxTexture( string Map; float S; float T; color Tint )\n{\n\tcolor C = Tint;\n\tif( Map != \"\" )\n"
     "\t\tC = Tint * color texture( Map, S, T );\n\treturn C;\n}\n"},
};

// Skin: diffuse color, a sheen that grows toward the silhouette and a soft highlight.
const char* const skinCode = "(%2% * %1% * diffuse( \xc2\xa7"
                             "1\xc2\xa7 ) + %3% * pow( 1 - abs( \xc2\xa7"
                             "1\xc2\xa7 . normalize( -I ) ), 3 ) + %4% * specular( \xc2\xa7"
                             "1\xc2\xa7, -normalize( I ), %5% ))";
// Defines the normal that skinCode reads three times under the same marked number. The literals
// are split after the escape bytes because a hex escape would take the digit 1 that follows as
// part of itself. Both texts must be read as UTF-8.
const char* const skinInitializeCode = "normal \xc2\xa7"
                                       "1\xc2\xa7 = faceforward( normalize( N ), I );\n";

struct SkinInput {
    const char* name;
    qint32 type;
    const char* defaultValue;
};
// The order gives the placeholders of skinCode their meaning: %1% is SkinColor, %2% Diffuse, %3%
// SheenColor, %4% Specular and %5% Roughness.
const SkinInput skinInputs[] = {{"SkinColor", RslType::Color, "color( 0.9, 0.65, 0.55 )"},
                                {"Diffuse", RslType::Float, "0.8"},
                                {"SheenColor", RslType::Color, "color( 0.25, 0.1, 0.08 )"},
                                {"Specular", RslType::Float, "0.2"},
                                {"Roughness", RslType::Float, "0.3"}};

// Expects a block without inputs, since the placeholders count from the first one.
void addSkinInputs(TShaderBlock* block)
{
    for (const SkinInput& input : skinInputs)
        block->addInput(QLatin1String(input.name), input.type, PortFlag::DefaultArgument | PortFlag::MacroVariable)
            ->defaultValue = QLatin1String(input.defaultValue);
}

bool saveBlock(TUserBlock& block, const char* description)
{
    block.prototype->description = QLatin1String(description);
    return block.save();
}

} // namespace

// The folder must exist, as saving does not create it. Files written before a failure stay there.
bool writeLibraryBlocks(const QString& folder)
{
    const QDir dir(folder);
    for (const LibraryFunction& function : libraryFunctions) {
        TFunction block(function.resultType, dir.filePath(QLatin1String(function.key) + QStringLiteral(".oxb")),
                        QLatin1String(function.name), QString(), QLatin1String(function.name));
        // The function's whole definition goes into the initialize code; the evaluate code is left
        // alone.
        block.prototype->initializeCode = QLatin1String(function.body);
        for (const BlockInput& input : function.inputs)
            block.prototype->addInput(QLatin1String(input.name), input.type, PortFlag::Required);
        if (!saveBlock(block, "A function of the built-in library."))
            return false;
    }
    TMacro skin(QString::fromUtf8(skinCode), dir.filePath(QStringLiteral("VDSKIN_MACRO.oxb")), QStringLiteral("Skin"),
                RslType::Color, QString::fromUtf8(skinInitializeCode), 1, QString());
    addSkinInputs(skin.prototype);
    return saveBlock(skin, "Skin: diffuse color, a sheen toward the silhouette and a soft highlight.");
}

TShaderBlock* newSkinMacroBlock()
{
    auto* block = new TShaderBlock(QStringLiteral("Skin"), 0, 0, BlockKind::Macro, QString::fromUtf8(skinCode), true);
    block->initializeCode = QString::fromUtf8(skinInitializeCode);
    block->macroCount = 1;
    addSkinInputs(block);
    // A user block's constructor adds this output itself, but a bare block has to be given it.
    block->addOutput(0, QStringLiteral("Result"), RslType::Color, 0, QString());
    return block;
}
