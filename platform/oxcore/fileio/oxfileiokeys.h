#pragma once

// Option keys of the unit and axis conversion shared by importers and
// exporters (OxAxisConverter reads them), as stored in their settings.
namespace OxFileIOKeys {
constexpr char Preset[] = "Preset";
constexpr char LatAxis[] = "LatAxis";
constexpr char VertAxis[] = "VertAxis";
constexpr char DepthAxis[] = "DepthAxis";
constexpr char InvertLat[] = "InvertLat";
constexpr char InvertVert[] = "InvertVert";
constexpr char InvertDepth[] = "InvertDepth";
constexpr char Scale[] = "Scale";
constexpr char SwapYZ[] = "SwapYZ";
// An export option: non-zero writes with the options as they are, asking nothing.
constexpr char RunSilent[] = "RunSilent";
} // namespace OxFileIOKeys
