# The GPS vector layer of the map and its scale legend: logic only (QtGui), no window.
add_library(plako_gps STATIC
  ${CMAKE_CURRENT_LIST_DIR}/coucheGPS.h ${CMAKE_CURRENT_LIST_DIR}/coucheGPS.cpp
  ${CMAKE_CURRENT_LIST_DIR}/legendeGPS.h ${CMAKE_CURRENT_LIST_DIR}/legendeGPS.cpp
)
target_include_directories(plako_gps PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(plako_gps PUBLIC plako_maplogic plako_data plako_drawing Qt6::Gui)
