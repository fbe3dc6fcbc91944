#include "oxobjreader.h"
#include "oxobjgroupruns.h"
#include "oxparallelrun.h"
#include "oxreaderror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "oxfreshmemory.h"
#include "oxtextinputfile.h"

#include "oxlinerangereader.h"
#include "oxobjlinecounter.h"
#include "oxobjplaintext.h"
#include "oxobjreadcode.h"

namespace oxobjreader {

// One number before an exponent mark, as far as it was read.
struct Mantissa {
    float value = 0.0f;
    bool negative = false;
    long long fractionDigits = 0;
    bool invalid = false;
    const char* exponent = nullptr; // the text after 'e' or 'E'
};

Mantissa readMantissa(const char* p)
{
    Mantissa m;
    bool fraction = false;
    for (; *p; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            // Two statements, so that no fused multiply-add changes the rounding.
            const float scaled = m.value * 10.0f;
            m.value = scaled + static_cast<float>(c - '0');
            if (fraction)
                ++m.fractionDigits;
        } else if (c == '-') {
            m.negative = true;
        } else if (c == '.') {
            fraction = true;
        } else if (c == 'e' || c == 'E') {
            m.exponent = p + 1;
            return m;
        } else if (c != '+') {
            m.invalid = true;
            return m;
        }
    }
    return m;
}

// Multiplies by ten `times` times (divides for negative times). Zero and
// infinity no longer change, so an absurd exponent costs no more than ~90 steps.
float scaleByTen(float value, long long times)
{
    for (; times > 0 && value != 0.0f && !std::isinf(value); --times)
        value *= 10.0f;
    for (; times < 0 && value != 0.0f && !std::isinf(value); ++times)
        value /= 10.0f;
    return value;
}

float finishMantissa(const Mantissa& m, float exponent)
{
    if (m.invalid)
        return 0.0f;
    // Truncated toward zero; bounded so that the conversion is defined.
    const long long times = static_cast<long long>(std::fmax(-1e9f, std::fmin(1e9f, exponent)));
    float value = scaleByTen(m.value, times);
    if (m.negative)
        value = -value;
    return scaleByTen(value, -m.fractionDigits);
}

// The number of a token as OxObjReader::parseObjNumber reads it; `wellFormed`
// tells whether every character of the token took part in it.
float readObjNumber(const char* text, bool& wellFormed)
{
    wellFormed = true;
    if (!text || !*text)
        return 0.0f;
    const char* const stop = text + std::strlen(text);
    const char* end = nullptr;
    if (const std::optional<float> plain = OxObjPlainText::number(text, stop, end); plain && end == stop)
        return *plain;
    // Every other form the digit-by-digit way: a '+', a second point, a '-'
    // after the digits, nested or huge exponents, overlong digit runs.
    const Mantissa first = readMantissa(text);
    wellFormed = !first.invalid;
    if (!first.exponent)
        return finishMantissa(first, 0.0f);
    // Exponents may nest ("1e1e1": the exponent is itself read as a number);
    // read every level first, then evaluate the innermost first, so that no
    // input can recurse deeply.
    std::vector<Mantissa> levels{first};
    while (levels.back().exponent && !levels.back().invalid)
        levels.push_back(readMantissa(levels.back().exponent));
    wellFormed = !levels.back().invalid;
    float result = 0.0f;
    for (auto level = levels.rbegin(); level != levels.rend(); ++level)
        result = finishMantissa(*level, level->exponent ? result : 0.0f);
    return result;
}

// The integer at the start of a corner field, like atoi, but saturating;
// `end` (when given) receives where the digits stop.
long long parseIndex(const char* p, const char** end = nullptr)
{
    bool negative = false;
    if (*p == '-' || *p == '+')
        negative = *p++ == '-';
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        if (value < 1000000000000LL)
            value = value * 10 + (*p - '0');
    }
    if (end)
        *end = p;
    return negative ? -value : value;
}

// A 1-based reference, or a negative one counting back from the end of a list
// of `size` entries, as a 0-based index; -1 when it lies outside the list.
[[gnu::always_inline]] inline long long resolveReference(long long reference, size_t size)
{
    // One comparison takes the common 1 … size (references are far from the
    // ends of the range, as index digits are limited).
    if (static_cast<unsigned long long>(reference - 1) < static_cast<unsigned long long>(size))
        return reference - 1;
    const long long fromEnd = reference + static_cast<long long>(size);
    return reference < 0 && fromEnd >= 0 ? fromEnd : -1;
}

// A face corner's vertex field as written, sign and digits, for messages;
// the number read when the field has no digits.
QString writtenReference(const char* text, long long read)
{
    const char* end = text + (*text == '-' || *text == '+');
    while (*end >= '0' && *end <= '9')
        ++end;
    return end > text && end[-1] >= '0' && end[-1] <= '9' ? QString::fromLatin1(text, int(end - text)) : QString::number(read);
}

[[noreturn, gnu::cold, gnu::noinline]] void throwBadVertexReference(const char* text, long long reference, size_t vertices)
{
    throw OxReadError(
        QStringLiteral("Bad vertex reference %1 (%2 vertices so far)").arg(writtenReference(text, reference)).arg(vertices));
}

// The largest reference to a vertex or normal past those read so far: files
// may refer forward, so these are checked once the whole file is read.
struct ForwardReference {
    long long reference = 0;
    int line = 0;
};

// The 0-based index of a vertex or normal reference, or -1; a reference past
// the list read so far is kept in `forward`.
[[gnu::always_inline]] inline long long resolveForwardReference(long long reference, size_t size, ForwardReference& forward,
                                                                int line)
{
    if (reference <= static_cast<long long>(size) || reference > std::numeric_limits<int>::max())
        return resolveReference(reference, size);
    if (reference > forward.reference)
        forward = {reference, line};
    return reference - 1;
}

// One corner of a face ("v", "v/t", "v//n", "v/t/n"), read in one pass: the
// vertex reference and the UV and normal fields, null when empty.
struct CornerFields {
    long long vertex = 0;
    const char* uv = nullptr;
    const char* normal = nullptr;
};

// The field after the next '/' from `p`, or null when it is empty; `p` moves past that '/'.
const char* nextCornerField(const char*& p)
{
    p = p ? std::strchr(p, '/') : nullptr;
    if (!p)
        return nullptr;
    ++p;
    return *p && *p != '/' ? p : nullptr;
}

CornerFields readCorner(const char* token)
{
    CornerFields corner;
    const char* p = token;
    corner.vertex = parseIndex(p, &p);
    corner.uv = nextCornerField(p);
    corner.normal = nextCornerField(p);
    return corner;
}

using CornerReferences = OxObjPlainText::Corner;

CornerReferences cornerReferences(const char* token)
{
    const CornerFields fields = readCorner(token);
    CornerReferences corner{};
    corner.vertex = fields.vertex;
    corner.hasUV = fields.uv != nullptr;
    corner.hasNormal = fields.normal != nullptr;
    corner.uv = corner.hasUV ? parseIndex(fields.uv) : 0;
    corner.normal = corner.hasNormal ? parseIndex(fields.normal) : 0;
    return corner;
}

// Faces whose normal or UV references point outside the file's lists: each
// is kept without that attribute, and the read reports them once.
struct DroppedReferences {
    int faces = 0;
    int firstLine = 0;

