#pragma once

#include "oxsavefilter.h"

#include <QList>
#include <QStringList>

class OxNode;
class OxObject;
class OxScript;
class OxSkeleton;
class OxWarpen;

// File > Save As > Warpen Preset...: a script that, loaded with a node or a
// figure selected, makes the saved deformers again and applies them to the
// matching nodes, bones and fitted items.
class OxWarpenFilter : public OxSaveFilter {
    Q_OBJECT
public:
    // What the primary selection makes the preset of.
    enum Mode {
        NoMode = 0,
        WarpenMode = 1,         // deformers whose targets are props
        WarpenOnFigureMode = 2, // deformers with a target in a figure
        PropMode = 3,           // a prop's deformers
        FigureMode = 4          // the deformers of a figure or of its nodes
    };

    OxWarpenFilter();

    QString getPreIOErrorString() override;
    // Fills the shared name list for the mode and makes the options frame.
    OxFileIOFrame* getOptionsFrame() override;
    unsigned writeFile(const QString& path, int scriptFileMode, const OxFileIOSettings& options) override;

    // Reads the selection into the mode and the lists; whether there is
    // anything to save.
    bool analyzeSelection();
    int getMode() const { return m_mode; }
    const QList<OxWarpen*>& getWarpens() const { return m_warpens; }
    const QList<OxNode*>& getNodes() const { return m_nodes; }
    const QList<OxSkeleton*>& getFigures() const { return m_figures; }
    // The preset's text for the current analysis.
    QString presetCode();
    // The names the options frame lists; rows the user did not choose are
    // blanked before the write reads them.
    static QStringList& sharedNames();

private:
    void insertWarpenBefore(OxWarpen* warpen, OxWarpen* before);
    void walkObject(OxNode* node);
    void writePreset(OxScript& script);
    void writeNodeSection(OxScript& script, bool primaryOnly);
    void writeFigureSection(OxScript& script);

    int m_mode = NoMode;
    QList<OxWarpen*> m_warpens;
    QList<OxNode*> m_nodes;
    QList<OxSkeleton*> m_figures;
};
