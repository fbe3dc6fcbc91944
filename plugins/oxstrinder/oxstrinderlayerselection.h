#pragma once

#include <QString>
#include <QStringList>

// The layers the next Strinder preset saves, as the preset options frame
// last applied them: one key per layer, its title and its position in the
// item's layer group ("%1_%2"). One selection serves the whole process.
// Until a frame applies one, every layer counts as selected, as the frame's
// own default ("Save All Layers") has it.
class OxStrinderLayerSelection {
public:
    static QString key(const QString& title, int position);
    static bool holds(const QString& key);
    // Replaces the selection with `keys`.
    static void apply(const QStringList& keys);
    // Back to the state of a fresh process: every layer selected.
    static void reset();

private:
    struct State {
        bool applied = false;
        QStringList keys;
    };
    static State& state();
};
