#pragma once

#include <cstddef>

// What the count pass of a parallel OBJ read learns of its part of the file:
// its lines, and the vertices, UVs, normals and faces of each size they hold,
// told apart as the reader tells the lines apart. Blocks of whole lines are
// looked at sixty-four bytes at a time.
class OxObjLineCounter {
public:
    struct Counts {
        size_t lines = 0;
        size_t vertices = 0;
        size_t uvs = 0;
        size_t normals = 0;
        size_t triangles = 0;
        size_t quads = 0;
        size_t polygons = 0;
        // Holds a face continued on the next line or an end mark: what only a single pass reads.
        bool needsSinglePass = false;
    };

    // Bytes behind a block that are read (and ignored).
    static constexpr size_t ReadBehindBlock = 64;

    explicit OxObjLineCounter(bool includeUVs);

    // Counts the whole lines of [text, text + length); the last may lack its
    // line end. ReadBehindBlock bytes behind them must be readable.
    void countLines(const char* text, size_t length);
    const Counts& counts() const { return m_counts; }

private:
    // A line of [text, end) whose first token starts at `firstToken` (null when it has none).
    void countLine(const char* firstToken, const char* end, size_t tokens, bool backslash);

    bool m_includeUVs;
    Counts m_counts;
};
