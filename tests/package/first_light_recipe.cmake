# The guide opens with its first light: after the title and at most a short paragraph, its first section is
# YOUR FIRST LIGHT, a short recipe whose steps take a player, in order, from unpacking the zip through the
# overlay, the Add-ons tab, starting Solmara (by the camera tools or "Initialize Solmara"), the toggle key
# and "Create light" to stepping back to see the light (made at the camera, it has no marker until then),
# dragging its marker and saving a set. Each fault is a SEND_ERROR.

include_guard(GLOBAL)

# `guide` is the guide's text with "\n" line ends, starting at its first line after the title (if any).
function(solmara_check_first_light_recipe guide)
    set(title "YOUR FIRST LIGHT\n----------------\n")
    string(FIND "${guide}" "${title}" at)
    if(at EQUAL -1)
        message(SEND_ERROR "the guide has no section YOUR FIRST LIGHT")
        return()
    endif()
    string(SUBSTRING "${guide}" 0 ${at} before)
    if(before MATCHES "\n-+\n")
        message(SEND_ERROR "the guide's first section is not YOUR FIRST LIGHT")
    endif()
    string(REGEX MATCHALL "\n" lines "${before}")
    list(LENGTH lines linesBefore)
    if(linesBefore GREATER 8)
        message(SEND_ERROR "the guide has ${linesBefore} lines before YOUR FIRST LIGHT, more than a short opening")
    endif()
    string(SUBSTRING "${guide}" ${at} -1 section)
    string(FIND "${section}" "\n\n\n" end)
    string(SUBSTRING "${section}" 0 ${end} section)
    string(REGEX MATCHALL "\n" lines "${section}")
    list(LENGTH lines sectionLines)
    if(sectionLines GREATER 40)
        message(SEND_ERROR "YOUR FIRST LIGHT has ${sectionLines} lines: it is no short recipe")
    endif()
    # The steps, their words read with every line end and indent as one blank, in order.
    string(REGEX REPLACE "\n *" " " text "${section}")
    set(from 0)
    foreach(step "1. Unpack the release zip" "overlay" "Add-ons tab" "camera tools" "\"Initialize Solmara\""
            "Press F3, the toggle key" "\"Create light\"" "made at the game camera" "no marker"
            "Step back" "marker" "Drag the marker" "\"Light sets\"" "\"Save lights\"")
        string(SUBSTRING "${text}" ${from} -1 rest)
        string(FIND "${rest}" "${step}" found)
        if(found EQUAL -1)
            message(SEND_ERROR "YOUR FIRST LIGHT does not say ${step} after what comes before it")
        else()
            string(LENGTH "${step}" length)
            math(EXPR from "${from} + ${found} + ${length}")
        endif()
    endforeach()
endfunction()
