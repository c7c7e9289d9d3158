# Wine shows a Unix symbolic link to a folder as a reparse point (a folder with FILE_ATTRIBUTE_REPARSE_POINT),
# the one kind of reparse point it has; the Windows tests cannot make one themselves, so this script makes
# it on the host side: DIR/SolmaraLights, a link to the empty folder DIR/elsewhere.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR}/elsewhere)
file(CREATE_LINK elsewhere ${DIR}/SolmaraLights SYMBOLIC)
