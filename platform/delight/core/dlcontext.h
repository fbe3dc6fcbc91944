#pragma once

#include "dlparamlist.h"
#include "dlrequest.h"
#include "ri.h"

#include <memory>
#include <string>
#include <vector>

class DlRenderer;
class DlSaveFileWriter;

// One RenderMan context: the block nesting, the declared tokens and either a
// RIB file being written or a renderer building a scene. Calls made in the
// wrong block are reported through the error handler and ignored.
class DlContext {
public:
    enum Block { BeginBlock, FrameBlock, WorldBlock, AttributeBlock, TransformBlock, SolidBlock, ObjectBlock, MotionBlock };
    // Where a request may appear.
    enum Scope { AnyScope, OptionScope, WorldScope };

    // The current context of the process, or null.
    static DlContext* current();
    static void setCurrent(DlContext* context);
    // Reports through the installed error handler (process-wide).
    static void report(int code, int severity, const std::string& message);
    static void setErrorHandler(RtErrorHandler handler);
    // One value array of a call replayed from a file: its length, and whether its
    // elements are stored as Float, Integer or String.
    struct SuppliedArray {
        size_t count = 0;
        DlType storedAs = DlType::Float;
    };
    // The value arrays of the call being replayed from a file (null otherwise), so that
    // an array shorter than declared, or stored as another type, is reported instead of
    // read as what it is not. Returns the arrays it replaces.
    static const std::vector<SuppliedArray>* setSuppliedArrays(const std::vector<SuppliedArray>* arrays);

    // name null or empty renders; otherwise writes RIB to that file.
    explicit DlContext(const char* ribFile);
    ~DlContext();

    bool isWritingRib() const { return m_rib != nullptr; }
    DlRenderer* renderer() const { return m_renderer.get(); }

    bool allowed(const char* request, Scope scope);
    void push(Block block);
    // Pops the block when it is the innermost one, else reports a nesting fault.
    bool pop(Block block, const char* request);
    bool inBlock(Block block) const;
    int depth() const { return int(m_blocks.size()); }

    DlDeclarations& declarations() { return m_declarations; }
    // Copies a parameter list out of the caller's arrays; unknown tokens are warned about and dropped.
    // The scope is the name of an RiOption or RiAttribute call (see DlDeclarations::lookup).
    static DlParamList parseParams(const DlDeclarations& declarations, const char* request, int n, RtToken tokens[],
                                   RtPointer params[], const DlPrimCounts& counts = DlPrimCounts(),
                                   const std::string& scope = std::string());
    // Writes the request to the RIB file when writing one. A failed write is
    // reported once; the file is then left as it was before RiBegin.
    void writeRequest(const DlRequest& request);

    int nextLightId() { return ++m_lights; }
    int nextObjectId() { return ++m_objects; }
    int lightCount() const { return m_lights; }
    int objectCount() const { return m_objects; }

private:
    void writeRib(const std::string& text);

    std::vector<Block> m_blocks;
    DlDeclarations m_declarations;
    std::unique_ptr<DlSaveFileWriter> m_rib;
    std::unique_ptr<DlRenderer> m_renderer;
    int m_lights = 0;
    int m_objects = 0;
};