    void add(int line)
    {
        if (faces++ == 0 || line < firstLine)
            firstLine = line;
    }
    void add(const DroppedReferences& other)
    {
        if (other.faces > 0 && (faces == 0 || other.firstLine < firstLine))
            firstLine = other.firstLine;
        faces += other.faces;
    }
    // "<n> faces refer to <what> the file does not define (first on line <l>); their <what> were left out"
    QString message(const char* what) const
    {
        return QStringLiteral("%1 %2 to %3 the file does not define (first on line %4); %5 %3 were left out")
            .arg(faces)
            .arg(QLatin1String(faces == 1 ? "face refers" : "faces refer"), QLatin1String(what))
            .arg(firstLine)
            .arg(QLatin1String(faces == 1 ? "its" : "their"));
    }
};

// Lines a damaged or cut file leaves: vertex lines without three finite
// coordinates (each still takes its place in the numbering, so that the
// vertices after it keep theirs), the faces that use them, which are left
// out, and a last line without its line end. A read reports them together.
struct DamagedLines {
    std::vector<size_t> vertices; // by index in the whole file
    int firstLine = 0;
    int faces = 0;
    int unendedLine = 0;

    void addVertex(size_t index, int line)
    {
        if (vertices.empty() || line < firstLine)
            firstLine = line;
        vertices.push_back(index);
    }
    void add(const DamagedLines& other)
    {
        if (!other.vertices.empty() && (vertices.empty() || other.firstLine < firstLine))
            firstLine = other.firstLine;
        vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
        faces += other.faces;
        unendedLine = std::max(unendedLine, other.unendedLine);
    }
    // "<n> vertex lines lack three finite coordinates (first on line <l>); <m> faces that use them were left out;
    // the file ends inside line <e>: it may be cut short", as far as it applies.
    QString message() const
    {
        QStringList parts;
        const size_t count = vertices.size();
        if (count > 0) {
            QString part = count == 1 ? QStringLiteral("1 vertex line lacks three finite coordinates (line %1)").arg(firstLine)
                                      : QStringLiteral("%1 vertex lines lack three finite coordinates (first on line %2)")
                                            .arg(count)
                                            .arg(firstLine);
            if (faces > 0)
                part += QStringLiteral("; %1 %2 that %3 %4 %5 left out")
                            .arg(faces)
                            .arg(QLatin1String(faces == 1 ? "face" : "faces"), QLatin1String(faces == 1 ? "uses" : "use"),
                                 QLatin1String(count == 1 ? "it" : "them"), QLatin1String(faces == 1 ? "was" : "were"));
            parts << part;
        }
        if (unendedLine > 0)
            parts << QStringLiteral("the file ends inside line %1: it may be cut short").arg(unendedLine);
        QString text = parts.join(QStringLiteral("; "));
        if (!text.isEmpty())
            text[0] = text[0].toUpper();
        return text;
    }
};

// Keeps the entries of `list` that `keep` accepts, in order; `newIndex`
// receives each entry's new index, -1 for those left out.
template <class Entry, class Keep> void keepEntries(std::vector<Entry>& list, std::vector<int>& newIndex, const Keep& keep)
{
    newIndex.assign(list.size(), -1);
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!keep(list[i]))
            continue;
        newIndex[i] = int(kept);
        if (kept != i)
            list[kept] = std::move(list[i]);
        ++kept;
    }
    list.erase(list.begin() + std::ptrdiff_t(kept), list.end());
}

// A group's facet indices after keepEntries.
void renumberFacets(QVector<int>& facets, const std::vector<int>& newIndex)
{
    QVector<int> kept;
    kept.reserve(facets.size());
    for (int facet : qAsConst(facets))
        if (newIndex[size_t(facet)] >= 0)
            kept.append(newIndex[size_t(facet)]);
    facets = std::move(kept);
}

// What the user is told when the read ran out of memory.
OxReadError unknownError()
{
    return OxReadError(QStringLiteral("Unknown Error"));
}

// Reserves room for `count` entries in `list`, in huge pages where it is
// large: filling fresh memory otherwise costs a page fault every 4 KiB.
template <class List> void reserveRoom(List& list, size_t count)
{
    list.reserve(count);
    OxFreshMemory::adviseHugePages(list.data(), list.capacity() * sizeof(*list.data()));
}

// A part of the room a list is about to fill, a few huge pages at most.
struct FreshRoom {
    const void* at = nullptr;
    size_t bytes = 0;
};

// Reserves room for `count` entries in `list` and adds the new room's parts to `rooms`.
template <class List> void reserveFreshRoom(List& list, size_t count, std::vector<FreshRoom>& rooms)
{
    constexpr uintptr_t kPart = uintptr_t(4) << 20;
    list.reserve(count);
    OxFreshMemory::adviseHugePages(list.data() + list.size(), (count - std::min(count, list.size())) * sizeof(*list.data()));
    const auto end = reinterpret_cast<uintptr_t>(list.data() + count);
    for (auto at = reinterpret_cast<uintptr_t>(list.data() + list.size()); at < end;) {
        const uintptr_t next = std::min(end, (at / kPart + 1) * kPart);
        rooms.push_back({reinterpret_cast<const void*>(at), next - at});
        at = next;
    }
}

// Thrown by the reader of a chunk that uses more materials than its facets
// can number; the file is then read in a single pass.
struct ChunkNeedsSinglePass {};

// A chunk's part of one of the whole file's lists, which the chunk fills in
// file order; `room` is what the chunk's count promised.
template <class Entry> struct Slice {
    Entry* at = nullptr;
    size_t room = 0;
    size_t used = 0;

    Entry& next()
    {
        if (used == room)
            throw ChunkNeedsSinglePass(); // the count was wrong: read the safe way
        return at[used++];
    }
};

template <class Entry> Slice<Entry> sliceOf(std::vector<Entry>& list, size_t at, size_t room)
{
    return {list.data() + at, room, 0};
}

} // namespace oxobjreader

using namespace oxobjreader;

struct OxObjReader::Private {
    OxObjReadOptions options;
    QString error;
    int chunksRead = 1;

    // State of one read.
    OxObjGeometry* geometry = nullptr;
    int currentMaterial = -1;
    size_t normalCount = 0;
    ForwardReference forwardVertex;
    // Per face, its largest normal reference past the normals read before it.
    std::vector<ForwardReference> forwardNormals;
    DroppedReferences droppedNormals;
    DroppedReferences droppedUVs;
    DamagedLines damaged;
    // Elements the mesh cannot hold, counted for the warning.
    int lineElements = 0;
    int pointElements = 0;
    int freeFormElements = 0;
    QStringList warnings;
    // The line of an error found after the line it is on; -1 for the current line.
    int errorLine = -1;
    std::vector<OxObjEdgeIndices> corners;
    // The corners of a face of the plain form, which has at most this many.
    static constexpr int kMaxPlainCorners = 32;
    std::array<OxObjEdgeIndices, kMaxPlainCorners> plainCorners;
    std::vector<int> activeGroups;
    // The groups of the facets read, as runs; a new run starts with the
    // first facet after the active groups changed.
    OxObjGroupRuns groupRuns;
    bool groupsChanged = true;
    QHash<QString, int> groupIndices;
    QHash<QString, int> materialIndices;
    int currentLine = 0;
    // The line each material was first selected on.
    std::vector<int> materialLines;

