#pragma once

// A shader parameter a brick class declares once: a class token.
struct OxClassToken {
    const char* name;
    int type;
    const char* defaultValue;
};

// What a brick of the library is to the mixer and the compiler: the name it
// is offered under, its menu category, the shader type it roots
// (OxBrickSet::ShaderType, 0 for a function brick), for a light root its
// light type, whether it opens scopes and how many, and the class tokens its shader
// declares (`tokenCount` of them from `tokens`) with what an index beyond
// them answers (`beyondTokens`; when null, an empty name and value of the
// last token's type).
struct OxBrickDescription {
    const char* preferredName;
    const char* category;
    int type = 0;
    int lightType = 0;
    bool scoped = false;
    int scopes = 0;
    const OxClassToken* tokens = nullptr;
    int tokenCount = 0;
    const OxClassToken* beyondTokens = nullptr;
};
