#pragma once

#include "tblocklist.h"
#include "userblocklibrary.h"

#include <QColor>
#include <QHash>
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
class TShaderInOutBase;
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

    // Appends this block's statements to the shader text and fills the code
    // of its outputs, by the block's kind. Called only through getOutputCode.
    virtual void GenShaderCode(QString& shaderText);
    // The stream record and the XML form; each block class fills in its own part of them.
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

    // Forgets what the last code generation left on the block and its ports
    // and restarts the generated names at "V0". Every block of a network is
    // reset before a run.
    void resetCodeGeneration();
    // The walk from this block upstream before code is made: names the ports
    // that become shader parameters, collects the blocks whose definitions go
    // ahead of the shader, counts the uses of each result and checks for
    // cycles and unconnected mandatory ports. `path` is the branch walked so
    // far; `usedOutput` the output the walk came through (none at the root);
    // `onlyInput`, when given, the one input walked. Throws ShaderGenerationError.
    void analyseForGeneration(QList<TShaderInOutBase*>& ports, TBlockList path, TBlockList& definitionBlocks,
                              const TBlockList& networkBlocks, const TUserBlockList* userBlocks, bool subShader,
                              TShaderOutput* usedOutput, TShaderInput* onlyInput);
    // The ports that become shader parameters, without making code or checks.
    void collectParameterPorts(QList<TShaderInOutBase*>& ports, TBlockList path, bool subShader);
    // The code standing for `output`; the block's code is made on the first request.
    QString getOutputCode(QString& shaderText, TShaderOutput* output);
    // Appends the value of input `position` to `argumentText`, behind
    // `separator` unless it is the first; false when the argument list ends
    // before this input.
    bool appendArgument(QString& shaderText, int position, QString& argumentText, const QString& separator, bool isMacro);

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
    // State of one code generation run; never stored.
    qint32 useCount = 0;
    QList<TShaderOutput*> usedOutputs;
    QHash<const TShaderOutput*, QString> outputCode;
    QString errorText;
    QString name;

protected:
    // Whether every text of the block record fits the file.
    bool recordTextsFit() const;
    // The "Position", "Annotation" and "Required" elements of the XML form.
    void writeXmlPosition(QDomDocument& document, QDomElement& element) const;
    void writeXmlAnnotation(QDomDocument& document, QDomElement& element) const;
    void writeXmlRequired(QDomDocument& document, QDomElement& element) const;
    // One record per connected input of every output, in list order.
    void collectConnections(QList<ConnectionRecord>* connections) const;

private:
    // The steps of GenShaderCode.
    void generateCallCode(QString& shaderText);
    bool generateExtraOutputs(QString& shaderText, QString& arguments, int argumentCount);
    void generateStatementBody(QString& shaderText, int firstBodyInput);
    void generateResult(QString& shaderText, QString& arguments);
    void generateOperatorResult(QString& shaderText, QString& arguments);
    void generateVariableCode(QString& shaderText);
    // The first input from `first` on that is connected or has a constant.
    TShaderInput* firstInputWithValue(int first, int end) const;
    // Sets the error text and throws the block.
    [[noreturn]] void failWith(const QString& message);
    [[noreturn]] void failMandatoryInput(const TShaderInput* input);
    void paintBlock(QPainter* painter, const QPalette& palette, QPalette::ColorGroup group, int left, int top,
                    const QImage* image, bool selected) const;
    void paintConnections(QPainter* painter, const QPalette& palette, QPalette::ColorGroup group, int xOffset, int yOffset) const;
};

// The colour of ports and connections of a type; the editor's colour
// settings are read on the first call.
QColor portColor(qint32 type);
