#include "PlayableSong.h"

#include "Paths.h"
#include "Song.h"
#include "haxe/Exception.h"
#include "openfl/media/Sound.h"
#include "openfl/utils/Assets.h"

haxe::Dynamic PlayableSong::load(const std::string& chartName, const std::string& songName) {
    const haxe::Dynamic chart = Song::loadFromJson(chartName, songName);
    const std::string instrumental = Paths::inst(songName);
    if (!openfl::utils::Assets::exists(instrumental, openfl::utils::AssetType::MUSIC))
        throw haxe::Exception("its music is missing: " + instrumental);
    // Without this the song would "end" as soon as its countdown did, and count as played.
    const auto sound = openfl::utils::Assets::getSound(instrumental);
    if (!sound || sound->playableLength() <= 0)
        throw haxe::Exception("its music cannot be decoded: " + instrumental);
    return chart;
}
