#pragma once

#include "oxcore_export.h"

#include <QPixmap>
#include <QWidget>

class OxViewToolBar;

// A view that a viewport can show instead of its 3-D view (the UV view, for
// instance): a tool bar above the view's own content.
class OXCORE_EXPORT OxView : public QWidget {
    Q_OBJECT
public:
    explicit OxView(const QString& name = QString(), QWidget* parent = nullptr);
    ~OxView() override;

    OxViewToolBar* getToolBar() const { return m_toolBar; }
    // Puts `content` below the tool bar; the view takes it.
    void setContent(QWidget* content);
    QWidget* getContent() const { return m_content; }

    virtual QString getLabel() const;
    virtual QPixmap getPixmap() const;
    // Fills the tool bar; called once, when the view is first shown in a viewport.
    virtual void setupToolBar();

    // Runs setupToolBar the first time only.
    void prepare();

private:
    OxViewToolBar* m_toolBar;
    QWidget* m_content = nullptr;
    bool m_prepared = false;
};
