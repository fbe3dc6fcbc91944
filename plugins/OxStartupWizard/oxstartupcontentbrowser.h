#pragma once

// Shows the tutorials folder in the library pane.
class OxStartupContentBrowser {
public:
    virtual ~OxStartupContentBrowser();
    void browseTutorials();
};
