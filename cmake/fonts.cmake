# The game's fonts come from their packages, and are copied to a folder beside the programs.
foreach(font Quicksand-Bold.ttf Dosis-ExtraBold.otf DejaVuSansMono.ttf)
  string(MAKE_C_IDENTIFIER "FONT_${font}" found)
  find_file(${found} ${font} REQUIRED
    PATH_SUFFIXES share/fonts/truetype/quicksand share/fonts/opentype/dosis
                  share/fonts/truetype/dejavu)
  configure_file(${${found}} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts/${font} COPYONLY)
endforeach()

install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts
        DESTINATION ${CMAKE_INSTALL_DATADIR}/sandfin)
