# A portrait is four layers of 256 x 256: back hair, neck, shirt and face. The face card shows a circle of radius 120
# about (108, 88), so every layer has its origin there. It is shown at a quarter of that size, and a slight blur
# keeps its edges smooth there.
set(player ${ASSET_ROOT}/player)

# The faces are not in the pack: the picture server hands them out.
set(faces ${CMAKE_BINARY_DIR}/faces)

function(complexion number skin shade lips)
    picture(${player}/neck/neck_${number}.png portraits/neck.svg SKIN ${skin} SHADE ${shade})
    foreach(look RANGE 3)
        picture(${faces}/face_${number}_${look}.png portraits/face.svg
                SKIN ${skin} SHADE ${shade} LIPS ${lips} LOOK ${look})
    endforeach()
endfunction()

complexion(01 f8d9c0 e0b294 b8695f)
complexion(02 efc6a0 d5a079 ad6053)
complexion(03 dfac7e c08a5c 9a5243)
complexion(04 bf8557 9e6840 7c3f30)
complexion(05 96613c 78492a 54291f)
complexion(06 6f452c 56321e 381a14)

# Any back hair may meet any face, so all hair is dark: eight cuts in three shades, less the last.
set(cuts crop bob long curls ponytail bun locks mullet)
set(shades 1d1715 2b1d16 382418)
foreach(number RANGE 1 23)
    math(EXPR cut "(${number} - 1) % 8")
    math(EXPR shade "(${number} - 1) / 8")
    list(GET cuts ${cut} cut)
    list(GET shades ${shade} shade)
    if(number LESS 10)
        set(number 0${number})
    endif()
    picture(${player}/backHair/bhair_${number}.png portraits/hair.svg CUT ${cut} COLOUR ${shade})
endforeach()

function(kits country shirt trim keeperShirt keeperTrim)
    picture(${player}/uniform/${country}1.png portraits/shirt.svg SHIRT ${shirt} TRIM ${trim})
    picture(${player}/uniform/${country}2.png portraits/shirt.svg SHIRT ${keeperShirt} TRIM ${keeperTrim})
endfunction()

kits(en f4f6fa 1b2a5c f5c518 1b1f2a)
kits(es c8202f f5c518 27b3c9 1b2a5c)
kits(br f9d71c 15934a 3a4150 f9d71c)
kits(ng 15934a f4f6fa f07f22 1b1f2a)
kits(kr e5303f 1b1f2a 7d4fc9 f4f6fa)
picture(${player}/uniform/notyet.png portraits/shirt.svg SHIRT 7c8799 TRIM dfe4ec)

picture(${player}/player_error@2x.png portraits/silhouette.svg COLOUR 7c8799 MARK "")
picture(${player}/player_youth@2x.png portraits/silhouette.svg COLOUR 2f9e5b MARK Y)
