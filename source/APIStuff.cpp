/*
 * Reads both settings from the environment once, at static initialisation; an unset variable gives
 * an empty string.
 */
#include "APIStuff.h"

#include <cstdlib>

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

const std::string APIStuff::API = environment("CORVANTA_NG_APP_ID");
const std::string APIStuff::EncKey = environment("CORVANTA_NG_ENC_KEY");
