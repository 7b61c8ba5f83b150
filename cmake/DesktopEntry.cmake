# Writes the desktop entry for a program at PROGRAM. The path goes in quoted, with the characters that the entry's
# command line reserves escaped, so that a prefix with spaces, quotes or a percent sign still starts the game.
function(write_desktop_entry template entry program)
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" argument "${program}")
    string(REPLACE "%" "%%" argument "${argument}")
    # The entry's own string escapes come on top: each backslash is written twice.
    string(REPLACE "\\" "\\\\" DESKTOP_EXEC "\"${argument}\"")
    configure_file(${template} ${entry} @ONLY)
endfunction()
