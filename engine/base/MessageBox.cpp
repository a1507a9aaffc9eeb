/*
 * Reports a message box to the engine observers first, then hands it to the installed presenter or
 * the log.
 */
#include "engine/base/MessageBox.h"

#include "engine/base/Events.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

std::function<void(const std::string&, const std::string&)>& presenter() {
    static std::function<void(const std::string&, const std::string&)> p;
    return p;
}

}  // namespace

void setMessageBoxPresenter(std::function<void(const std::string&, const std::string&)> fn) {
    presenter() = std::move(fn);
}

void showMessageBox(const std::string& title, const std::string& text) {
    EngineEvent e;
    e.kind = EngineEvent::Kind::MessageBox;
    e.a = title;
    e.b = text;
    Events::report(e);
    // An empty function tests false, so installing nullptr brings the log line back; that line is
    // dropped when the log level is above Info.
    if (presenter()) {
        presenter()(title, text);
    } else {
        logInfo("message box: %s: %s", title.c_str(), text.c_str());
    }
}

}  // namespace eng
