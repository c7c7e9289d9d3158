# The add-on's layers, lowest first. A folder's code may include and call its own folder and the folders
# before it in this list, never one after it. The libraries' wiring (SolmaraLayers.cmake) and the include
# check (check_layer_includes.cmake) both take the order from here. The lights are rooms of their own, each a
# layer: lights/model may use lights/geometry, never lights/history.
set(SOLMARA_LAYERS
    platform
    diagnostics
    host
    settings
    memory
    addresses
    game
    camera
    lights/geometry
    lights/model
    lights/history
    lights/markers
    lights/windows
    lightsets
    addon)

# The sandbox's two wings stand on all the layers, the stand-ins first: sandbox/standins may use every layer,
# sandbox/app every layer and the stand-ins, and neither layer uses a wing. The include check reads this
# order after the layers'.
set(SOLMARA_SANDBOX_WINGS
    sandbox/standins
    sandbox/app)
