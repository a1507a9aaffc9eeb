/*
 * Passes host calls to a JavaScript object on the page and reads its integer answer. Both public
 * methods go through askPage: a negative answer is reported as missing and returns false, any
 * other is reported as a call and returns true.
 */
#include "web/PageHost.h"

#include <emscripten.h>

namespace web {
namespace {

// -1: the page has no such method; otherwise its answer (0 or 1).
int askPage(const std::string& cls, const std::string& method, const std::string& signature, const char* arg) {
    // A null `arg` reaches the page as null, while an empty string has a non-zero address and
    // arrives as "".
    return EM_ASM_INT(
        {
            var host = Module.tarvelleHost;
            if (!host) return -1;
            return host.call(UTF8ToString($0), UTF8ToString($1), UTF8ToString($2), $3 ? UTF8ToString($3) : null);
        },
        cls.c_str(), method.c_str(), signature.c_str(), arg);
}

}  // namespace

bool PageHost::callVoid(const std::string& cls, const std::string& method, const std::string& signature,
                        const std::string* arg) {
    if (askPage(cls, method, signature, arg ? arg->c_str() : nullptr) < 0) {
        reportMissing(cls, method, signature);
        return false;
    }
    reportCall(method, arg);
    return true;
}

bool PageHost::callBool(const std::string& cls, const std::string& method, const std::string& signature,
                        bool& result) {
    const int answer = askPage(cls, method, signature, nullptr);
    // `result` is left untouched here, so the caller's earlier value stands.
    if (answer < 0) {
        reportMissing(cls, method, signature);
        return false;
    }
    result = answer != 0;
    reportCall(method, nullptr);
    return true;
}

}  // namespace web