    // A chunk of a parallel read starts after the vertices, UVs and normals
    // of the chunks before it, and with material slot 0 and face group 0
    // standing for the material and groups current where it starts.
    size_t vertexBase = 0;
    size_t uvBase = 0;
    size_t normalBase = 0;
    bool inheritsState = false;
    // Where a chunk writes its vertices, UVs, triangles and quads: straight
    // into its part of the whole file's lists, sized from the counts.
    bool writesSlices = false;
    Slice<OxObjPoint> vertexSlice;
    Slice<OxObjUV> uvSlice;
    Slice<OxTriangle> triangleSlice;
    Slice<OxQuad> quadSlice;
    // The first line whose face took material slot 0; 0 while none did.
    int inheritedMaterialLine = 0;

    // One part of a file read in parallel, cut at line ends: its byte range.
    struct Chunk {
        qint64 begin = 0;
        qint64 end = 0;
        int firstLine = 0; // the line before the chunk's first
        OxObjLineCounter::Counts counts;
        // Holds a continuation or an end mark, or more materials than its
        // facets can number: what only a single pass reads.
        bool needsSinglePass = false;
        std::unique_ptr<Private> reader;
        // The chunk's groups and polygons; the rest goes straight into the whole file's lists.
        OxObjGeometry geometry;
        // Where the chunk's lists go in the whole geometry, and the whole
        // file's index of each of the chunk's materials.
        size_t vertexAt = 0;
        size_t uvAt = 0;
        size_t normalAt = 0;
        size_t triangleAt = 0;
        size_t quadAt = 0;
        size_t polygonAt = 0;
        std::vector<int> materialMap;
        // What stopped the chunk's read, at the line it names.
        std::optional<OxReadError> failure;
    };

    void begin(OxObjGeometry& target);
    // Room for the lists a file of `bytes` bytes may hold, so that they do
    // not grow by copying; only a hint, as the room is not touched until used.
    void reserveFor(qint64 bytes);
    void releaseUnusedRoom();
    // The size of the file readObjStream reads, when it is known.
    qint64 fileBytes = 0;
    // Handles the tokens of one line; true when it ends the read. `file`
    // (null for text in memory, which has no continuations) gives the lines
    // a face continues on.
    bool readTokens(OxTextInputFile* file, char** tokens, int count, bool tooManyTokens, int& lineCounter);
    // A statement other than a face (which reads its continuation corner by corner) that ends
    // in a backslash goes on in the next line: gathers the tokens of every line it spans into
    // `tokens`, which then point into continuedTokens. Returns the new count.
    int joinContinuedLines(OxTextInputFile& file, char** tokens, int count, bool& tooManyTokens, int& lineCounter);
    std::vector<std::string> continuedTokens;
    // Reads one line of `length` bytes at `line` (the byte behind them is
    // overwritten with a terminator), the plain way when it can; `tokens` is
    // room for splitting it.
    bool readText(OxTextInputFile* file, char* line, size_t length, char** tokens, int& lineCounter);
    // Reads the whole lines `file` delivered at once, as far as they are of
    // the plain forms; the first other line is split into tokens and read
    // with the rest handed back to `file`, as it may go on in the lines
    // after it. True when that line ends the read.
    bool readLines(OxTextInputFile& file, char* text, size_t length, char** tokens, int& lineCounter);
    // The token read of a line the plain read does not take.
    bool readTokenLine(OxTextInputFile* file, char* line, size_t length, char** tokens, int& lineCounter);
    bool readLine(OxTextInputFile* file, char** tokens, int count, int& lineCounter);
    void readVertex(char** tokens, int count);
    void readUV(char** tokens, int count);
    void readGroups(char** tokens, int count);
    void readObject(const QString& name);
    void readFace(OxTextInputFile* file, char** tokens, int count, int& lineCounter);
    // A face being read: the whole file's vertices, UVs and normals before
    // it, whether its corners' UV fields are read (UVs are, and its first
    // corner has one), the UV its corners carry on, and what was lost.
    struct FaceState {
        size_t vertices = 0;
        size_t uvs = 0;
        size_t normals = 0;
        bool takesUVs = false;
        int uv = 0;
        bool uvLost = false;
        bool normalLost = false;
        ForwardReference forwardNormal;
    };
    // A corner's indices; `face` learns what the corner lost.
    // `text` is the corner as written, for the message of a bad reference.
    [[gnu::always_inline]] inline OxObjEdgeIndices resolveCorner(const CornerReferences& corner, FaceState& face, int line,
                                                                 const char* text);
    void addCorner(const char* token, FaceState& face, int line);
    // Stores the face of `count` resolved corners, those that lost their UVs set to UV 0.
    [[gnu::always_inline]] inline void endFace(const FaceState& face, OxObjEdgeIndices* faceCorners, size_t count, int line);
    // Reads a "v", "vt", "vn" or "f" line of the plain forms straight from its
    // text [p, stop) (followed by a terminator); false, with nothing changed,
    // for any other line, which is then split into tokens and read that way.
    [[gnu::always_inline]] inline bool readPlainLine(const char* p, const char* stop, int line);
    // Parallel reading: counts the lines and lists of a chunk, reads it, and
    // merges the chunks in file order into this reader's geometry.
    static void countChunk(Chunk& chunk, const QString& path, bool includeUVs);
    void readChunk(Chunk& chunk, const QString& path);
    // Merges what must follow file order (materials, groups, counts, the
    // first failure); finishChunk then numbers the chunk's facets' materials
    // as the whole file does and places its polygons, for every chunk at once.
    void mergeChunk(Chunk& chunk);
    void finishChunk(Chunk& chunk);
    // False, with nothing read, when a chunk needs a single pass.
    // Thrown when the step handler cancels a parallel read.
    struct Cancelled {};
    std::function<bool(int, int)> onStep;
    bool readInParallel(std::vector<Chunk>& chunks, const QString& path);
    // The chunks of the file at `path`; none when the file is small or
    // compressed, which a single pass reads.
    std::vector<Chunk> chunksOf(const QString& path) const;
    int threadCount() const;
    void checkForwardReferences();
    // Leaves out the facets that use a damaged vertex, once every facet and group is read.
    void leaveOutDamagedFaces();
    void collectWarnings();
    // Counts line, point and free-form elements; false for any other keyword.
    bool countDroppedElement(const char* keyword);
    // The lists being read, in the geometry or, for a chunk, in its slices.
    [[gnu::always_inline]] inline void addVertex(const OxObjPoint& point);
    [[gnu::always_inline]] inline void addUV(const OxObjUV& uv);
    [[gnu::always_inline]] inline size_t vertexCount() const;
    [[gnu::always_inline]] inline size_t uvCount() const;
    // `hasUVs`: whether the face's first corner has a UV field.
    [[gnu::always_inline]] inline FaceState startFace(bool hasUVs);
    [[gnu::always_inline]] inline void storeFacet(const OxObjEdgeIndices* faceCorners, size_t count);
    // A triangle or quad of the current material: the corners' vertices
    // also name their normals.
    template <class Facet> [[gnu::always_inline]] Facet facetOf(const OxObjEdgeIndices* faceCorners) const
    {
        Facet facet;
        for (size_t c = 0; c < std::size(facet.vertex); ++c) {
            facet.vertex[c] = faceCorners[c].vertex;
            facet.uv[c] = faceCorners[c].uv;
            facet.normal[c] = faceCorners[c].vertex;
        }
        facet.material = quint8(currentMaterial);
        return facet;
    }
    // Appends to the geometry's list, or for a chunk to its slice of it.
    template <class Facet> [[gnu::always_inline]] void addFacet(std::vector<Facet>& list, Slice<Facet>& slice, const Facet& facet)
    {
        if (writesSlices)
            slice.next() = facet;
        else
            list.push_back(facet);
    }
    OxObjGroupRuns::Facets facetCount() const;
    // Fills the groups' facet lists once every facet is read.
    void fillGroups();
    void selectObjMaterial(const QString& name);
    // Returns the group's index.
    int activateObjGroup(const QString& name);
};

