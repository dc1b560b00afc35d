set(effect ${ASSET_ROOT}/simulator/effect)

# The optional last argument is a note in small letters after the title.
function(banner name icon accent title)
    picture(${effect}/${name}.png banners/banner.svg ICON ${icon} ACCENT ${accent} TITLE "${title}" NOTE "${ARGN}")
endfunction()

banner(kickoff      ball      35c8f5 "KICK-OFF")
banner(2ndhalf      stopwatch 35c8f5 "SECOND HALF")
banner(extra_1st    stopwatch 35c8f5 "EXTRA TIME" "1ST HALF")
banner(extra_2nd    stopwatch 35c8f5 "EXTRA TIME" "2ND HALF")
banner(finalwhistle whistle   35c8f5 "FULL TIME")
banner(freekick     whistle   4fdc7c "FREE KICK")
banner(penalty      goal      ff8a2a "PENALTY")
banner(shootout     goal      ff8a2a "SHOOT-OUT")
banner(offside      flag      ff8a2a "OFFSIDE")
banner(card_y       card      ffd400 "YELLOW CARD")
banner(card_r       card      f53b3b "RED CARD")
banner(injury       cross     f53b3b "INJURY")
banner(subs         arrows    4fdc7c "SUBSTITUTION")

picture(${effect}/goal_sample.png banners/goal.svg)
picture(${effect}/transparent.png banners/carrier.svg)
picture(${effect}/bar.png banners/text-bar.svg)
picture(${effect}/subs_in.png banners/arrow.svg COLOUR 2fc866 TURN 0)
picture(${effect}/subs_out.png banners/arrow.svg COLOUR f53b3b TURN 180)

# The team-spirit bar is 12 high. Its away half is drawn at 0.8 of the picture's height and its home half at all of it.
picture(${effect}/statusbar.png banners/strip.svg HEIGHT 12)
picture(${effect}/statusbarendline.png banners/strip.svg HEIGHT 3)
