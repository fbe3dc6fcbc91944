// Reads any bytes as a custom-block file of the shader builder, with the
// fixtures' function blocks to require, and as a macro brick's attributes
// tree, both as settings text and as its stored "Code". The reader must end
// on every input, and what it accepts must be complete: each input port a
// parameter type it knows; stored code reads up to its first zero byte.
#include <cstddef>
#include <cstdint>

#include "oxbuildermacrobrick.h"
#include "oxcustomblockreader.h"
#include "oxfuzzapp.h"
#include "oxfuzzcheck.h"
#include "oxfuzzinput.h"
#include "oxsettings.h"

namespace {

void readCustomBlock(const uint8_t* data, size_t size)
{
    const QString path = OxFuzzInput::write(data, size, ".kyx");
    if (path.isEmpty())
        return;
    int tokens = 0;
    OxCustomBlockReader reader(QStringLiteral(CUSTOM_BLOCK_FUNCTIONS), [&tokens] { return QStringLiteral("t%1").arg(++tokens); });
    if (!reader.readFile(path))
        return;
    for (const OxCustomBlockPort& port : reader.ports()) {
        fuzzCheck(port.isOutput || (port.type >= 1 && port.type <= 7));
        port.defaultComponents();
    }
}

void readAttributes(const QByteArray& bytes)
{
    OxSettings tree;
    if (tree.fromString(QString::fromUtf8(bytes))) {
        OxBuilderMacroBrick brick;
        brick.setAttributes(&tree);
    }
    OxSettings macro;
    macro.setStringValue(QStringLiteral("Code"), QString::fromLatin1(bytes));
    OxSettings attributes;
    attributes.setSettingsValue(QStringLiteral("MacroBrick"), macro);
    OxBuilderMacroBrick brick;
    brick.setAttributes(&attributes);
    fuzzCheck(!brick.getCode().contains(QChar(0)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OxFuzzApp::reset();
    readCustomBlock(data, size);
    readAttributes(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    return 0;
}
