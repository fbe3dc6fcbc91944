#include "oxtextinputfile.h"
#include "oxreaderror.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <vector>
#include <zlib.h>

namespace {
// Read sizes: small files get a buffer of their size, large ones read in big chunks.
constexpr size_t kTextInputMinChunk = 4 * 1024;
constexpr size_t kTextInputMaxChunk = 256 * 1024;
constexpr size_t kBehindData = 1 + OxTextInputFile::ReadableBehind;
} // namespace

struct OxTextInputFile::Private {
    QString path;
    bool tokenize = true;
    gzFile file = nullptr;
    // Unread bytes are buffer[begin, end); a line is split in place inside it.
    std::vector<char> buffer;
    size_t begin = 0;
    size_t end = 0;
    bool sourceDone = true;
    bool tooManyTokens = false;
    bool endedInsideLine = false;
    QString error;

    // Reads more bytes behind the unread ones; false when the source has none.
    bool refill();
    // The unread bytes up to the first line end at hand (`wholeLines`
    // false) or the last, read as far as needed: `text` receives them, and
    // `length` their count without that line end (up to the end of input
    // for a last line without one). They are taken as read, with their line
    // end. False at the end of input.
    bool nextText(bool wholeLines, char*& text, size_t& length);
};

bool OxTextInputFile::Private::refill()
{
    if (sourceDone)
        return false;
    if (begin > 0) {
        std::memmove(buffer.data(), buffer.data() + begin, end - begin);
        end -= begin;
        begin = 0;
    }
    if (buffer.size() - end < kTextInputMinChunk + kBehindData)
        buffer.resize(std::max(2 * buffer.size(), end + kTextInputMinChunk + kBehindData));
    // One byte stays free behind the data for the terminator of a last line
    // without line end, and ReadableBehind more behind that.
    const int got = gzread(file, buffer.data() + end, static_cast<unsigned>(buffer.size() - end - kBehindData));
    if (got < 0) {
        int code = Z_OK;
        error = QString::fromUtf8(gzerror(file, &code));
        sourceDone = true;
        return false;
    }
    if (got == 0) {
        // zlib reports a gzip stream cut short only here.
        int code = Z_OK;
        const char* message = gzerror(file, &code);
        if (code != Z_OK)
            error = QString::fromUtf8(message);
        sourceDone = true;
        return false;
    }
    end += static_cast<size_t>(got);
    return true;
}

bool OxTextInputFile::Private::nextText(bool wholeLines, char*& text, size_t& length)
{
    size_t searched = 0;
    for (;;) {
        char* start = buffer.data() + begin;
        char* const from = start + searched;
        const size_t unsearched = end - begin - searched;
        auto* lineEnd = static_cast<char*>(wholeLines ? memrchr(from, '\n', unsearched) : std::memchr(from, '\n', unsearched));
        if (lineEnd) {
            text = start;
            length = static_cast<size_t>(lineEnd - start);
            begin += length + 1;
            endedInsideLine = false;
            return true;
        }
        searched = end - begin;
        if (!refill()) {
            if (begin == end)
                return false;
            // The last line has no line end.
            endedInsideLine = true;
            text = buffer.data() + begin;
            length = end - begin;
            begin = end;
            return true;
        }
    }
}

int OxTextInputFile::splitTokens(char* line, size_t length, char** tokens, bool& tooManyTokens)
{
    char* p = line;
    char* const stop = line + length;
    *stop = '\0'; // the line end, or the spare byte refill keeps behind the data
    tooManyTokens = false;
    int count = 0;
    for (;;) {
        while (p < stop && isTokenSeparator(*p))
            ++p;
        if (p == stop)
            return count;
        if (count == MaxTokens) {
            tooManyTokens = true;
            return count;
        }
        tokens[count++] = p;
        while (p < stop && !isTokenSeparator(*p))
            ++p;
        *p = '\0';
    }
}

OxTextInputFile::OxTextInputFile(const QString& path, bool compressed, bool tokenize) : d(new Private)
{
    Q_UNUSED(compressed);
    d->path = path;
    d->tokenize = tokenize;
}

OxTextInputFile::~OxTextInputFile()
{
    close();
}

bool OxTextInputFile::open()
{
    close();
    const QFileInfo info(d->path);
    if (!info.isFile())
        return false;
    // zlib passes input without the gzip magic through unchanged.
    d->file = gzopen(QFile::encodeName(d->path).constData(), "rb");
    if (!d->file)
        return false;
    const auto fileSize = static_cast<size_t>(info.size());
    const size_t chunk = std::clamp(fileSize + 2, kTextInputMinChunk, kTextInputMaxChunk);
    // zlib reads straight into the caller's room (no copy through its own
    // buffer) when a read asks for at least twice its buffer.
    gzbuffer(d->file, static_cast<unsigned>(chunk / 4));
    d->buffer.resize(chunk + kBehindData);
    d->begin = d->end = 0;
    d->sourceDone = false;
    d->endedInsideLine = false;
    d->error.clear();
    return true;
}

bool OxTextInputFile::getLine(char** tokens, int& count)
{
    count = 0;
    d->tooManyTokens = false;
    char* line = nullptr;
    size_t length = 0;
    if (!d->file || !d->nextText(false, line, length))
        return false;
    if (d->tokenize) {
        count = splitTokens(line, length, tokens, d->tooManyTokens);
    } else {
        line[length] = '\0';
        tokens[0] = line;
        count = 1;
    }
    return true;
}

bool OxTextInputFile::getRawLine(char*& line, size_t& length)
{
    d->tooManyTokens = false;
    if (!d->file || !d->nextText(false, line, length))
        return false;
    line[length] = '\0';
    return true;
}

bool OxTextInputFile::getRawLines(char*& text, size_t& length)
{
    d->tooManyTokens = false;
    if (!d->file || !d->nextText(true, text, length))
        return false;
    length += !d->endedInsideLine; // the last line end
    return true;
}

void OxTextInputFile::ungetRawText(const char* from)
{
    const auto at = static_cast<size_t>(from - d->buffer.data());
    // The last line, when it had no end, is handed back with the rest.
    d->endedInsideLine = d->endedInsideLine && at == d->begin;
    d->begin = at;
}

bool OxTextInputFile::atEnd()
{
    if (!d->file)
        return true;
    return d->begin == d->end && !d->refill();
}

void OxTextInputFile::close()
{
    if (d->file)
        gzclose(d->file);
    d->file = nullptr;
    d->sourceDone = true;
    d->begin = d->end = 0;
}

QString OxTextInputFile::name() const
{
    return d->path;
}

bool OxTextInputFile::endedInsideLine() const
{
    return d->endedInsideLine;
}

bool OxTextInputFile::tooManyTokens() const
{
    return d->tooManyTokens;
}

QString OxTextInputFile::errorString() const
{
    return d->error;
}

void OxTextInputFile::throwIfReadFailed() const
{
    if (!d->error.isEmpty())
        throw OxReadError(QStringLiteral("Could not read %1: %2").arg(d->path, d->error));
}

OxReadError OxTextInputFile::tooManyTokensError()
{
    return OxReadError(QStringLiteral("Line has more than %1 tokens").arg(MaxTokens));
}
