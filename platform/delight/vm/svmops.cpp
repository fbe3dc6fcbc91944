/*
 * Joins the control table and the library's table into one index range, and turns an index into a
 * text key and back.
 */
#include "svmops.h"

#include "svmlibrary.h"

#include <vector>

namespace {

// Rows must keep the order of SvmOps::Control, which indexes them: If is 1, Move is 20.
const std::vector<SvmOp> kControl = {
    {"jump", "0", "", nullptr},           {"if", "0", "f", nullptr},         {"else", "0", "", nullptr},
    {"endif", "0", "", nullptr},          {"loop", "0", "", nullptr},        {"looptest", "0", "f", nullptr},
    {"loopstep", "0", "", nullptr},       {"loopend", "0", "", nullptr},     {"break", "0", "", nullptr},
    {"continue", "0", "", nullptr},       {"function", "0", "", nullptr},    {"return", "0", "", nullptr},
    {"functionend", "0", "", nullptr},    {"illuminance", "0", "", nullptr}, {"illuminancenext", "0", "", nullptr},
    {"illuminanceend", "0", "", nullptr}, {"illuminate", "0", "", nullptr},  {"solar", "0", "", nullptr},
    {"gathernext", "0", "", nullptr},     {"paraminit", "0", "", nullptr},   {"move", "0", "", nullptr},
};

} // namespace

int SvmOps::count()
{
    return int(kControl.size() + SvmLibrary::ops().size());
}

const SvmOp& SvmOps::op(int index)
{
    // Library entries follow the 21 control rows, so index 21 is the library's entry 0; callers
    // keep index below count().
    return index < ControlCount ? kControl[size_t(index)] : SvmLibrary::ops()[size_t(index - ControlCount)];
}

std::string SvmOps::key(int index)
{
    const SvmOp& o = op(index);
    // Index 1 gives "if/0:f".
    return std::string(o.name) + "/" + o.result + ":" + o.args;
}

int SvmOps::find(const std::string& key)
{
    // Builds a key string per index until one matches, so the cost grows with the tables.
    for (int i = 0; i < count(); ++i)
        if (SvmOps::key(i) == key)
            return i;
    return -1;
}
