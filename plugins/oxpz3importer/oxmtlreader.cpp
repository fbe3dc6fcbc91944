/*
 * Parses a material library line by line into records, and works out where a map's image may lie.
 * readMaterialLibrary splits each line into tokens; a "newmtl" line with a name opens a record,
 * and readStatement applies the lines after it to that record. Map lines go through mapKind, then
 * mapFile, which skips the options before the name. An error thrown on the way ends the read, and
 * the caller then gets an empty library and a message.
 */
#include "oxmtlreader.h"
#include "oxreaderror.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <strings.h>

#include "oxtextinputfile.h"

#include "oxobjreadcode.h"
#include "oxobjreader.h"

namespace oxmtlreader {

bool startsWith(const char* token, const char* prefix)
{
    return std::strncmp(token, prefix, std::strlen(prefix)) == 0;
}

// A component in 0..1 times 255, truncated; values outside 0..1 are clamped.
int colorComponent(const char* text)
{
    const float value = std::clamp(OxObjReader::parseObjNumber(text), 0.0f, 1.0f);
    // 0.5 gives 127, as 127.5 loses its fraction; only 1 and above reach 255.
    return static_cast<int>(value * 255.0f);
}

// Reads the three tokens behind the keyword, so the caller first makes sure that there are four in
// all.
OxMtlColor readColor(char** tokens)
{
    return {colorComponent(tokens[1]), colorComponent(tokens[2]), colorComponent(tokens[3])};
}

// A map option with the number of values that follow it; "-o", "-s", "-t"
// and "-mm" may leave out their last values.
struct MapOption {
    const char* name;
    // The first minValues values are skipped whatever they are, those from there to maxValues only
    // while they are numbers.
    int minValues;
    int maxValues;
};

const MapOption kMapOptions[] = {{"-blendu", 1, 1}, {"-blendv", 1, 1},  {"-bm", 1, 1},  {"-boost", 1, 1}, {"-cc", 1, 1},
                                 {"-clamp", 1, 1},  {"-imfchan", 1, 1}, {"-mm", 1, 2},  {"-o", 1, 3},     {"-s", 1, 3},
                                 {"-t", 1, 3},      {"-texres", 1, 1},  {"-type", 1, 1}};

const MapOption* findMapOption(const char* token)
{
    for (const MapOption& option : kMapOptions)
        if (std::strcmp(token, option.name) == 0)
            return &option;
    return nullptr;
}

bool isNumber(const char* token)
{
    char* end = nullptr;
    std::strtod(token, &end);
    // The whole token must be a number: "2" is one, but "2.png" leaves "png" behind and is not.
    return end != token && *end == '\0';
}

// The image of a map statement: what follows the options, which may hold
// blanks and may stand in double quotes. Empty when only options are given.
QString mapFile(char** tokens, int count)
{
    int first = 1;
    // The last token is never skipped, so it is left for the file name.
    while (first < count - 1) {
        const MapOption* option = findMapOption(tokens[first]);
        if (!option)
            break;
        ++first;
        // "-o 1 2 wood.png" skips 1 and 2 and stops at the last token; in "-o 1 old wood.png",
        // "old" is no number, so the name starts there.
        for (int values = 0; values < option->maxValues && first < count - 1; ++values, ++first)
            if (values >= option->minValues && !isNumber(tokens[first]))
                break;
    }
    // With "-clamp" alone, `first` still points at an option, which is no file name.
    if (first < count && findMapOption(tokens[first]))
        return QString();
    QString file = OxObjReader::nameFromTokens(tokens, first, count);
    if (file.size() >= 2 && file.startsWith(QLatin1Char('"')) && file.endsWith(QLatin1Char('"')))
        file = file.mid(1, file.size() - 2);
    return file;
}

// The kind of image a map statement names, or none for another statement.
std::optional<OxMtlMapKind> mapKind(const char* keyword)
{
    if (std::strcmp(keyword, "map_Ka") == 0)
        return OxMtlMapKind::AmbientColor;
    if (std::strcmp(keyword, "map_Kd") == 0)
        return OxMtlMapKind::Color;
    if (std::strcmp(keyword, "map_Ks") == 0)
        return OxMtlMapKind::SpecularColor;
    // Case does not matter here, so "map_Bump" counts as well; the kinds above need the exact
    // spelling.
    if (strcasecmp(keyword, "map_bump") == 0)
        return OxMtlMapKind::Bump;
    if (strcasecmp(keyword, "map_d") == 0)
        return OxMtlMapKind::Opacity;
    if (std::strcmp(keyword, "map_refl") == 0)
        return OxMtlMapKind::Reflection;
    return std::nullopt;
}

// Applies one statement to the current material.
void readStatement(OxMtlMaterial& material, char** tokens, int count, bool truncated)
{
    const char* keyword = tokens[0];
    const auto number = [&] { return OxObjReader::parseObjNumber(tokens[1]); };
    // Colours and numbers are matched by the keyword's first letters, so longer keywords starting
    // the same way count too. A wrong number of tokens leaves the earlier value, or none, in
    // place.
    if (startsWith(keyword, "Ka")) {
        if (count == 4)
            material.ambientColor = readColor(tokens);
    } else if (startsWith(keyword, "Kd")) {
        if (count == 4)
            material.diffuseColor = readColor(tokens);
    } else if (startsWith(keyword, "Ks")) {
        if (count == 4)
            material.specularColor = readColor(tokens);
    } else if (startsWith(keyword, "Km")) {
        if (count == 2)
            material.bumpStrength = number();
    } else if (startsWith(keyword, "Ni")) {
        if (count == 2)
            material.indexOfRefraction = number();
    } else if (startsWith(keyword, "Ns")) {
        if (count == 2)
            material.glossinessStrength = number();
    } else if (std::strcmp(keyword, "d") == 0 || startsWith(keyword, "Tr")) {
        // Only "d" itself: "disp" and "decal" name images, not an opacity.
        if (count == 2)
            material.baseOpacity = number();
    } else if (const std::optional<OxMtlMapKind> kind = mapKind(keyword)) {
        // The file name comes last: a cut line would name another file.
        if (truncated)
            throw OxTextInputFile::tooManyTokensError();
        const QString file = mapFile(tokens, count);
        if (!file.isEmpty())
            material.maps.push_back({*kind, file});
    }
}

} // namespace oxmtlreader

