// The online service's settings for this game: its application id and call encryption key.
#pragma once

#include <string>

class APIStuff {
public:
    // Both come from the environment ($CORVANTA_NG_APP_ID, $CORVANTA_NG_ENC_KEY), never from the source:
    // empty, the default, means no call is ever sent.
    static const std::string API;
    static const std::string EncKey;
};