void OxObjReader::Private::begin(OxObjGeometry& target)
{
    target = OxObjGeometry();
    geometry = &target;
    currentMaterial = -1;
    normalCount = 0;
    forwardVertex = ForwardReference();
    forwardNormals.clear();
    droppedNormals = DroppedReferences();
    droppedUVs = DroppedReferences();
    damaged = DamagedLines();
    lineElements = 0;
    pointElements = 0;
    freeFormElements = 0;
    warnings.clear();
    errorLine = -1;
    corners.clear();
    activeGroups.clear();
    groupRuns.clear();
    groupsChanged = true;
    groupIndices.clear();
    materialIndices.clear();
    materialLines.clear();
    inheritedMaterialLine = 0;
    error.clear();
    if (inheritsState) {
        target.materials.append(QString());
        materialLines.push_back(0);
        currentMaterial = 0;
        target.groups.push_back({QString(), {}, {}, {}});
        activeGroups.push_back(0);
    }
}

void OxObjReader::Private::reserveFor(qint64 bytes)
{
    // Lines that make a vertex or a face in files large enough to matter are
    // longer than 16 bytes ("v 0.1 0.2 0.3", "f 100000 100001 100002").
    const auto most = size_t(std::max<qint64>(0, bytes) / 16);
    try {
        reserveRoom(geometry->vertices, most);
        reserveRoom(geometry->uvs, options.includeUVs ? most : 0);
        reserveRoom(geometry->triangles, most);
        reserveRoom(geometry->quads, most);
    } catch (const std::bad_alloc&) {
        // Lists grow as they are read.
    }
}

void OxObjReader::Private::releaseUnusedRoom()
{
    // The mesh keeps the facet lists; one that stayed empty gives its room back.
    if (geometry->triangles.empty())
        geometry->triangles = {};
    if (geometry->quads.empty())
        geometry->quads = {};
}

bool OxObjReader::Private::readText(OxTextInputFile* file, char* line, size_t length, char** tokens, int& lineCounter)
{
    // The plain read takes digits a word at a time, past the line's end.
    static_assert(OxTextInputFile::ReadableBehind >= OxObjPlainText::ReadableBehind);
    static_assert(OxLineRangeReader::ReadableBehind >= OxObjPlainText::ReadableBehind);
    line[length] = '\0';
    return !readPlainLine(line, line + length, lineCounter) && readTokenLine(file, line, length, tokens, lineCounter);
}

bool OxObjReader::Private::readLines(OxTextInputFile& file, char* text, size_t length, char** tokens, int& lineCounter)
{
    char* const stop = text + length;
    for (char* line = text; line < stop;) {
        char* const lineEnd = OxObjPlainText::lineEnd(line, stop); // `stop` for a last line without line end
        *lineEnd = '\0';
        ++lineCounter;
        if (!readPlainLine(line, lineEnd, lineCounter)) {
            file.ungetRawText(std::min(lineEnd + 1, stop));
            return readTokenLine(&file, line, size_t(lineEnd - line), tokens, lineCounter);
        }
        line = lineEnd + 1;
    }
    return false;
}

bool OxObjReader::Private::readTokenLine(OxTextInputFile* file, char* line, size_t length, char** tokens, int& lineCounter)
{
    bool tooMany = false;
    const int count = OxTextInputFile::splitTokens(line, length, tokens, tooMany);
    return readTokens(file, tokens, count, tooMany, lineCounter);
}

bool OxObjReader::Private::readTokens(OxTextInputFile* file, char** tokens, int count, bool tooManyTokens, int& lineCounter)
{
    if (count == 0)
        return false;
    currentLine = lineCounter;
    const char c = tokens[0][0];
    if (file && c != '#' && std::strcmp(tokens[0], "f") != 0 && tokens[count - 1][std::strlen(tokens[count - 1]) - 1] == '\\')
        count = joinContinuedLines(*file, tokens, count, tooManyTokens, lineCounter);
    if (tooManyTokens && (c == 'f' || c == 'g'))
        throw OxTextInputFile::tooManyTokensError();
    return readLine(file, tokens, count, lineCounter);
}

int OxObjReader::Private::joinContinuedLines(OxTextInputFile& file, char** tokens, int count, bool& tooManyTokens,
                                             int& lineCounter)
{
    continuedTokens.clear();
    for (;;) {
        continuedTokens.insert(continuedTokens.end(), tokens, tokens + count);
        std::string& end = continuedTokens.back();
        if (end.empty() || end.back() != '\\')
            break;
        end.pop_back();
        if (end.empty())
            continuedTokens.pop_back();
        // An empty line or the end of the file ends the statement.
        if (!file.getLine(tokens, count))
            break;
        ++lineCounter;
        if (count == 0)
            break;
        tooManyTokens = tooManyTokens || file.tooManyTokens();
    }
    const int joined = int(std::min<size_t>(continuedTokens.size(), OxTextInputFile::MaxTokens));
    tooManyTokens = tooManyTokens || continuedTokens.size() > size_t(joined);
    for (int i = 0; i < joined; ++i)
        tokens[i] = continuedTokens[size_t(i)].data();
    return joined;
}

bool OxObjReader::Private::readLine(OxTextInputFile* file, char** tokens, int count, int& lineCounter)
{
    const char* keyword = tokens[0];
    switch (keyword[0]) {
    case 'v':
        if (keyword[1] == '\0')
            readVertex(tokens, count);
        else if (options.includeUVs && keyword[1] == 't')
            readUV(tokens, count);
        else if (std::strcmp(keyword, "vn") == 0)
            ++normalCount; // only counted, to check the references of faces
        return false;
    case 'f':
        readFace(file, tokens, count, lineCounter);
        return false;
    case 'g':
        if (options.includeGroups)
            readGroups(tokens, count);
        return false;
    case 'o':
        // An object becomes a face group of its name, as a group does; a
        // later "g" line takes over.
        if (options.includeGroups && keyword[1] == '\0' && count >= 2)
            readObject(nameFromTokens(tokens, 1, count));
        return false;
    case 'u':
        if (options.includeSurfaces && count >= 2 && std::strcmp(keyword, "usemtl") == 0)
            selectObjMaterial(nameFromTokens(tokens, 1, count));
        return false;
    case 'm':
        if (options.includeMaterialLibrary && count >= 2 && std::strcmp(keyword, "mtllib") == 0)
            geometry->materialLibrary = nameFromTokens(tokens, 1, count);
        return false;
    case '}':
        return true;
    default:
        countDroppedElement(keyword);
        return false;
    }
}

