#pragma once

// The settings group of the U3D exporter's dialog and its keys, as stored.
namespace OxU3DExportKeys {

constexpr char Group[] = "U3DExport";
constexpr char ResampleMaps[] = "ResampleMaps";
constexpr char ExportLights[] = "ExportLights";
constexpr char ExportCameras[] = "ExportCameras";
constexpr char MaxImgSize[] = "MaxImgSize";

} // namespace OxU3DExportKeys
