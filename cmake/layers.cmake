# The add-on's layers, lowest first. A folder's code may include and call its own folder and the folders
# before it in this list, never one after it. The libraries' wiring (SolmaraLayers.cmake) and the include
# check (check_layer_includes.cmake) both take the order from here.
set(SOLMARA_LAYERS
    platform
    diagnostics
    host
    game
    settings
    memory
    addresses
    camera
    lights
    lightsets
    addon)
