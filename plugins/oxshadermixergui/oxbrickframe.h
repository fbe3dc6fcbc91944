#pragma once

#include <QFrame>
#include <QScopedPointer>

class OxBrickGraphicsItem;
class OxBrickOptionsFrame;
class OxBrickTitleBar;
class OxClassFactory;
class OxShaderBrick;
class QMenu;

// How one brick looks on the mixer canvas: a title bar to drag it by with a
// close box, a one-tab row with the brick's title and its menu button, the
// brick's parameter editor, and a handle to change the width. The title and
// the two view flags live in the brick's settings, saved with the brick.
class OxBrickFrame : public QFrame {
    Q_OBJECT
public:
    OxBrickFrame(OxShaderBrick* brick, OxBrickGraphicsItem* item, QWidget* parent = nullptr);
    ~OxBrickFrame() override;

    // The factory of a brick action class, or null; found factories are kept.
    static const OxClassFactory* findBrickActionFactory(const QString& className);

public Q_SLOTS:
    OxShaderBrick* getBrick() const;
    OxBrickOptionsFrame* getOptionFrame() const;
    OxBrickTitleBar* getTitleBar() const;
    QMenu* getBrickMenu() const;
    void setUpBrickActions();
    void doMenu();
    void hideParams(bool onOff);
    void advanceView(bool onOff);
    void changeTitle();
    void setBrickTitle(const QString& title);
    // Saves the brick as a brick file and lists the saved bricks anew.
    void saveBrick();

Q_SIGNALS:
    void resized();
    void closeClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString defaultTitle() const;
    // Keeps the frame wide enough for its whole title.
    void fitTitle();
    OxBrickOptionsFrame* makeOptionsFrame() const;
    void fitHeight();
    void addBrickAction(const QString& entry);

    struct Data;
    QScopedPointer<Data> d;
};
