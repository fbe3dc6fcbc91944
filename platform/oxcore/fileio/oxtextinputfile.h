#pragma once

#include "oxcore_export.h"

#include <QString>
#include <memory>

class OxReadError;

// A text file read line by line as whitespace-separated tokens. Gzip input is
// recognised by its magic bytes and decompressed while it is read, so a
// compressed file reads the same whether or not the caller announced it.
class OXCORE_EXPORT OxTextInputFile {
public:
    // Room a caller gives getLine: tokens beyond this many are dropped (see tooManyTokens).
    static constexpr int MaxTokens = 256;
    // Bytes behind a line's terminator that may be read (they hold no
    // meaning), so that readers can take a line's text a word at a time.
    static constexpr size_t ReadableBehind = 8;

    // Opens nothing yet. `compressed` is what the caller expects from the file
    // name; the content decides. With `tokenize` false, getLine delivers each
    // line as one token.
    OxTextInputFile(const QString& path, bool compressed, bool tokenize);
    ~OxTextInputFile();
    OxTextInputFile(const OxTextInputFile&) = delete;
    OxTextInputFile& operator=(const OxTextInputFile&) = delete;

    // False when the path is no readable file.
    bool open();
    // Reads the next line and splits it in place: `tokens` (room for MaxTokens)
    // receives C strings that stay valid until the next getLine or close.
    // Returns false, with count 0, when no line was delivered.
    bool getLine(char** tokens, int& count);
    // Reads the next line unsplit: `line` receives its `length` bytes, with a
    // terminator written behind them, valid until the next read or close. For
    // readers that read common lines straight from the text and split only
    // the others (splitTokens). Returns false when no line was delivered.
    bool getRawLine(char*& line, size_t& length);
    // Reads every whole line at hand at once, for readers that split lines
    // themselves: `text` receives their `length` bytes with their line ends
    // ('\n'; the input's last line may lack one). Writable, with one byte
    // behind them that may be overwritten with a terminator and
    // ReadableBehind bytes behind that; valid until the next read or close.
    // Returns false when no line was delivered.
    bool getRawLines(char*& text, size_t& length);
    // Hands the text from `from` on (inside what getRawLines delivered last,
    // unchanged) back to be delivered again, for a reader that stops inside
    // it or reads the lines after one line by line.
    void ungetRawText(const char* from);
    // True when no further line can be delivered.
    bool atEnd();
    void close();
    // The path, as given, for messages.
    QString name() const;

    // True when the last line delivered had no line end: the input ended inside it.
    bool endedInsideLine() const;
    // True when the last line had more than MaxTokens tokens.
    bool tooManyTokens() const;
    // Why the input ended early (unreadable or corrupt data); empty when it did not.
    QString errorString() const;
    // Throws "Could not read <name>: <why>" when the input ended early.
    void throwIfReadFailed() const;
    // "Line has more than <MaxTokens> tokens", for a reader that cannot read a line without its dropped tokens.
    static OxReadError tooManyTokensError();

    // Splits one line of `length` bytes in place as getLine does (line[length]
    // is overwritten with the terminator) and returns the token count;
    // `tooManyTokens` tells whether tokens were dropped. For readers that
    // hold the whole text in memory.
    static int splitTokens(char* line, size_t length, char** tokens, bool& tooManyTokens);
    // ' ', '\t', '\r', '\v', '\f' and '\0', tested as bits of one word: this runs for every byte of a text read.
    static bool isTokenSeparator(char c)
    {
        constexpr unsigned long long kSeparators =
            (1ull << ' ') | (1ull << '\t') | (1ull << '\r') | (1ull << '\v') | (1ull << '\f') | (1ull << '\0');
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' && ((kSeparators >> byte) & 1u) != 0;
    }

private:
    struct Private;
    std::unique_ptr<Private> d;
};
