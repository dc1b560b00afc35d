set(stadium ${ASSET_ROOT}/simulator/stadium)
set(ball ${ASSET_ROOT}/simulator/ball)
set(effect ${ASSET_ROOT}/simulator/effect)

foreach(level RANGE 6)
    picture(${stadium}/pitch_${level}.jpg pitch/stadium.svg LEVEL ${level})
endforeach()
picture(${stadium}/pitch_goal_2.png pitch/goals.svg)

foreach(frame RANGE 1 6)
    math(EXPR roll "2 * (${frame} - 1)")
    picture(${ball}/soccerball_00${frame}.png pitch/ball.svg ROLL ${roll})
endforeach()

picture(${effect}/offsideline.png pitch/offside-line.svg)
picture(${effect}/star_live.png pitch/star.svg)
picture(${effect}/ring.png pitch/ring.svg)
copied(${effect}/ring.plist pitch/ring.plist)
