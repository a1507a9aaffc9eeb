// The platform's message box. The window back-end shows SDL's; headless it
// is a log line. Either way it is reported to the engine observers.
#pragma once
#include <functional>
#include <string>

namespace eng {

void showMessageBox(const std::string& title, const std::string& text);
// The platform installs how a box is shown; none: a log line.
void setMessageBoxPresenter(std::function<void(const std::string&, const std::string&)> fn);

}  // namespace eng
