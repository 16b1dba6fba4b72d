// Checks an address against one compiled pattern, then hands it to the desktop's browser, or logs
// the address and returns false. The macro must come before pcre2.h, which uses it to map the
// plain pcre2_ names to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "openfl/net/NavigateToURL.h"

#include <pcre2.h>

#include <memory>
#include <string>

#include "backend/WebBrowser.h"
#include "haxe/Log.h"
#include "lime/system/EntryPoint.h"

namespace openfl::net {

namespace {

// Scheme, then a host part, then optionally a path, query or fragment; nothing blank or unprintable.
constexpr const char* kWebAddress = R"(^https?://[^\x00-\x20\x7f/?#]+(?:[/?#][^\x00-\x20\x7f]*)?$)";

// Compiled on first use and kept for the life of the process. If compiling fails the pointer stays
// null, and isWebAddress() then refuses every address.
const pcre2_code* webAddressPattern() {
    static const std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> pattern = [] {
        int error = 0;
        PCRE2_SIZE offset = 0;
        pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kWebAddress), PCRE2_ZERO_TERMINATED,
                                         PCRE2_CASELESS, &error, &offset, nullptr);
        return std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)>(code, &pcre2_code_free);
    }();
    return pattern.get();
}

}  // namespace

bool isWebAddress(std::string_view url) {
    const pcre2_code* pattern = webAddressPattern();
    if (!pattern) return false;
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create_from_pattern(pattern, nullptr), &pcre2_match_data_free);
    // The length is passed along, so the view needs no terminating zero. A failed match and an
    // error are both negative and both count as no.
    return pcre2_match(pattern, reinterpret_cast<PCRE2_SPTR>(url.data()), url.size(), 0, 0, match.get(),
                       nullptr) >= 0;
}

bool navigateToURL(std::string_view url, std::string_view) {
    const std::string shown = haxe::Log::sanitize(url);
    if (!isWebAddress(url)) {
        TRACE("refused to open " + shown + ": not an http or https address");
        return false;
    }
    // A display is checked for first; without one the opener is never called. An opener that
    // reports failure also ends in the log line below.
    if (lime::system::EntryPoint::displayAvailable() && backend::openWebPage(std::string(url))) return true;
    TRACE("would open " + shown);
    return false;
}

}  // namespace openfl::net
