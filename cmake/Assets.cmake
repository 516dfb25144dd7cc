# Puts the data and the fonts beside the programs, where they look for them.

file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

foreach(font IN ITEMS LeagueSpartan-ExtraBold.otf MaterialIcons-Regular.ttf)
    file(GLOB_RECURSE found /usr/share/fonts/${font} /usr/local/share/fonts/${font})
    if(NOT found)
        message(FATAL_ERROR "The font ${font} is not installed; run scripts/setup.")
    endif()
    list(GET found 0 path)
    configure_file(${path} fonts/${font} COPYONLY)
endforeach()
