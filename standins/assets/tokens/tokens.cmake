set(players ${ASSET_ROOT}/simulator/players)

picture(${players}/player.png tokens/disc.svg)
picture(${players}/player_s.png tokens/outline.svg)
picture(${players}/player_eyes_right_white.png tokens/facing.svg TURN 0)
picture(${players}/player_eyes_left_white.png tokens/facing.svg TURN 180)

picture(${players}/player_Tx_64_basic.png tokens/light.svg LIGHT ffffff SHADE 101828 DEPTH 0.3)
picture(${players}/player_Tx_64_pm.png tokens/light.svg LIGHT ffd9a0 SHADE 2a1230 DEPTH 0.4)
picture(${players}/player_Tx_64_night.png tokens/light.svg LIGHT dcecff SHADE 040a24 DEPTH 0.45)

picture(${players}/card_y_small.png tokens/card.svg COLOUR ffd400)
picture(${players}/card_r_small.png tokens/card.svg COLOUR ee2b2b)
picture(${players}/ind_inj.png tokens/injury.svg)
picture(${players}/stamina40.png tokens/tired.svg)

# The scene pins a corner of each flag to the assistant's token, and the matrix brings the hand into that corner.
picture(${players}/offside_flag_right_down.png tokens/flag.svg MATRIX "1 0 0 1")
picture(${players}/offside_flag_right.png tokens/flag.svg MATRIX "-1 0 0 1")
picture(${players}/offside_flag_left.png tokens/flag.svg MATRIX "1 0 0 -1")
picture(${players}/offside_flag_left_up.png tokens/flag.svg MATRIX "-1 0 0 -1")
picture(${players}/out_flag_up_right.png tokens/flag.svg MATRIX "0 1 1 0")
picture(${players}/out_flag_up_left.png tokens/flag.svg MATRIX "0 1 -1 0")
picture(${players}/out_flag_down_right.png tokens/flag.svg MATRIX "0 -1 1 0")
picture(${players}/out_flag_down_left.png tokens/flag.svg MATRIX "0 -1 -1 0")
