#pragma once

#include "ctemplatesetdata.h"

#include <QDomElement>
#include <QString>
#include <QVector>

// The catalogue of template sets ("Templates.kyx" in the plug-in's data
// folder): which templates and which bone-dynamics file serve a figure, and
// the default set and template. All names compare exactly, case included.
class CTemplateLibrary {
public:
    // Stores the name and resolves its path; reads nothing.
    explicit CTemplateLibrary(const QString& fileName);

    // Reads the catalogue; false, leaving the sets as they were, when the file
    // cannot be opened or is not well-formed. Settings the file lacks keep
    // their earlier values.
    bool loadTemplateSets();
    // The same from a catalogue at another path.
    bool loadTemplateSets(const QString& path);

    // The file of the first template labelled `label` in the sets named
    // `setName`; empty when there is none.
    QString findTemplateFile(const QString& setName, const QString& label) const;
    // The label of the first template whose file is `file` in the sets named
    // `setName`; the default label when there is none.
    QString findTemplateLabel(const QString& setName, const QString& file) const;
    // The template labelled `label` of the first set serving `figure` that has
    // one; the default template when the figure's sets have none; the default
    // set's template labelled `label` when no set serves the figure.
    QString templateForFigure(const QString& figure, const QString& label) const;
    // The label of the first template whose file is `file` among the sets
    // serving `figure`; the default label when there is none.
    QString labelForFigure(const QString& figure, const QString& file) const;
    // The dynamics file of the first set serving `figure`, even when empty;
    // the default set's when no set serves it.
    QString dynamicsForFigure(const QString& figure) const;

    QString title() const { return m_title; }
    QString defaultSet() const { return m_defaultSet; }
    QString defaultLabel() const { return m_defaultLabel; }
    QString defaultDynamicsFile() const { return m_defaultDynamicsFile; }
    QString fileName() const { return m_fileName; }
    QString filePath() const { return m_filePath; }
    const QVector<CTemplateSetData>& sets() const { return m_sets; }

private:
    CTemplateSetData readTemplateSet(const QDomElement& element);

    QString m_title;
    QString m_fileName;
    QString m_filePath;
    QString m_defaultSet;
    QString m_defaultLabel;
    QString m_defaultDynamicsFile;
    QVector<CTemplateSetData> m_sets;
};
