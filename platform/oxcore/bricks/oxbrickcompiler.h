#pragma once

#include "oxcore_export.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

class OxBrickParam;
class OxShaderBrick;

// Turns the network upstream of a root brick into shading-language source:
// class code once per class, then one shader whose arguments are the
// unconnected inputs and whose body runs the bricks in dependency order, the
// feeders of a scoped brick's scope inside that scope.
class OXCORE_EXPORT OxBrickCompiler {
    Q_DECLARE_TR_FUNCTIONS(OxBrickCompiler)
public:
    OxBrickCompiler(OxShaderBrick* root, int shaderType, bool tangentSpace);

    // The bricks the root depends on, each once, the root last; empty with
    // `error` set when the network feeds itself or links to nowhere.
    static QList<OxShaderBrick*> collectNetwork(OxShaderBrick* root, QString& error);

    // Makes the shader a surface that shows `output` (an output of a brick of
    // the network) as its colour, the way a preview shows one value.
    void setShownOutput(const OxBrickParam* output) { m_shownOutput = output; }

    // The shader's source, or an empty text with getError() set.
    QString compile(const QString& shaderName);
    QString getError() const { return m_error; }

private:
    static QString shaderKeyword(int shaderType);
    static QString zeroLiteral(int type);
    void declare(OxShaderBrick* brick, int index);
    void declareInput(const OxBrickParam* param, const QString& prefix);
    void addArgument(int type, const QString& name, const QString& value, bool uniform);
    void declareClass(const OxShaderBrick* brick);
    void emitBrick(OxShaderBrick* brick, int depth);
    void emitFeeders(const OxShaderBrick* brick, int scope, int depth);
    void callLists(const OxShaderBrick* brick, QStringList& callNames, QStringList& argNames) const;
    QString sourceExpression(const OxBrickParam* input) const;
    QString shownColor();

    OxShaderBrick* m_root;
    int m_shaderType;
    bool m_tangentSpace;
    const OxBrickParam* m_shownOutput = nullptr;
    QString m_error;
    QStringList m_classCode;
    QSet<QString> m_classes;
    QStringList m_arguments;
    QSet<QString> m_argumentNames;
    QStringList m_locals;
    QStringList m_body;
    QHash<const OxBrickParam*, QString> m_expressions;
    QHash<const OxBrickParam*, QString> m_mapExpressions;
    QSet<const OxShaderBrick*> m_emitted;
};