bool OxObjReader::Private::countDroppedElement(const char* keyword)
{
    if (std::strcmp(keyword, "l") == 0)
        ++lineElements;
    else if (std::strcmp(keyword, "p") == 0)
        ++pointElements;
    else if (std::strcmp(keyword, "curv") == 0 || std::strcmp(keyword, "curv2") == 0 || std::strcmp(keyword, "surf") == 0)
        ++freeFormElements;
    else
        return false;
    return true;
}

void OxObjReader::Private::readVertex(char** tokens, int count)
{
    // The plain form took every vertex of three plain numbers; this one is
    // read token by token, and may be damaged.
    OxObjPoint point;
    bool whole = count >= 4;
    for (int i = 1; whole && i <= 3; ++i) {
        bool wellFormed = true;
        const float value = readObjNumber(tokens[i], wellFormed);
        whole = wellFormed && std::isfinite(value);
        (i == 1 ? point.x : i == 2 ? point.y : point.z) = value;
    }
    if (!whole) {
        damaged.addVertex(vertexBase + vertexCount(), currentLine);
        point = OxObjPoint();
    }
    addVertex(point);
}

void OxObjReader::Private::readUV(char** tokens, int count)
{
    OxObjUV uv;
    if (count >= 3) {
        uv.u = parseObjNumber(tokens[1]);
        uv.v = parseObjNumber(tokens[2]);
    }
    addUV(uv);
}

void OxObjReader::Private::readGroups(char** tokens, int count)
{
    activeGroups.clear();
    groupsChanged = true;
    for (int i = 1; i < count; ++i)
        activateObjGroup(QString::fromUtf8(tokens[i]));
}

void OxObjReader::Private::readObject(const QString& name)
{
    activeGroups.clear();
    groupsChanged = true;
    activateObjGroup(name);
}

void OxObjReader::Private::readFace(OxTextInputFile* file, char** tokens, int count, int& lineCounter)
{
    FaceState face = startFace(count > 1 && readCorner(tokens[1]).uv != nullptr);
    for (int i = 1; i < count; ++i) {
        const char* token = tokens[i];
        if (token[0] == '\\') {
            // The face goes on with every token of the next line; an empty line
            // or the end of the file ends it.
            ++lineCounter;
            file->getLine(tokens, count);
            if (file->tooManyTokens())
                throw OxTextInputFile::tooManyTokensError();
            i = -1;
            continue;
        }
        addCorner(token, face, lineCounter);
    }
    endFace(face, corners.data(), corners.size(), lineCounter);
    corners.clear();
}

OxObjEdgeIndices OxObjReader::Private::resolveCorner(const CornerReferences& corner, FaceState& face, int line, const char* text)
{
    const long long vertex = resolveForwardReference(corner.vertex, face.vertices, forwardVertex, line);
    if (vertex < 0)
        throwBadVertexReference(text, corner.vertex, face.vertices);
    // A corner without a UV field takes the UV of the corner before it.
    if (face.takesUVs && corner.hasUV) {
        const long long index = resolveReference(corner.uv, face.uvs);
        face.uvLost = face.uvLost || index < 0;
        face.uv = index < 0 ? 0 : static_cast<int>(index);
    }
    if (corner.hasNormal)
        face.normalLost = resolveForwardReference(corner.normal, face.normals, face.forwardNormal, line) < 0 || face.normalLost;
    return {static_cast<int>(vertex), face.uv};
}

void OxObjReader::Private::addCorner(const char* token, FaceState& face, int line)
{
    const OxObjEdgeIndices indices = resolveCorner(cornerReferences(token), face, line, token);
    if (corners.size() == static_cast<size_t>(MaxPolygonCorners))
        throw OxReadError(QStringLiteral("Face has more than %1 corners").arg(MaxPolygonCorners));
    corners.push_back(indices);
}

void OxObjReader::Private::endFace(const FaceState& face, OxObjEdgeIndices* faceCorners, size_t count, int line)
{
    if (face.uvLost) {
        droppedUVs.add(line);
        for (size_t c = 0; c < count; ++c)
            faceCorners[c].uv = 0;
    }
    if (face.normalLost)
        droppedNormals.add(line);
    else if (face.forwardNormal.reference > 0)
        forwardNormals.push_back(face.forwardNormal);
    storeFacet(faceCorners, count);
}

bool OxObjReader::Private::readPlainLine(const char* p, const char* stop, int line)
{
    using Plain = OxObjPlainText;
    p = Plain::skipSeparators(p, stop);
    if (stop - p < 2)
        return false;
    if (p[0] == 'v' && Plain::isSeparator(p[1])) {
        float values[3];
        if (!Plain::numbers(p + 1, stop, values, 3))
            return false;
        addVertex({values[0], values[1], values[2]});
        return true;
    }
    if (p[0] == 'v' && p[1] == 'n' && Plain::isSeparator(p[2])) {
        ++normalCount;
        return true;
    }
    if (p[0] == 'v' && p[1] == 't' && Plain::isSeparator(p[2])) {
        float values[2];
        if (!options.includeUVs || !Plain::numbers(p + 2, stop, values, 2))
            return false;
        addUV({values[0], values[1]});
        return true;
    }
    if (p[0] != 'f' || !Plain::isSeparator(p[1]))
        return false;
    // The corners are all read before the face changes anything, so that a
    // line of another form can still go the token way.
    CornerReferences read[kMaxPlainCorners];
    const char* written[kMaxPlainCorners];
    int count = 0;
    for (p = Plain::skipSeparators(p + 1, stop); p < stop; p = Plain::skipSeparators(p, stop)) {
        if (count == kMaxPlainCorners)
            return false;
        written[count] = p;
        if (!Plain::corner(p, read[count]))
            return false;
        ++count;
    }
    if (count == 0)
        return false;
    currentLine = line;
    FaceState face = startFace(read[0].hasUV);
    for (int i = 0; i < count; ++i)
        plainCorners[size_t(i)] = resolveCorner(read[i], face, line, written[i]);
    endFace(face, plainCorners.data(), size_t(count), line);
    return true;
}

void OxObjReader::Private::checkForwardReferences()
{
    if (forwardVertex.reference > static_cast<long long>(geometry->vertices.size())) {
        errorLine = forwardVertex.line;
        throw OxReadError(QStringLiteral("Bad vertex reference %1 (%2 vertices in all)")
                              .arg(forwardVertex.reference)
                              .arg(geometry->vertices.size()));
    }
    for (const ForwardReference& normal : forwardNormals) {
        if (normal.reference > static_cast<long long>(normalCount))
            droppedNormals.add(normal.line);
    }
}

