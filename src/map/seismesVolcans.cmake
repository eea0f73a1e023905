# Drawing of the earthquake and volcano layers: logic only, on the catalogues of src/data.
add_library(plako_seismesvolcans STATIC
  ${CMAKE_CURRENT_LIST_DIR}/dessinSeismesVolcans.h ${CMAKE_CURRENT_LIST_DIR}/dessinSeismesVolcans.cpp
)
target_include_directories(plako_seismesvolcans PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(plako_seismesvolcans PUBLIC plako_maplogic plako_data Qt6::Gui)
