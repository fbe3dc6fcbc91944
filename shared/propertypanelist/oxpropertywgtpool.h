#pragma once

#include <QList>
#include <QString>

class OxClassFactory;
class OxPropertyWgt;
class QObject;

// The property widgets of one widget class in one property list, reused
// in order from one rebuild to the next and never destroyed before the
// list. A pool refuses to grow beyond kMaxWidgets.
class OxPropertyWgtPool {
public:
    static constexpr int kMaxWidgets = 769;

    explicit OxPropertyWgtPool(const QString& className);

    QString getClassName() const { return m_className; }
    // The next free widget, made when needed with `eventFilter` installed;
    // null when the class cannot be made or the pool is full (reported once
    // per process in the application log).
    OxPropertyWgt* take(QObject* eventFilter);
    // Hides every widget handed out, empties it and deselects it.
    void release();
    void setMouseOverSliders(bool mouseOver) { m_mouseOverSliders = mouseOver; }
    const QList<OxPropertyWgt*>& getWidgets() const { return m_widgets; }

    // Lets a later refusal be reported again.
    static void resetLimitReport();

private:
    OxPropertyWgt* makeWidget() const;
    void applyMouseOver(OxPropertyWgt* widget) const;

    bool m_makesLabels;
    QString m_className;
    const OxClassFactory* m_factory;
    int m_used = 0;
    QList<OxPropertyWgt*> m_widgets;
    bool m_mouseOverSliders = false;
};
