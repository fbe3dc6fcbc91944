#pragma once

#include "tshaderinoutbase.h"

#include <QList>
#include <QStringList>

class TShaderInput;

// An output port: feeds any number of inputs, in the order they were connected.
class TShaderOutput : public TShaderInOutBase {
public:
    TShaderOutput(TShaderBlock* owner, const QString& name, qint32 type, quint32 flags, qint32 mappingMode,
                  const QString& mapVariable);
    // Clears the map relations of a parameter output and unlinks every input.
    ~TShaderOutput() override;

    QString getRange() const { return range; }
    QString getValues() const { return values; }
    QString getGroup() const { return group; }
    // In square brackets when optional, unless it is the "Result".
    QString getDisplayLabel() const;

    // The input must be unconnected; its constant is emptied for good.
    void connectInput(TShaderInput* input);
    // The input must be one of this output's.
    void disconnectInput(TShaderInput* input);
    void disconnectAll();
    // Hands every connection over to `target`; with none they are all cut.
    void moveConnectionsTo(TShaderOutput* target);
    bool feedsOnlyRenderTimeBlocks() const;
    // The type, with a variant taken from the block's inputs.
    qint32 resolveType() const;
    // Appends the ";"-separated items of an output's range, empty ones left out.
    static void getRangeItems(const TShaderInOutBase* port, QStringList& items);

    QList<TShaderInput*> connectedInputs;
    QString range;
    QString values;
    QString group;
};
