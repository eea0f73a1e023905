# The map window: its logic parts (no window) and the window itself.
target_sources(plako_maplogic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/couchesCarte.h
  ${CMAKE_CURRENT_LIST_DIR}/reglagesCarte.h
  ${CMAKE_CURRENT_LIST_DIR}/lecturePosition.h ${CMAKE_CURRENT_LIST_DIR}/lecturePosition.cpp
  ${CMAKE_CURRENT_LIST_DIR}/traces.h ${CMAKE_CURRENT_LIST_DIR}/traces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/etatTraces.h ${CMAKE_CURRENT_LIST_DIR}/etatTraces.cpp
)
target_link_libraries(plako_maplogic PUBLIC plako_data)

add_library(plako_mapui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/messages.h ${CMAKE_CURRENT_LIST_DIR}/messages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/iconesModes.h ${CMAKE_CURRENT_LIST_DIR}/iconesModes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/delimCarte.h ${CMAKE_CURRENT_LIST_DIR}/delimCarte.cpp
  ${CMAKE_CURRENT_LIST_DIR}/delimCarteSouris.cpp
  ${CMAKE_CURRENT_LIST_DIR}/delimCarteCatalogues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/delimCarteGPS.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecVolc.h ${CMAKE_CURRENT_LIST_DIR}/RecVolc.cpp
)
target_link_libraries(plako_mapui PUBLIC plako_imageview plako_maplogic plako_seismesvolcans plako_gps plako_dataui plako_tablesui Qt6::Widgets)
