// Permissions do not hold back root: fault cases made with chmod run as an
// ordinary user while one of these lives, when the tests run as root.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

namespace testing_support {

class Unprivileged {
public:
    Unprivileged() : was_(::geteuid()) {
        if (was_ == 0 && ::seteuid(65534) != 0) ADD_FAILURE() << "cannot drop root";
    }
    ~Unprivileged() {
        if (was_ == 0 && ::seteuid(0) != 0) ADD_FAILURE() << "cannot return to root";
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
    uid_t was_;
};

}  // namespace testing_support
