#pragma once

#include <QPointer>
#include <QString>
#include <memory>

#include "oxpane.h"

class CPoseEditor;
class CTemplateLibrary;
class OxNode;
class OxScript;
class OxSkeleton;
class QTabWidget;

// The template posing pane: one tab with the pose editor, showing the
// template the catalogue gives the figure being posed, and choosing that
// figure's bone-dynamics file for the physics posing tool.
class Kinetra : public OxPane {
    Q_OBJECT
public:
    Kinetra();
    ~Kinetra() override;

    // The editor reports the figure it now drives and the node selected.
    void figureChanged(OxSkeleton* skeleton, OxNode* node);
    // A jump point asks for the figure's template labelled `label`.
    void jumpToTemplate(const QString& label);
    // The selection is a node without a figure: the default template.
    void resetTemplate();

    CPoseEditor* editor() const { return m_editor; }
    QTabWidget* tabs() const { return m_tabs; }
    OxSkeleton* figure() const;
    QString figureName() const { return m_figureName; }
    QString currentTemplateFile() const { return m_currentTemplateFile; }
    QString currentLabel() const { return m_currentLabel; }
    QString currentDynamicsFile() const { return m_currentDynamicsFile; }

Q_SIGNALS:
    void changeTemplates(const QString& file);

public Q_SLOTS:
    void refresh() override;
    void createEditor();
    void saveState(OxScript& script);
    void setUseMDS(bool on);
    void blockRefresh();
    void unblockRefresh();

private:
    void loadTemplates();
    void showTemplate(const QString& file, const QString& label);
    void useDynamicsFile(const QString& file);

    std::unique_ptr<CTemplateLibrary> m_library;
    CPoseEditor* m_editor = nullptr;
    QTabWidget* m_tabs = nullptr;
    QPointer<OxSkeleton> m_figure;
    QString m_figureName;
    QString m_currentTemplateFile;
    QString m_currentLabel;
    QString m_currentDynamicsFile;
    QString m_defaultTemplateFile;
    QString m_defaultTemplateLabel;
};
