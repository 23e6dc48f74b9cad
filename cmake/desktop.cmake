# What a desktop needs to list the game in its menu and its software centre: an entry, an icon and AppStream metadata.
set(QUILLMAR_APP_ID net.quillmar.quillmar)
set(desktop_folder ${PROJECT_SOURCE_DIR}/packaging)
set(desktop_entry ${PROJECT_BINARY_DIR}/packaging/${QUILLMAR_APP_ID}.desktop)
set(desktop_metadata ${PROJECT_BINARY_DIR}/packaging/${QUILLMAR_APP_ID}.metainfo.xml)
configure_file(${desktop_folder}/quillmar.metainfo.xml.in ${desktop_metadata} @ONLY)

# The entry starts the program where it is installed, and `cmake --install --prefix` chooses that place only then.
install(CODE "set(QUILLMAR_APP_ID ${QUILLMAR_APP_ID})
  set(CMAKE_INSTALL_FULL_BINDIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  configure_file(${desktop_folder}/quillmar.desktop.in ${desktop_entry} @ONLY)" COMPONENT desktop)
install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT desktop)
install(FILES ${desktop_metadata} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT desktop)
install(FILES ${PROJECT_SOURCE_DIR}/content/art/ui/app_icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${QUILLMAR_APP_ID}.svg COMPONENT desktop)