void OxObjReader::Private::leaveOutDamagedFaces()
{
    if (damaged.vertices.empty())
        return;
    std::vector<bool> bad(geometry->vertices.size());
    for (size_t vertex : damaged.vertices)
        bad[vertex] = true;
    const auto usesBad = [&bad](const int* vertices, size_t count) {
        return std::any_of(vertices, vertices + count, [&bad](int v) { return bad[size_t(v)]; });
    };
    const size_t facets = geometry->triangles.size() + geometry->quads.size() + geometry->polygons.size();
    std::vector<int> triangles;
    std::vector<int> quads;
    std::vector<int> polygons;
    keepEntries(geometry->triangles, triangles, [&](const OxTriangle& t) { return !usesBad(t.vertex, 3); });
    keepEntries(geometry->quads, quads, [&](const OxQuad& q) { return !usesBad(q.vertex, 4); });
    keepEntries(geometry->polygons, polygons, [&](const OxObjPolygon& polygon) {
        return std::none_of(polygon.corners.begin(), polygon.corners.end(),
                            [&bad](const OxObjEdgeIndices& corner) { return bad[size_t(corner.vertex)]; });
    });
    damaged.faces = int(facets - geometry->triangles.size() - geometry->quads.size() - geometry->polygons.size());
    for (OxObjFaceGroup& group : geometry->groups) {
        renumberFacets(group.triangles, triangles);
        renumberFacets(group.quads, quads);
        renumberFacets(group.polygons, polygons);
    }
}

void OxObjReader::Private::collectWarnings()
{
    if (!damaged.vertices.empty() || damaged.unendedLine > 0)
        warnings.append(damaged.message());
    if (droppedNormals.faces > 0)
        warnings.append(droppedNormals.message("normals"));
    if (droppedUVs.faces > 0)
        warnings.append(droppedUVs.message("UVs"));
    if (lineElements > 0 || pointElements > 0)
        warnings.append(QStringLiteral("%1 line and %2 point elements were left out: the scene has no line or point geometry")
                            .arg(lineElements)
                            .arg(pointElements));
    if (freeFormElements > 0)
        warnings.append(QStringLiteral("%1 free-form curves and surfaces were left out: the scene has no free-form "
                                       "geometry")
                            .arg(freeFormElements));
}

OxObjReader::Private::FaceState OxObjReader::Private::startFace(bool hasUVs)
{
    if (currentMaterial == -1)
        selectObjMaterial(QStringLiteral("default"));
    else if (inheritsState && currentMaterial == 0 && inheritedMaterialLine == 0)
        inheritedMaterialLine = currentLine;
    FaceState face;
    face.vertices = vertexBase + vertexCount();
    face.uvs = uvBase + uvCount();
    face.normals = normalBase + normalCount;
    face.takesUVs = hasUVs && options.includeUVs;
    return face;
}

void OxObjReader::Private::storeFacet(const OxObjEdgeIndices* faceCorners, size_t count)
{
    if (groupsChanged && count >= 3) {
        groupRuns.start(activeGroups, facetCount());
        groupsChanged = false;
    }
    if (count == 3)
        addFacet(geometry->triangles, triangleSlice, facetOf<OxTriangle>(faceCorners));
    else if (count == 4)
        addFacet(geometry->quads, quadSlice, facetOf<OxQuad>(faceCorners));
    else if (count >= 5)
        geometry->polygons.push_back({currentMaterial, {faceCorners, faceCorners + count}});
}

OxObjGroupRuns::Facets OxObjReader::Private::facetCount() const
{
    return {writesSlices ? triangleSlice.used : geometry->triangles.size(),
            writesSlices ? quadSlice.used : geometry->quads.size(), geometry->polygons.size()};
}

void OxObjReader::Private::fillGroups()
{
    groupRuns.fill(geometry->groups, facetCount());
}

void OxObjReader::Private::addVertex(const OxObjPoint& point)
{
    if (writesSlices)
        vertexSlice.next() = point;
    else
        geometry->vertices.push_back(point);
}

void OxObjReader::Private::addUV(const OxObjUV& uv)
{
    if (writesSlices)
        uvSlice.next() = uv;
    else
        geometry->uvs.push_back(uv);
}

size_t OxObjReader::Private::vertexCount() const
{
    return writesSlices ? vertexSlice.used : geometry->vertices.size();
}

size_t OxObjReader::Private::uvCount() const
{
    return writesSlices ? uvSlice.used : geometry->uvs.size();
}

void OxObjReader::Private::selectObjMaterial(const QString& name)
{
    auto found = materialIndices.constFind(name);
    if (found != materialIndices.constEnd()) {
        currentMaterial = found.value();
        return;
    }
    // A chunk's slot 0 stands for the material it inherits, so its own
    // indices would pass the facets' range one material early.
    if (inheritsState && geometry->materials.size() == MaxMaterials)
        throw ChunkNeedsSinglePass();
    if (geometry->materials.size() == MaxMaterials)
        throw OxReadError(QStringLiteral("More than %1 materials").arg(MaxMaterials));
    currentMaterial = geometry->materials.size();
    geometry->materials.append(name);
    materialLines.push_back(currentLine);
    materialIndices.insert(name, currentMaterial);
}

int OxObjReader::Private::activateObjGroup(const QString& name)
{
    int index = groupIndices.value(name, -1);
    if (index == -1) {
        index = static_cast<int>(geometry->groups.size());
        geometry->groups.push_back({name, {}, {}, {}});
        groupIndices.insert(name, index);
    }
    // A group named twice on one line still gets each facet once.
    if (std::find(activeGroups.begin(), activeGroups.end(), index) == activeGroups.end()) {
        activeGroups.push_back(index);
        groupsChanged = true;
    }
    return index;
}

void OxObjReader::Private::countChunk(Chunk& chunk, const QString& path, bool includeUVs)
{
    static_assert(OxLineRangeReader::ReadableBehind >= OxObjLineCounter::ReadBehindBlock);
    try {
        OxLineRangeReader lines(path, chunk.begin, chunk.end);
        OxObjLineCounter counter(includeUVs);
        const char* text = nullptr;
        size_t length = 0;
        while (!counter.counts().needsSinglePass && lines.nextLines(text, length))
            counter.countLines(text, length);
        chunk.counts = counter.counts();
        chunk.needsSinglePass = chunk.counts.needsSinglePass;
    } catch (const OxReadError&) {
        chunk.needsSinglePass = true; // which then says what went wrong
    }
}

void OxObjReader::Private::readChunk(Chunk& chunk, const QString& path)
{
    begin(chunk.geometry);
    chunk.geometry.polygons.reserve(chunk.counts.polygons);
    char* tokens[OxTextInputFile::MaxTokens];
    int line = chunk.firstLine;
    try {
        if (!inheritsState && !options.includeGroups)
            activateObjGroup(options.groupName);
        OxLineRangeReader lines(path, chunk.begin, chunk.end);
        char* text = nullptr;
        size_t length = 0;
        while (lines.nextLine(text, length)) {
            ++line;
            readText(nullptr, text, length, tokens, line);
        }
        if (lines.endedInsideLine())
            damaged.unendedLine = line;
    } catch (const OxReadError& error) {
        chunk.failure = error;
    } catch (const ChunkNeedsSinglePass&) {
        chunk.needsSinglePass = true;
    } catch (const std::exception&) {
        chunk.failure = unknownError();
    }
    if (chunk.failure) {
        chunk.failure->atLine(errorLine == -1 ? line : errorLine);
        return;
    }
    // What was read must fill the chunk's slices exactly, or the counts missed something.
    if (vertexSlice.used != vertexSlice.room || uvSlice.used != uvSlice.room || triangleSlice.used != triangleSlice.room ||
        quadSlice.used != quadSlice.room || chunk.geometry.polygons.size() != chunk.counts.polygons)
        chunk.needsSinglePass = true;
}

