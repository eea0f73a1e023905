# The map window's logic parts and the window itself.
add_library(plako_fixturecarte STATIC ${CMAKE_CURRENT_LIST_DIR}/fixtureCarte.h ${CMAKE_CURRENT_LIST_DIR}/fixtureCarte.cpp)
target_link_libraries(plako_fixturecarte PUBLIC plako_mapui Qt6::Test)

plako_add_test(tst_lecturePosition SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_lecturePosition.cpp LIBS plako_maplogic)
plako_add_test(tst_traces SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_traces.cpp LIBS plako_maplogic)
plako_add_test(tst_carte SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_carte.cpp LIBS plako_fixturecarte)
plako_add_test(tst_modesCarte SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_modesCarte.cpp LIBS plako_fixturecarte)
plako_add_test(tst_cataloguesCarte SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cataloguesCarte.cpp LIBS plako_fixturecarte)
plako_add_test(tst_gpsCarte SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_gpsCarte.cpp LIBS plako_fixturecarte)