using namespace oxmtlreader;

unsigned OxMtlReader::readMaterialLibrary(const QString& path, OxMtlLibrary& library)
{
    library = OxMtlLibrary();
    m_error.clear();
    OxTextInputFile file(path, false, true);
    if (!file.open()) {
        m_error = QStringLiteral("Could not open %1").arg(path);
        return ObjCannotOpen;
    }
    char* tokens[OxTextInputFile::MaxTokens];
    int line = 0;
    OxMtlMaterial* current = nullptr;
    try {
        while (!file.atEnd()) {
            // Counted before the read, so that an error names the line being read, starting at 1.
            ++line;
            int count = 0;
            file.getLine(tokens, count);
            if (count == 0)
                continue;
            if (std::strcmp(tokens[0], "newmtl") == 0) {
                if (count >= 2) {
                    library.materials.push_back(OxMtlMaterial());
                    // push_back may move the records, so the pointer is taken anew after each one.
                    current = &library.materials.back();
                    current->name = OxObjReader::nameFromTokens(tokens, 1, count);
                }
            } else if (current) {
                readStatement(*current, tokens, count, file.tooManyTokens());
            }
        }
        file.throwIfReadFailed();
    } catch (const OxReadError& error) {
        m_error = OxObjReader::reportObjError(error.reason(), line);
    } catch (const std::exception&) {
        m_error = OxObjReader::reportObjError(QStringLiteral("Unknown Error"), line);
    }
    file.close();
    // Both handlers set the message, so an empty one stands for success.
    if (m_error.isEmpty())
        return ObjReadOk;
    library = OxMtlLibrary();
    return MtlReadFailed;
}

QString OxMtlReader::errorMessage() const
{
    return m_error;
}

QStringList OxMtlReader::mapImageCandidates(const QString& file, const QString& folder)
{
    QString path = file;
    // Must come before the backslashes are turned, so that "C:\maps\a.png" keeps its colon, while
    // "Disk:a.png" becomes "Disk/a.png".
    if (!path.contains(QLatin1Char('\\')) && !path.contains(QLatin1Char('/')))
        path.replace(QLatin1Char(':'), QLatin1Char('/'));
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A leading slash serves as the separator: "/a.png" in "lib" gives "lib/a.png", without a
    // doubled slash.
    const QString beside = path.startsWith(QLatin1Char('/')) ? folder + path : folder + QLatin1Char('/') + path;
    return {path, beside};
}
