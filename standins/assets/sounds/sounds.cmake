set(soundeffect ${ASSET_ROOT}/simulator/effect/soundeffect)

sounds(${soundeffect} sounds/ball.sh long_ball.mp3 short_ball.mp3 dribble_ball.mp3 trapping_ball.mp3 post.mp3)
sounds(${soundeffect} sounds/whistles.sh
       kickoff_whistle.mp3 stop_whistle.mp3 foul_whistle_new.mp3 foul2_whistle.mp3 foul3_whistle.mp3
       offside_whistle.mp3 end_half_whistle.mp3 end_whistle2.mp3)
sounds(${soundeffect} sounds/crowd.sh
       gallery_cheer.wav gallery_up_2.mp3 gallery_down_2.mp3 goal2_situation.mp3 goal3_situation.mp3
       shoot_nogoal_situation.mp3)
sounds(${soundeffect} sounds/music.sh match_warm.wav)
