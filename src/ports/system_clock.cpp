// SPDX-License-Identifier: GPL-3.0-or-later
#include <ctime>

#include "ports/clock.h"

namespace varnel {

Date SystemClock::today() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace varnel
