#pragma once

#include <QObject>
#include <QString>

class QImage;
class QWidget;

// A filter of the render editor: filters a source picture into a target
// picture and builds the widget for its options.
class LuImageFilter : public QObject {
    Q_OBJECT
public:
    explicit LuImageFilter(const QString& name);

    QString getName() const { return m_name; }
    // A new widget, child of `parent`.
    QWidget* getOptionsWidget(QWidget* parent) { return buildOptionsWidget(parent); }
    // Writes the filtered `source` into `target`; `context` goes to processColor only.
    virtual void apply(const QImage* source, QImage* target, void* context);

Q_SIGNALS:
    void parmsChanged();

protected:
    virtual QWidget* buildOptionsWidget(QWidget* parent);

    // The options widget's frame: a widget named after the filter holding a
    // group box titled "<name> Options" whose buttons report to `radioSlot`.
    struct OptionsFrame {
        QWidget* widget;
        class QGroupBox* box;
        class QVBoxLayout* boxLayout;
        class QButtonGroup* buttons;
    };
    OptionsFrame buildOptionsFrame(QWidget* parent, bool alignTop);

private:
    const QString m_name;
};
