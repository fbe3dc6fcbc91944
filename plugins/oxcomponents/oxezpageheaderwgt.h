/*
 * Lets page numbers, texts and the view mode be pushed into the row through slots, while user
 * input comes back through the spin box, the refresh button and one signal.
 */
#pragma once

#include <QWidget>

class OxEzPropertiesPage;
class QButtonGroup;
class QLabel;
class QPushButton;
class QSpinBox;

// The header row of a shaping page: the image-view pager, the page's texts,
// the thumbnail refresh and the two view buttons.
class OxEzPageHeaderWgt : public QWidget {
    Q_OBJECT
public:
    explicit OxEzPageHeaderWgt(OxEzPropertiesPage* page);

    QSpinBox* getPageSpin() const { return m_pageSpin; }
    QWidget* getPager() const { return m_pager; }
    QLabel* getPagingText() const { return m_pagingText; }
    QLabel* getTotalText() const { return m_totalText; }
    QPushButton* getRefreshButton() const { return m_refreshButton; }
    QPushButton* getImageViewButton() const { return m_imageViewButton; }
    QPushButton* getListViewButton() const { return m_listViewButton; }

Q_SIGNALS:
    // Follows a user's click with 0 for images or 1 for the list; setMode() does not emit it.
    void modeButtonClicked(int mode);

public Q_SLOTS:
    void setNumPages(int numPages);
    void setCurrentPage(int page);
    void setPagingText(QString text);
    void setTotalText(QString text);
    void setMode(int mode);
    // Overrides the pager's visibility until the next setMode(), which works it out afresh.
    void showPager(bool onOff);
    void setModeFromClick(int mode);

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateIcons();
    QPushButton* makeButton();

    // The parent widget, not owned; setMode() asks it for the number of properties.
    OxEzPropertiesPage* m_page;
    QWidget* m_pager;
    // Holds the current page, counted from 1.
    QSpinBox* m_pageSpin;
    QLabel* m_pagingText;
    QLabel* m_totalText;
    QPushButton* m_prevButton;
    QPushButton* m_nextButton;
    QPushButton* m_refreshButton;
    QPushButton* m_imageViewButton;
    QPushButton* m_listViewButton;
};
