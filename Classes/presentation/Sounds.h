#pragma once

namespace sound {

inline constexpr const char* LONG_BALL = "long_ball.mp3";
inline constexpr const char* SHORT_BALL = "short_ball.mp3";
inline constexpr const char* DRIBBLE = "dribble_ball.mp3";
inline constexpr const char* TRAP = "trapping_ball.mp3";
inline constexpr const char* POST = "post.mp3";

inline constexpr const char* KICK_OFF_WHISTLE = "kickoff_whistle.mp3";
inline constexpr const char* STOP_WHISTLE = "stop_whistle.mp3";
inline constexpr const char* FOUL_WHISTLE = "foul_whistle_new.mp3";
inline constexpr const char* YELLOW_CARD_WHISTLE = "foul3_whistle.mp3";
inline constexpr const char* RED_CARD_WHISTLE = "foul2_whistle.mp3";
inline constexpr const char* OFFSIDE_WHISTLE = "offside_whistle.mp3";
inline constexpr const char* HALF_TIME_WHISTLE = "end_half_whistle.mp3";
inline constexpr const char* FINAL_WHISTLE = "end_whistle2.mp3";

inline constexpr const char* CROWD_UP = "gallery_up_2.mp3";
inline constexpr const char* CROWD_DOWN = "gallery_down_2.mp3";
inline constexpr const char* CROWD_RISING = "goal2_situation.mp3";
inline constexpr const char* GOAL_ROAR = "goal3_situation.mp3";
inline constexpr const char* NEAR_MISS = "shoot_nogoal_situation.mp3";

inline constexpr const char* CROWD_LOOP = "gallery_cheer.wav";
inline constexpr const char* INTERVAL_MUSIC = "match_warm.wav";

inline constexpr float MUSIC_VOLUME = 0.15f, EFFECTS_VOLUME = 0.8f;

/// Plays an effect once, if the user has the sound on.
void play(const char* file);
/// Loops background music in place of what was playing, if the user has the sound on.
void loop(const char* file);
/// Loops the crowd at the music's usual volume, if the user has the sound on.
void startCrowd();

} // namespace sound
