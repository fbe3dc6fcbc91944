#include "oxmtlreader.h"
#include "oxreaderror.h"

#include <algorithm>
#include <cstring>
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
    return static_cast<int>(value * 255.0f);
}

OxMtlColor readColor(char** tokens)
{
    return {colorComponent(tokens[1]), colorComponent(tokens[2]), colorComponent(tokens[3])};
}

// Applies one statement to the current material.
void readStatement(OxMtlMaterial& material, char** tokens, int count, bool truncated)
{
    const char* keyword = tokens[0];
    const auto number = [&] { return OxObjReader::parseObjNumber(tokens[1]); };
    const auto addMap = [&](OxMtlMapKind kind, const char* file) { material.maps.push_back({kind, QString::fromUtf8(file)}); };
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
    } else if (count < 2) {
        return;
    } else if (std::strcmp(keyword, "map_Ka") == 0) {
        addMap(OxMtlMapKind::AmbientColor, tokens[1]);
    } else if (std::strcmp(keyword, "map_Kd") == 0) {
        addMap(OxMtlMapKind::Color, tokens[1]);
    } else if (std::strcmp(keyword, "map_Ks") == 0) {
        addMap(OxMtlMapKind::SpecularColor, tokens[1]);
    } else if (strcasecmp(keyword, "map_bump") == 0) {
        // Options may stand before the file name, which then comes last.
        if (truncated)
            throw OxTextInputFile::tooManyTokensError();
        addMap(OxMtlMapKind::Bump, tokens[count == 2 ? 1 : count - 1]);
    } else if (strcasecmp(keyword, "map_d") == 0) {
        addMap(OxMtlMapKind::Opacity, tokens[1]);
    } else if (std::strcmp(keyword, "map_refl") == 0) {
        addMap(OxMtlMapKind::Reflection, tokens[1]);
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
            ++line;
            int count = 0;
            file.getLine(tokens, count);
            if (count == 0)
                continue;
            if (std::strcmp(tokens[0], "newmtl") == 0) {
                if (count >= 2) {
                    library.materials.push_back(OxMtlMaterial());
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
    if (!path.contains(QLatin1Char('\\')) && !path.contains(QLatin1Char('/')))
        path.replace(QLatin1Char(':'), QLatin1Char('/'));
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString beside = path.startsWith(QLatin1Char('/')) ? folder + path : folder + QLatin1Char('/') + path;
    return {path, beside};
}
