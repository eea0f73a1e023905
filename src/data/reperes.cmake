# Landmarks: the table model, its ".pkm" file and its validation into map sets (logic, in
# plako_data), and the landmark table window (plako_dataui).
target_sources(plako_data PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/reperes.h ${CMAKE_CURRENT_LIST_DIR}/reperes.cpp
)

add_library(plako_dataui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Tab_sup.h ${CMAKE_CURRENT_LIST_DIR}/Tab_sup.cpp
)
target_include_directories(plako_dataui PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(plako_dataui PUBLIC plako_data Qt6::Widgets)
