/*
 * Holds the state behind the Ri calls: a stack of open blocks, and either a writer that receives
 * requests as RIB text or a renderer, chosen once in the constructor. allowed() and pop() check a
 * request against the stack, parseParams() turns its token and value arrays into a DlParamList,
 * and writeRequest() appends its text to the file. Faults go through report() to one handler, and
 * the checks then return false or drop the parameter. The current context and the handler are
 * shared by the process, while the supplied arrays are set per thread.
 */
#include "dlcontext.h"

#include "dlrenderer.h"
#include "dlsavefilewriter.h"

#include <QString>

#include <atomic>
#include <mutex>

namespace {
DlContext* currentContext = nullptr;
std::atomic<RtErrorHandler> errorHandler{&RiErrorPrint};
// Not recursive: a handler must not lead back into report() on the same thread.
std::mutex errorMutex;
thread_local const std::vector<DlContext::SuppliedArray>* suppliedArrays = nullptr;

// How a value array of this type is laid out in memory.
DlType storedAs(DlType type)
{
    // Types without a case of their own lie in memory as plain floats, so a replayed array of
    // floats matches them all.
    switch (type) {
    case DlType::Integer:
    case DlType::String:
    case DlType::Pointer:
        return type;
    default:
        return DlType::Float;
    }
}

const char* blockName(DlContext::Block b)
{
    // Indexed by DlContext::Block, so the order here must follow the enum.
    static const char* const names[] = {"Begin", "Frame", "World", "Attribute", "Transform", "Solid", "Object", "Motion"};
    return names[b];
}
} // namespace

DlContext* DlContext::current()
{
    return currentContext;
}
void DlContext::setCurrent(DlContext* context)
{
    currentContext = context;
}

const std::vector<DlContext::SuppliedArray>* DlContext::setSuppliedArrays(const std::vector<SuppliedArray>* arrays)
{
    // After the swap the parameter holds the previous pointer, which the caller can put back when
    // its replay ends. Only the pointer is kept, so the vector must outlive its use here.
    std::swap(arrays, suppliedArrays);
    return arrays;
}

void DlContext::setErrorHandler(RtErrorHandler handler)
{
    errorHandler = handler ? handler : &RiErrorPrint;
}

void DlContext::report(int code, int severity, const std::string& message)
{
    // Renderer threads report too; handlers are called one at a time.
    std::lock_guard<std::mutex> lock(errorMutex);
    // The handler takes a mutable char pointer, so it gets its own terminated copy, valid only
    // during the call.
    std::vector<char> text(message.begin(), message.end());
    text.push_back('\0');
    errorHandler.load()(code, severity, text.data());
}

DlContext::DlContext(const char* ribFile)
{
    if (ribFile && *ribFile) {
        // The file appears complete at RiEnd, or not at all.
        m_rib = std::make_unique<DlSaveFileWriter>(QString::fromLocal8Bit(ribFile).toStdString());
        if (!m_rib->open()) {
            report(RIE_NOFILE, RIE_ERROR, "RiBegin: " + m_rib->error());
            // From here on neither a writer nor a renderer exists: isWritingRib() is false and
            // renderer() is null as well.
            m_rib.reset();
        } else {
            writeRib("version 3.04\n");
        }
    } else {
        m_renderer = std::make_unique<DlRenderer>();
    }
}

DlContext::~DlContext()
{
    // Commits only when every write succeeded; after a failure, which was already reported, the
    // writer is destroyed without a commit.
    if (m_rib && !m_rib->failed() && !m_rib->commit())
        report(RIE_SYSTEM, RIE_ERROR, "RiEnd: " + m_rib->error());
}

bool DlContext::allowed(const char* request, Scope scope)
{
    // True at any depth within the world, for example with Begin, World, Attribute on the stack,
    // not just when World is innermost.
    const bool inWorld = inBlock(WorldBlock);
    if (scope == OptionScope && inWorld) {
        report(RIE_NOTOPTIONS, RIE_ERROR, std::string("Ri") + request + ": not allowed inside the world block");
        return false;
    }
    if (scope == WorldScope && !inWorld) {
        report(RIE_NOTPRIMS, RIE_ERROR, std::string("Ri") + request + ": only allowed inside the world block");
        return false;
    }
    return true;
}

void DlContext::push(Block block)
{
    m_blocks.push_back(block);
}

