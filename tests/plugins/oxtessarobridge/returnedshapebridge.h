#pragma once

#include "oxmorphloadlog.h"
#include "oxquillen.h"
#include "oxtessarobridge.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// A bridge that records what it does with a returned shape: the dialogs it
// runs (`fill` sets their fields before the queued answer takes them) and
// the engine as it is handed the morph, which it then loads for real or
// fails as a mismatch would.
class ReturnedShapeBridge : public OxTessaroBridge {
public:
    struct Load {
        QList<OxNode*> targets;
        QString name, group, customLabel;
        short override = 0;
        bool kyExported = false, ignoredInvisible = true, welded = false, removedUnused = false;
        bool createControl = false, useCustomLabel = false, hideSecondary = false;
        OxNumericProperty* control = nullptr;
        QString controlName, controlLabel;
        // The returned materials' colour on the first target's "a", when it has one.
        QColor firstColor;
    };
    enum Engine { Real, Fail, Record };

    std::function<void(QDialog*)> fill;
    QStringList dialogs;
    bool pollRanDuringDialog = false;
    QList<Load> loads;
    Engine engine = Record;

protected:
    int runDialog(QDialog* dialog) override;
    void loadMorph(OxQuillen& loader, OxVertexMesh* geometry, const QList<OxNode*>& targets, OxMorphLoadLog& log) override;
};
