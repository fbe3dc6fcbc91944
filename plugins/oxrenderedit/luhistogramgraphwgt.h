#pragma once

#include <QFrame>

class LuHistogram;

// The levels page's bar graph of a histogram, one bar per column.
class LuHistogramGraphWgt : public QFrame {
    Q_OBJECT
public:
    explicit LuHistogramGraphWgt(QWidget* parent = nullptr, const QString& name = QString(),
                                 Qt::WindowFlags flags = Qt::WindowFlags());
    ~LuHistogramGraphWgt() override;

    // Deletes the histogram shown before when the widget owned it; does not repaint.
    void setHistogram(LuHistogram* histogram, bool owns);
    void clearHistogram();
    LuHistogram* getHistogram() const { return m_histogram; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LuHistogram* m_histogram = nullptr;
    bool m_ownsHistogram = false;
    bool m_logScale = true;
};