// A mismatch leaves the stack as it was. With World and then Attribute open, popping World reports
// "no matching WorldBegin (innermost block is Attribute)", and Attribute stays open.
bool DlContext::pop(Block block, const char* request)
{
    if (m_blocks.empty() || m_blocks.back() != block) {
        std::string message = std::string("Ri") + request + ": no matching " + blockName(block) + "Begin";
        if (!m_blocks.empty())
            message += std::string(" (innermost block is ") + blockName(m_blocks.back()) + ")";
        report(RIE_NESTING, RIE_ERROR, message);
        return false;
    }
    m_blocks.pop_back();
    return true;
}

bool DlContext::inBlock(Block block) const
{
    for (Block b : m_blocks)
        if (b == block)
            return true;
    return false;
}

// A fault in one parameter skips just that one, and the rest of the list is still read. Numbers
// and strings are copied, so the caller may reuse those arrays afterwards; a Pointer value is kept
// as the bare address.
DlParamList DlContext::parseParams(const DlDeclarations& declarations, const char* request, int n, RtToken tokens[],
                                   RtPointer params[], const DlPrimCounts& counts, const std::string& scope)
{
    DlParamList list;
    if (n > 0 && (!tokens || !params)) {
        report(RIE_MISSINGDATA, RIE_ERROR, std::string("Ri") + request + ": parameter list without tokens or values");
        return list;
    }
    for (int k = 0; k < n; ++k) {
        if (!tokens[k]) {
            report(RIE_BADTOKEN, RIE_ERROR, std::string("Ri") + request + ": null token in parameter list");
            continue;
        }
        DlParam p;
        p.spelled = tokens[k];
        p.decl = declarations.lookup(p.spelled, &p.name, scope);
        // The call goes on without it: a parameter nobody declared cannot change what it does.
        if (!p.decl.valid) {
            report(RIE_BADTOKEN, RIE_WARNING,
                   std::string("Ri") + request + ": unknown parameter \"" + p.spelled + "\" is ignored");
            continue;
        }
        if (!params[k]) {
            report(RIE_MISSINGDATA, RIE_ERROR, std::string("Ri") + request + ": no value for \"" + p.spelled + "\"");
            continue;
        }
        // Widened before multiplying, so a large mesh does not overflow int. A storage count of 12
        // with 3 components needs 36 values.
        const long long count = (long long)counts.count(p.decl.storage) * p.decl.componentCount();
        // Matched by the position in the call, not in the result, so a dropped parameter does not
        // shift the ones after it.
        const SuppliedArray* supplied = suppliedArrays && k < int(suppliedArrays->size()) ? &(*suppliedArrays)[k] : nullptr;
        // The negative test must come first: cast to size_t, a negative count would turn into a
        // huge one.
        if (count < 0 || (supplied && supplied->count != size_t(count))) {
            const std::string given = supplied ? " but has " + std::to_string(supplied->count) : std::string();
            report(RIE_CONSISTENCY, RIE_ERROR,
                   std::string("Ri") + request + ": \"" + p.spelled + "\" needs " + std::to_string(count) + " values" + given);
            continue;
        }
        // An empty array has no elements to misread, so its stored type does not matter.
        if (supplied && count > 0 && supplied->storedAs != storedAs(p.decl.type)) {
            report(RIE_CONSISTENCY, RIE_ERROR,
                   std::string("Ri") + request + ": \"" + p.spelled + "\" is given values of another type than declared");
            continue;
        }
        switch (p.decl.type) {
        case DlType::Pointer:
            p.pointer = *static_cast<void**>(params[k]);
            break;
        case DlType::String: {
            char** values = static_cast<char**>(params[k]);
            // A null entry becomes an empty string, which keeps the number of strings equal to
            // count.
            for (int i = 0; i < count; ++i)
                p.strings.emplace_back(values[i] ? values[i] : "");
            break;
        }
        case DlType::Integer: {
            const int* values = static_cast<const int*>(params[k]);
            p.ints.assign(values, values + count);
            break;
        }
        default: {
            const float* values = static_cast<const float*>(params[k]);
            p.floats.assign(values, values + count);
            break;
        }
        }
        list.params.push_back(std::move(p));
    }
    return list;
}

void DlContext::writeRequest(const DlRequest& request)
{
    if (!m_rib)
        return;
    writeRib(request.toRib() + '\n');
}

void DlContext::writeRib(const std::string& text)
{
    // Testing failed() first makes every request after a failed write a silent no-op, so the error
    // handler hears of it once. m_rib must not be null here.
    if (!m_rib->failed() && !m_rib->write(text))
        report(RIE_SYSTEM, RIE_ERROR, m_rib->error());
}
