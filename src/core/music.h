#pragma once

#include <array>
#include <string_view>

#include "core/object.h"

namespace vexmoor {

struct Track {
    std::string_view file;
};

inline constexpr Track mus_Menu01{"music/mus_Menu01.ogg"};
inline constexpr Track mus_SettingsTheme{"music/mus_SettingsTheme.ogg"};
inline constexpr Track mus_Temples{"music/mus_Temples.ogg"};
inline constexpr Track mus_SpriggTheme{"music/mus_SpriggTheme.ogg"};
inline constexpr Track mus_VelisaTheme{"music/mus_VelisaTheme.ogg"};
inline constexpr Track mus_Anxiety{"music/mus_Anxiety.ogg"};
inline constexpr Track mus_Anticipation{"music/mus_Anticipation.ogg"};
inline constexpr Track mus_EnemyHorizon{"music/mus_EnemyHorizon.ogg"};
inline constexpr Track mus_WisperTheme{"music/mus_WisperTheme.ogg"};
inline constexpr Track mus_NobodyCame{"music/mus_NobodyCame.ogg"};
inline constexpr Track mus_GameoverNeutral{"music/mus_GameoverNeutral.ogg"};
inline constexpr Track mus_CreditsTheme{"music/mus_CreditsTheme.ogg"};

inline constexpr std::array all_tracks{mus_Menu01,       mus_SettingsTheme,   mus_Temples,
                                       mus_SpriggTheme,  mus_VelisaTheme,     mus_Anxiety,
                                       mus_Anticipation, mus_EnemyHorizon,    mus_WisperTheme,
                                       mus_NobodyCame,   mus_GameoverNeutral, mus_CreditsTheme};

// Silence is a name with no file behind it. Rooms ask for the first and scenes for the second;
// going from one to the other is a change like any other.
inline constexpr Track mus_Nothing{"music/mus_Nothing.ogg"};
inline constexpr Track mus_nothing{"mus_nothing"};

enum class Fade { cut, fade };

// A request is dropped while another change runs, and ignored if its track is the current one.
void music_change(Game& game, Track track, Fade fade);
void music_change_loopless(Game& game, Track track, Fade fade);
void music_change_fade(Game& game, Track track, int length);  // 10 x length frames each way

// Stops and releases the stream, and forgets its name.
void forget_music(Game& game);

// One change of music, from the request to the end of its fade-in.
class MusicFadeInHandler : public Object {
public:
    MusicFadeInHandler(Track newmusic, Fade fade, bool loopless, double volume_step);

    void create() override;
    void step() override;

private:
    void swap_streams();

    Track newmusic_;
    Fade fade_;
    bool loopless_;
    double varvol_;  // negative while fading out
    double musicvol_ = 1;
};

}  // namespace vexmoor
