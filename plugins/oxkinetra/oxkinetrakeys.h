#pragma once

// Names the posing plug-in shares with scene files, data files and scripts,
// spelled as they are stored.
namespace OxKinetraKeys {
// The element data item each simulated bone carries.
constexpr char PoseDataName[] = "Movana";
// A bone's stiffness when nothing else gives one.
constexpr float DefaultStiffness = 25.0f;

// The group of the plug-in's actions.
constexpr char ActionGroup[] = "Kinetra";

// The data folder under the plug-ins folder and the default bone-dynamics file.
constexpr char DataFolder[] = "Kinetra";
constexpr char DefaultDynamicsFile[] = "bipedDynamics.kyx";

// Elements of a bone-dynamics file.
namespace Xml {
constexpr char Version[] = "version";
constexpr char DefaultStiffness[] = "def_stiff";
constexpr char DynamicsData[] = "dynamics_data";
constexpr char BaseName[] = "base_name";
constexpr char Expressions[] = "reg_exp";
constexpr char Expression[] = "exprn";
constexpr char Stiffness[] = "stiffness";
} // namespace Xml
} // namespace OxKinetraKeys
