#pragma once

// Option keys of an OBJ import, as stored in the import settings, besides
// the unit and axis keys of OxFileIOKeys.
namespace OxObjImportKeys {
constexpr char IncludeG[] = "IncludeG";
constexpr char IncludeVT[] = "IncludeVT";
constexpr char IncludeUsemtl[] = "IncludeUsemtl";
constexpr char IncludeMtllib[] = "IncludeMtllib";

// The application settings group of the options frame, and its one key.
constexpr char SettingsGroup[] = "ImportWavefrontOBJ";
constexpr char ShowIndividualSettings[] = "ShowIndividualSettings";

// The default unit preset: 1 unit = 8 ft, in centimetres.
constexpr char DefaultPreset[] = "Veltra (1 unit = 8ft)";
constexpr float DefaultScale = 243.84f;
} // namespace OxObjImportKeys