void OxObjReader::Private::mergeChunk(Chunk& chunk)
{
    const Private& part = *chunk.reader;
    OxObjGeometry& read = chunk.geometry;
    // Materials and groups in the order the chunk met them, so that new ones
    // are numbered as a single pass numbers them.
    chunk.materialMap.assign(size_t(read.materials.size()), -1);
    for (int m = 0; m < read.materials.size(); ++m) {
        const bool inherited = part.inheritsState && m == 0;
        if (inherited && part.inheritedMaterialLine == 0)
            continue;
        currentLine = inherited ? part.inheritedMaterialLine : part.materialLines[size_t(m)];
        errorLine = currentLine;
        if (!inherited)
            selectObjMaterial(read.materials[m]);
        else if (currentMaterial == -1)
            selectObjMaterial(QStringLiteral("default"));
        chunk.materialMap[size_t(m)] = currentMaterial;
    }
    if (chunk.failure) {
        errorLine = int(chunk.failure->line());
        throw *chunk.failure;
    }
    errorLine = -1;
    if (part.currentMaterial >= 0 && chunk.materialMap[size_t(part.currentMaterial)] >= 0)
        currentMaterial = chunk.materialMap[size_t(part.currentMaterial)];

    std::vector<std::vector<int>> groupMap(read.groups.size());
    for (size_t g = 0; g < read.groups.size(); ++g) {
        if (part.inheritsState && g == 0) {
            groupMap[g] = activeGroups;
            continue;
        }
        groupMap[g] = {activateObjGroup(read.groups[g].name)};
    }
    groupRuns.append(part.groupRuns, groupMap, {chunk.triangleAt, chunk.quadAt, chunk.polygonAt});
    activeGroups.clear();
    for (int local : part.activeGroups)
        for (int global : groupMap[size_t(local)])
            if (std::find(activeGroups.begin(), activeGroups.end(), global) == activeGroups.end())
                activeGroups.push_back(global);

    if (!read.materialLibrary.isEmpty())
        geometry->materialLibrary = read.materialLibrary;
    normalCount += part.normalCount;
    if (part.forwardVertex.reference > forwardVertex.reference)
        forwardVertex = part.forwardVertex;
    forwardNormals.insert(forwardNormals.end(), part.forwardNormals.begin(), part.forwardNormals.end());
    droppedNormals.add(part.droppedNormals);
    droppedUVs.add(part.droppedUVs);
    damaged.add(part.damaged);
    lineElements += part.lineElements;
    pointElements += part.pointElements;
    freeFormElements += part.freeFormElements;
}

void OxObjReader::Private::finishChunk(Chunk& chunk)
{
    const Private& part = *chunk.reader;
    const auto renumber = [&chunk](auto& facet) { facet.material = chunk.materialMap[size_t(facet.material)]; };
    std::for_each(part.triangleSlice.at, part.triangleSlice.at + part.triangleSlice.used, renumber);
    std::for_each(part.quadSlice.at, part.quadSlice.at + part.quadSlice.used, renumber);
    for (size_t i = 0; i < chunk.geometry.polygons.size(); ++i) {
        renumber(chunk.geometry.polygons[i]);
        geometry->polygons[chunk.polygonAt + i] = std::move(chunk.geometry.polygons[i]);
    }
    chunk.geometry = OxObjGeometry();
}

bool OxObjReader::Private::readInParallel(std::vector<Chunk>& chunks, const QString& path)
{
    const auto forEachChunk = [&chunks, this](const std::function<void(size_t)>& work) {
        OxParallelRun::forEach(chunks.size(), work, size_t(threadCount()));
    };
    const auto needsSinglePass = [&chunks] {
        return std::any_of(chunks.begin(), chunks.end(), [](const Chunk& chunk) { return chunk.needsSinglePass; });
    };
    // Each chunk counted and each chunk read is a step; a cancel is seen between the passes.
    std::mutex stepping;
    int done = 0;
    bool cancelled = false;
    const int total = int(2 * chunks.size());
    const auto stepped = [&](const std::function<void(size_t)>& work) {
        return [&, work](size_t i) {
            work(i);
            const std::lock_guard<std::mutex> lock(stepping);
            if (onStep && !onStep(++done, total))
                cancelled = true;
        };
    };
    const auto stopIfCancelled = [&cancelled] {
        if (cancelled)
            throw Cancelled{};
    };
    forEachChunk(stepped([&](size_t i) { countChunk(chunks[i], path, options.includeUVs); }));
    stopIfCancelled();
    if (needsSinglePass())
        return false;
    // Each chunk's place in the whole file's lines and lists, from the counts of the chunks before it.
    Chunk whole;
    size_t normals = 0;
    for (Chunk& chunk : chunks) {
        chunk.firstLine = std::exchange(whole.firstLine, whole.firstLine + int(chunk.counts.lines));
        chunk.vertexAt = std::exchange(whole.vertexAt, whole.vertexAt + chunk.counts.vertices);
        chunk.uvAt = std::exchange(whole.uvAt, whole.uvAt + chunk.counts.uvs);
        chunk.normalAt = std::exchange(normals, normals + chunk.counts.normals);
        chunk.triangleAt = std::exchange(whole.triangleAt, whole.triangleAt + chunk.counts.triangles);
        chunk.quadAt = std::exchange(whole.quadAt, whole.quadAt + chunk.counts.quads);
        chunk.polygonAt = std::exchange(whole.polygonAt, whole.polygonAt + chunk.counts.polygons);
    }
    // The whole file's lists are made to size once, each on a thread of its
    // own, while the other threads make their memory present a few huge
    // pages at a time (a list's own thread would take the page faults
    // itself, one after the other); every chunk then fills its part of them.
    std::vector<FreshRoom> rooms;
    reserveFreshRoom(geometry->triangles, whole.triangleAt, rooms);
    reserveFreshRoom(geometry->quads, whole.quadAt, rooms);
    reserveFreshRoom(geometry->vertices, whole.vertexAt, rooms);
    reserveFreshRoom(geometry->uvs, whole.uvAt, rooms);
    const std::function<void()> sizeLists[] = {
        [&] { geometry->triangles.resize(whole.triangleAt); }, [&] { geometry->quads.resize(whole.quadAt); },
        [&] { geometry->vertices.resize(whole.vertexAt); }, [&] { geometry->uvs.resize(whole.uvAt); },
        [&] { geometry->polygons.resize(whole.polygonAt); }};
    const size_t lists = std::size(sizeLists);
    OxParallelRun::forEach(lists + rooms.size(), [&](size_t i) {
        if (i < lists)
            sizeLists[i]();
        else
            OxFreshMemory::makePresent(rooms[i - lists].at, rooms[i - lists].bytes);
    });
    for (size_t i = 0; i < chunks.size(); ++i) {
        Chunk& chunk = chunks[i];
        chunk.reader = std::make_unique<Private>();
        Private& part = *chunk.reader;
        part.options = options;
        part.inheritsState = i > 0;
        part.vertexBase = chunk.vertexAt;
        part.uvBase = chunk.uvAt;
        part.normalBase = chunk.normalAt;
        part.writesSlices = true;
        part.vertexSlice = sliceOf(geometry->vertices, chunk.vertexAt, chunk.counts.vertices);
        part.uvSlice = sliceOf(geometry->uvs, chunk.uvAt, chunk.counts.uvs);
        part.triangleSlice = sliceOf(geometry->triangles, chunk.triangleAt, chunk.counts.triangles);
        part.quadSlice = sliceOf(geometry->quads, chunk.quadAt, chunk.counts.quads);
    }
    forEachChunk(stepped([&](size_t i) { chunks[i].reader->readChunk(chunks[i], path); }));
    stopIfCancelled();
    if (needsSinglePass())
        return false;
    if (!options.includeGroups)
        activateObjGroup(options.groupName);
    for (Chunk& chunk : chunks)
        mergeChunk(chunk);
    forEachChunk([&](size_t i) { finishChunk(chunks[i]); });
    fillGroups();
    checkForwardReferences();
    leaveOutDamagedFaces();
    collectWarnings();
    return true;
}

