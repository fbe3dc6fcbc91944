#pragma once

#include <QString>

// The settings group of the cloth plug-in and its keys.
namespace OptClothSettings {

inline const QString Group = QStringLiteral("OptiTex");

// The pane.
inline const QString DrapeEffectKey = QStringLiteral("DrapeEffect");
inline const QString DrapeModeKey = QStringLiteral("DrapeMode");
inline const QString AllSelectableKey = QStringLiteral("AllSelectable");

// The preferences tab.
inline const QString TimeStepKey = QStringLiteral("TimeStep");
inline const QString IterationsKey = QStringLiteral("Iterations");
inline const QString AnimSubFramesKey = QStringLiteral("AnimSubFrames");
inline const QString IsSequentialDrapeKey = QStringLiteral("IsSequentialDrape");
inline const QString IsConcurrentDrapeKey = QStringLiteral("IsConcurrentDrape");

// The physics tab.
inline const QString GravityKey = QStringLiteral("Gravity");

} // namespace OptClothSettings
