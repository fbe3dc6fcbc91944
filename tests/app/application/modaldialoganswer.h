#pragma once

#include <functional>

class QWidget;

namespace oxtest {

// Runs `open` with the questions asked for real, the application's modal
// dialog shown as the user meets it: the first one `recognise` accepts is
// given to `answer`; any other still open after 20 seconds fails the test
// and is closed. Whether a dialog was answered.
bool answerModalDialog(const std::function<bool(QWidget*)>& recognise, const std::function<void(QWidget*)>& answer,
                       const std::function<void()>& open);

} // namespace oxtest