OxObjReader::OxObjReader(const OxObjReadOptions& options) : d(new Private)
{
    d->options = options;
}

OxObjReader::~OxObjReader() = default;

void OxObjReader::setStepHandler(std::function<bool(int done, int total)> handler)
{
    d->onStep = std::move(handler);
}

int OxObjReader::Private::threadCount() const
{
    return options.threads > 0 ? options.threads : QThread::idealThreadCount();
}

std::vector<OxObjReader::Private::Chunk> OxObjReader::Private::chunksOf(const QString& path) const
{
    // More chunks than threads, so that a thread the machine holds up
    // delays the read by a small chunk only: the others take its share.
    constexpr int kChunksPerThread = 4;
    const int threads = threadCount();
    QFile file(path);
    const qint64 size = file.size();
    const qint64 minChunk = std::max<qint64>(1, options.minChunkBytes);
    const qint64 count = threads < 2 ? 0 : std::min<qint64>(qint64(kChunksPerThread) * threads, size / minChunk);
    std::vector<Chunk> chunks;
    char magic[2] = {};
    if (count < 2 || !file.open(QIODevice::ReadOnly) || file.read(magic, 2) != 2)
        return chunks;
    if (uchar(magic[0]) == 0x1f && uchar(magic[1]) == 0x8b)
        return chunks; // gzip data
    qint64 start = 0;
    for (qint64 i = 1; i <= count && start < size; ++i) {
        const qint64 cut = i == count ? size : std::max(start, OxLineRangeReader::lineStartAfter(file, size * i / count));
        if (cut == start)
            continue;
        Chunk chunk;
        chunk.begin = start;
        chunk.end = cut;
        chunks.push_back(std::move(chunk));
        start = cut;
    }
    if (chunks.size() < 2)
        chunks.clear();
    return chunks;
}

unsigned OxObjReader::readObjFile(const QString& path, OxObjGeometry& geometry)
{
    std::vector<Private::Chunk> chunks = d->chunksOf(path);
    d->chunksRead = int(std::max<size_t>(1, chunks.size()));
    if (!chunks.empty()) {
        d->begin(geometry);
        try {
            if (d->readInParallel(chunks, path))
                return ObjReadOk;
        } catch (const Private::Cancelled&) {
            geometry = OxObjGeometry();
            return ObjReadCancelled;
        } catch (const OxReadError& error) {
            d->error = reportObjError(error.reason(), d->errorLine);
        } catch (const std::exception&) {
            d->error = unknownError().reason();
        }
        if (!d->error.isEmpty()) {
            d->warnings.clear();
            geometry = OxObjGeometry();
            return ObjReadFailed;
        }
        chunks.clear();
    }
    const bool compressed = QFileInfo(path).suffix().toLower() == QLatin1String("obz");
    OxTextInputFile file(path, compressed, true);
    if (!file.open()) {
        geometry = OxObjGeometry();
        d->error = QStringLiteral("Could not open %1").arg(path);
        return ObjCannotOpen;
    }
    int lineCounter = 0;
    d->fileBytes = QFileInfo(path).size();
    const unsigned result = readObjStream(file, geometry, &lineCounter);
    file.close();
    return result;
}

unsigned OxObjReader::readObjStream(OxTextInputFile& file, OxObjGeometry& geometry, int* lineCounter)
{
    d->chunksRead = 1;
    d->begin(geometry);
    d->reserveFor(std::exchange(d->fileBytes, 0));
    char* tokens[OxTextInputFile::MaxTokens];
    int ownCounter = 0;
    int& line = lineCounter ? *lineCounter : ownCounter;
    std::optional<OxReadError> failure;
    try {
        if (!d->options.includeGroups)
            d->activateObjGroup(d->options.groupName);
        bool endMark = false;
        char* text = nullptr;
        size_t length = 0;
        while (!endMark && file.getRawLines(text, length))
            endMark = d->readLines(file, text, length, tokens, line);
        if (file.endedInsideLine())
            d->damaged.unendedLine = line;
        d->fillGroups();
        d->checkForwardReferences();
        d->leaveOutDamagedFaces();
        d->collectWarnings();
        file.throwIfReadFailed();
    } catch (const OxReadError& error) {
        failure = error;
    } catch (const std::exception&) {
        failure = unknownError();
    }
    if (!failure) {
        d->releaseUnusedRoom();
        return ObjReadOk;
    }
    d->error = reportObjError(failure->reason(), d->errorLine == -1 ? line : d->errorLine);
    d->warnings.clear();
    geometry = OxObjGeometry();
    return ObjReadFailed;
}

QString OxObjReader::errorMessage() const
{
    return d->error;
}

QStringList OxObjReader::warnings() const
{
    return d->warnings;
}

int OxObjReader::chunksRead() const
{
    return d->chunksRead;
}

QString OxObjReader::nameFromTokens(char** tokens, int first, int count)
{
    QString name;
    for (int i = first; i < count; ++i) {
        if (i > first)
            name += QLatin1Char(' ');
        name += QString::fromUtf8(tokens[i]);
    }
    return name;
}

float OxObjReader::parseObjNumber(const char* text)
{
    bool wellFormed = true;
    return readObjNumber(text, wellFormed);
}

QString OxObjReader::reportObjError(const QString& message, int line)
{
    if (line == -1)
        return message;
    return message + QStringLiteral(" on line ") + QString::number(line) + QStringLiteral(" in OxObjImporter");
}

QStringList OxObjReader::materialLibraryNames(const QString& objPath, const QString& statement)
{
    const auto unescaped = [](QString name) { return name.replace(QStringLiteral("\\ "), QStringLiteral(" ")); };
    if (!findMaterialLibrary(objPath, unescaped(statement)).isEmpty())
        return {unescaped(statement)};
    QStringList names;
    for (const QString& name : statement.split(QRegularExpression(QStringLiteral("(?<!\\\\) ")), Qt::SkipEmptyParts))
        names << unescaped(name);
    return names;
}

QString OxObjReader::findMaterialLibrary(const QString& objPath, const QString& name)
{
    const QDir dir(QFileInfo(objPath).path());
    if (name.isEmpty() || !QFileInfo(dir.absoluteFilePath(name)).isFile())
        return QString();
    return QDir::cleanPath(dir.absoluteFilePath(name));
}
