#pragma once

#include <QColor>
#include <QList>
#include <QPalette>
#include <QString>
#include <QtGlobal>
#include <functional>

class QDomDocument;
class QDomElement;
class QIODevice;
class QImage;
class QPainter;
class QPoint;
class TShaderInput;
class TShaderOutput;
struct ConnectionRecord;

// One step of shading-language code in a network, with its typed ports and
// its place on the designer canvas. A block owns its ports.
class TShaderBlock {
public:
    TShaderBlock(const QString& name, qint32 x, qint32 y, qint32 kind, const QString& evaluateCode, bool custom);
    virtual ~TShaderBlock();
    TShaderBlock(const TShaderBlock&) = delete;
    TShaderBlock& operator=(const TShaderBlock&) = delete;

    // Code generation, the stream record and the XML form; each block class
    // fills in its own part of them.
    virtual void GenShaderCode(QString& shaderText);
    // Reads a block record; throws OxReadError on damage, leaving the block as it was.
    virtual void loadFromStream(QIODevice* device);
    // Writes the block record and appends its connections to `connections`
    // when given; false, with nothing written, when a text is too long for the file.
    virtual bool saveToStream(QIODevice* device, QList<ConnectionRecord>* connections = nullptr);
    virtual void writeXmlHeader(QDomDocument& document, QDomElement& element, QList<ConnectionRecord>* connections);
    virtual int writeXmlInputs(QDomDocument& document, QDomElement& element);
    virtual void writeXmlOutputs(QDomDocument& document, QDomElement& element, QList<ConnectionRecord>* connections, int firstId);
    virtual void writeXmlParameters(QDomDocument& document, QDomElement& element, QList<ConnectionRecord>* connections);
    virtual void writeXmlCode(QDomDocument& document, QDomElement& element);

    // Deletes the outputs, then the inputs, which unlinks all their connections.
    void clearPorts();
    TShaderInput* addInput(const QString& portName, qint32 type, quint32 flags);
    TShaderOutput* addOutput(qint32 mappingMode, const QString& portName, qint32 type, quint32 flags, const QString& mapVariable);
    // The port must belong to this block.
    void removeInput(TShaderInput* input);
    void removeOutput(TShaderOutput* output);
    TShaderInput* findInputByVariable(const QString& text) const;
    TShaderOutput* findOutput(const QString& text, bool byVariable) const;

    QString getName() const { return name; }
    QString getDescription() const { return description; }
    QString getAnnotation() const { return annotation; }
    QString getEvaluateCode() const { return evaluateCode; }
    QString getInitializeCode() const { return initializeCode; }
    QString getGlobalCode() const { return globalCode; }
    QString getErrorText() const { return errorText; }
    QString getKindName() const;

    // Whether `target` lies downstream of this block. `onEnter` sees each
    // block whose outputs the walk follows, this one first.
    bool leadsTo(const TShaderBlock* target,
                 const std::function<void(const TShaderBlock*)>& onEnter = std::function<void(const TShaderBlock*)>()) const;

    // The size on the canvas; label widths are measured only with a painter.
    void calcSize(const QImage* image = nullptr, QPainter* painter = nullptr);
    // Draws the block, or (connectionMode) its shadow and outgoing connections.
    void paint(QPainter* painter, bool connectionMode, const QPalette& palette, QPalette::ColorGroup group, int xOffset,
               int yOffset, const QImage* image, bool selected) const;
    QString getToolTipText(const QPoint& point) const;

    QList<TShaderInput*> inputs;
    QList<TShaderOutput*> outputs;
    QString requiredBlocks;
    qint32 passes = 0;
    qint32 kind;
    bool custom;
    QString description;
    QString annotation;
    QString evaluateCode;
    QString initializeCode;
    QString globalCode;
    qint32 macroCount = 0;
    qint32 x;
    qint32 y;
    qint32 width = 0;
    qint32 height = 0;
    bool sizeStale = true;
    qint32 inputLabelWidth = 0;
    qint32 outputLabelWidth = 0;
    QString errorText;
    QString name;

protected:
    // Whether every text of the block record fits the file.
    bool recordTextsFit() const;

private:
    void paintBlock(QPainter* painter, const QPalette& palette, QPalette::ColorGroup group, int left, int top,
                    const QImage* image, bool selected) const;
    void paintConnections(QPainter* painter, const QPalette& palette, QPalette::ColorGroup group, int xOffset, int yOffset) const;
};

// The colour of ports and connections of a type; the editor's colour
// settings are read on the first call.
QColor portColor(qint32 type);
